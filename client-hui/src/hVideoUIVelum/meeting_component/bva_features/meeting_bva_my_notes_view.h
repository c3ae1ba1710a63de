#pragma once
// Panel 2: the my-notes card. It owns no data: it lays out the manager's
// my-notes states; its clicks go to the voice-notes interface, the manager
// and the manager's outside sink.
#include <hUI/view.h>

class MeetingBvaFeaturesManager;

class MeetingBvaMyNotesView : public hui::CustomView<MeetingBvaMyNotesView> {
public:
    explicit MeetingBvaMyNotesView(MeetingBvaFeaturesManager* manager) : manager_(manager) {}
    // Empty without a manager.
    hui::View Build() override;
    // The row that asks the host for the transcript; empty without a manager.
    hui::View RequestTranscriptLayout();

private:
    void SettingsClicked();
    void EnableTranscriptClicked();
    void RequestTranscriptClicked();

    MeetingBvaFeaturesManager* manager_;
};

// "<a href='%@'>label</a>" of a host text turned into the toolkit's link
// markup, so only the label is the link; the other text stays as it is.
std::string TranscriptSettingLinkMarkup(const std::string& text);
