#pragma once
// The content views of the assistant dialogs. The manager binds their fields
// to a dialog record or request record before the window mounts them; the
// views only lay the content out and report their buttons to the manager
// with their own dialog type.
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

class MeetingBvaFeaturesManager;

// Dialogs 1 to 8 and 10 to 12: title, features that will stop, an optional
// checkbox with a description, one or two buttons.
class MeetingBvaBasicDialogView : public hui::CustomView<MeetingBvaBasicDialogView> {
public:
    MeetingBvaBasicDialogView(MeetingBvaFeaturesManager* manager, int type) : manager_(manager), type_(type) {}
    MeetingBvaBasicDialogView(const MeetingBvaBasicDialogView& other);
    MeetingBvaBasicDialogView& operator=(const MeetingBvaBasicDialogView&) = delete;
    // Removes the change handlers Build installed before the bindings go.
    ~MeetingBvaBasicDialogView() override;

    hui::View Build() override;
    void UpdateFeatureListState();

    hui::Bind<bool> _buttonOrder{false};
    hui::Bind<std::string> _title;
    hui::Bind<std::string> _checkboxLabel;
    hui::Bind<std::string> _description;
    hui::Bind<bool> _checkboxEnabled{true};
    hui::Bind<hui::Checkbox::Status> _checkboxStatus{hui::Checkbox::unchecked};
    bool _checkboxStatusBound = false;
    hui::Bind<std::string> _secondaryText;
    hui::Bind<std::string> _primaryText;
    hui::Bind<int> _primaryStyle{0};
    hui::Bind<std::string> _featuresHeader;
    hui::Bind<std::vector<hui::any>> _featuresList;
    hui::State<std::string> _featuresAccessibilityName{std::string()};
    hui::State<bool> _featuresVisible{true};
    hui::Bind<bool> _checkboxRowVisible{true};
    hui::Bind<bool> _descriptionVisible{true};
    hui::Bind<bool> _secondaryVisible{true};

private:
    MeetingBvaFeaturesManager* manager_;
    int type_;
};

// Dialog 14: another user asks to use the meeting transcript in their notes.
class MeetingBvaMyNotesTranscriptRequestDialogView : public hui::CustomView<MeetingBvaMyNotesTranscriptRequestDialogView> {
public:
    MeetingBvaMyNotesTranscriptRequestDialogView(MeetingBvaFeaturesManager* manager, int type)
        : manager_(manager), type_(type) {}
    hui::View Build() override;
    // Extra width of the texts for languages with long words.
    static float ExtraWidthForLanguage(int languageId);

    hui::Bind<bool> _buttonOrder{false};
    hui::Bind<std::string> _title;
    hui::Bind<std::string> _message;

private:
    void Answer(int denyOption, bool approve);
    MeetingBvaFeaturesManager* manager_;
    int type_;
};

// Dialog 9: a participant asks the host to start the assistant.
class MeetingBvaRequestToStartView : public hui::CustomView<MeetingBvaRequestToStartView> {
public:
    MeetingBvaRequestToStartView(MeetingBvaFeaturesManager* manager, int type) : manager_(manager), type_(type) {}
    hui::View Build() override;

private:
    void Deny(bool all);
    MeetingBvaFeaturesManager* manager_;
    int type_;
    bool buttonOrder_ = false;
};

// Dialog 13: a participant asks for access to the assistant's questions.
class MeetingBvaRequestQuestionAccessView : public hui::CustomView<MeetingBvaRequestQuestionAccessView> {
public:
    MeetingBvaRequestQuestionAccessView(MeetingBvaFeaturesManager* manager, int type) : manager_(manager), type_(type) {}
    hui::View Build() override;

private:
    void Deny(bool all);
    MeetingBvaFeaturesManager* manager_;
    int type_;
    bool buttonOrder_ = false;
};
