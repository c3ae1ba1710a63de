#pragma once
// The sections of the phone settings main page. Each shows what the phone
// model holds and asks the host, through settings events, for what only the
// host can do; the constructors take what the main page binds.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/view.h>

// The emergency address: status badge, address lines and the links with
// which the host adds, updates or confirms it. The view helper's derived
// flags hide the empty parts and, through the main page, the whole section.
class SettingPhoneEmergAddrView : public hui::CustomView<SettingPhoneEmergAddrView> {
public:
    struct Bindings {
        hui::Bind<bool> loading;
        hui::Bind<bool> statusShown;
        hui::Bind<std::string> statusText;
        hui::Bind<bool> addressShown;
        hui::Bind<bool> detailShown;
        hui::Bind<bool> addOrUpdateVisible;
        hui::Bind<bool> updateVisible;
        hui::Bind<bool> confirmVisible;
        hui::Bind<bool> addedVisible;
    };
    SettingPhoneEmergAddrView(Bindings bindings, hui::State<std::string> addressAccessibilityName);
    hui::View Build() override;

    // Recomputes the view helper's five derived flags, each from the ones before.
    void UpdateDerivedVisibility();
    // The name read for both address lines: the title and the status text.
    void UpdateAccessibilityName();

private:
    Bindings b_;
    hui::State<std::string> addressAccessibilityName_;
};

// The location-permission switch and the status row below it.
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

// The title of the phone-audio entry and page.
std::string LoadPhoneAudioSettingsTitle();

// Leads to the host's ringtone settings (an event; nothing changes here).
class SettingPhoneRingtoneSetupView : public hui::CustomView<SettingPhoneRingtoneSetupView> {
public:
    hui::View Build() override;
};

// Whether fax keeps its own tab in the toolbar; the model writes the fax option.
class SettingPhoneTabManagement : public hui::CustomView<SettingPhoneTabManagement> {
public:
    hui::View Build() override;
};

// The entry row of the phone-audio page.
class SettingPhoneAudioEntryView : public hui::CustomView<SettingPhoneAudioEntryView> {
public:
    hui::View Build() override;
};

// Calling preferences: the header and one card of ten rows, each bound to
// its model states.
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

// Voicemail and forwarding: the call-handling card (by business and closed
// hours when the account has custom hours), the video greeting card and the
// voicemail topics card.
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

// Delegation of text messaging: Set Up while there is no delegate, else the
// SMS delegation switch and the delegates' names.
class SettingPhoneDelegation : public hui::CustomView<SettingPhoneDelegation> {
public:
    explicit SettingPhoneDelegation(hui::Bind<std::vector<hui::any>> delegates) : delegates_(std::move(delegates)) {}
    hui::View Build() override;

    // Has delegates and the names joined by "," (no blank), from the list.
    void UpdateDelegates();

private:
    hui::Bind<std::vector<hui::any>> delegates_;
    hui::State<std::string> delegateNames_{std::string()};
    hui::State<bool> hasDelegates_{false};
};

// Restore the previous phone interface or move to the latest one.
class SettingPhoneVisualUpdate : public hui::CustomView<SettingPhoneVisualUpdate> {
public:
    hui::View Build() override;
};

// The problem report and the WebRTC control panel buttons.
class SettingPhoneReportProblem : public hui::CustomView<SettingPhoneReportProblem> {
public:
    hui::View Build() override;
};

// The phone component's version with a copy button that names the version.
class SettingPhoneWebVersion : public hui::CustomView<SettingPhoneWebVersion> {
public:
    // copyKeys holds one element; a change of it rebuilds the copy button.
    SettingPhoneWebVersion(hui::Bind<std::string> version, hui::State<std::vector<int>> copyKeys)
        : version_(std::move(version)), copyKeys_(std::move(copyKeys)) {}
    hui::View Build() override;

    // Runs on every version change: a new key, so the button's texts follow.
    void RefreshCopyButton();

private:
    hui::Bind<std::string> version_;
    hui::State<std::vector<int>> copyKeys_;
};
