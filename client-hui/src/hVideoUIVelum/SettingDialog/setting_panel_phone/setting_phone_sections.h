#pragma once
// The sections of the phone settings main page.
//
// Shell: each section shows its heading and, where a sub-page needs it, its
// entry row; the rows, links and choices of each section come with the
// section views themselves. The constructors take what the main page passes.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/view.h>

class SettingPhoneEmergAddrView : public hui::CustomView<SettingPhoneEmergAddrView> {
public:
    struct Bindings {
        hui::Bind<bool> showSection;
        hui::Bind<bool> titleFlag;
        hui::Bind<std::string> titleText;
        hui::Bind<bool> hasAddress;
        hui::Bind<bool> updateFlag;
        hui::Bind<bool> row3Visible;
        hui::Bind<bool> row1Visible;
        hui::Bind<bool> row2Visible;
        hui::Bind<bool> row4Visible;
    };
    SettingPhoneEmergAddrView(Bindings bindings, hui::State<std::string> extraText);
    hui::View Build() override;

private:
    // The view helper's section flag: true while any of the section's parts is.
    void UpdateSectionFlag();

    Bindings b_;
    hui::State<std::string> extraText_;
};

class SettingPhoneLocationView : public hui::CustomView<SettingPhoneLocationView> {
public:
    hui::View Build() override;
};

// The business-hours row: its title, the model's summary lines and Manage,
// which opens the business-hours dialog.
class SettingPhoneBusinessHoursView : public hui::CustomView<SettingPhoneBusinessHoursView> {
public:
    SettingPhoneBusinessHoursView(hui::State<std::string> background, hui::Bind<std::vector<hui::any>> summary,
                                  hui::State<std::string> accessibilityDescription,
                                  hui::State<std::string> accessibilityHelp);
    hui::View Build() override;

    // Description := the title; help := the summary lines joined by single blanks.
    void UpdateAccessibilityTexts();

private:
    hui::State<std::string> background_;              // the hover colour, or empty
    hui::Bind<std::vector<hui::any>> summary_;        // one std::string per line
    hui::State<std::string> accessibilityDescription_;
    hui::State<std::string> accessibilityHelp_;
};

class SettingPhoneRingtoneSetupView : public hui::CustomView<SettingPhoneRingtoneSetupView> {
public:
    hui::View Build() override;
};

class SettingPhoneTabManagement : public hui::CustomView<SettingPhoneTabManagement> {
public:
    hui::View Build() override;
};

// The entry row of the phone-audio page.
class SettingPhoneAudioEntryView : public hui::CustomView<SettingPhoneAudioEntryView> {
public:
    hui::View Build() override;
};

class SettingPhoneCallRefView : public hui::CustomView<SettingPhoneCallRefView> {
public:
    hui::View Build() override;
};

// The text-messaging section with the entry of the auto-reply page.
class SettingPhoneTextMessagingView : public hui::CustomView<SettingPhoneTextMessagingView> {
public:
    hui::View Build() override;
};

// The blocked-numbers section with the entry of the blocked-numbers page.
class SettingPhoneBlocklistView : public hui::CustomView<SettingPhoneBlocklistView> {
public:
    hui::View Build() override;
};

class SettingPhoneVoiceMailView : public hui::CustomView<SettingPhoneVoiceMailView> {
public:
    struct Bindings {
        hui::Bind<bool> showSection;
        hui::Bind<bool> topicsVisible;
        hui::Bind<bool> recordVideoGreetingVisible;
        hui::Bind<bool> manageVideoGreetingVisible;
        hui::Bind<bool> videoGreetingOn;
        hui::Bind<bool> callHandlingEnabled;
        hui::State<bool> flag1;
        hui::State<bool> flag2;
        hui::Bind<int> businessHoursType;
        hui::State<std::string> text;
        std::vector<hui::Bind<int>> actionIndexes;  // routing types 1 to 4
    };
    explicit SettingPhoneVoiceMailView(Bindings bindings) : b_(std::move(bindings)) {}
    SettingPhoneVoiceMailView(const SettingPhoneVoiceMailView&) = default;
    ~SettingPhoneVoiceMailView() override;
    hui::View Build() override;

    void ApplyTitleRule();
    void ApplyManageButtonRule();
    void ApplyVisibilityRule();
    void ApplyTabsRule();
    const Bindings& Bound() const { return b_; }

private:
    Bindings b_;
};

class SettingPhoneDelegation : public hui::CustomView<SettingPhoneDelegation> {
public:
    SettingPhoneDelegation(hui::Bind<std::vector<hui::any>> delegates, hui::State<bool> flag1, hui::State<bool> flag2,
                           std::string title);
    hui::View Build() override;

private:
    hui::Bind<std::vector<hui::any>> delegates_;
    hui::State<bool> flag1_;
    hui::State<bool> flag2_;
    std::string title_;
};

class SettingPhoneVisualUpdate : public hui::CustomView<SettingPhoneVisualUpdate> {
public:
    hui::View Build() override;
};

class SettingPhoneReportProblem : public hui::CustomView<SettingPhoneReportProblem> {
public:
    hui::View Build() override;
};

class SettingPhoneWebVersion : public hui::CustomView<SettingPhoneWebVersion> {
public:
    SettingPhoneWebVersion(hui::Bind<std::string> version, hui::State<std::vector<int>> flags)
        : version_(std::move(version)), flags_(std::move(flags)) {}
    hui::View Build() override;

private:
    hui::Bind<std::string> version_;
    hui::State<std::vector<int>> flags_;
};
