// The voicemail and forwarding section of the phone page: the call-handling
// card (by business and closed hours when the account has custom hours), the
// video greeting card and the voicemail topics card.
#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_sections.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_voicemail_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

// Raw numbers that SendEvent casts to HUINewSettingEvent, so they have to stay equal to the values
// the receiver of the event tests for.
constexpr int kRecordVideoGreetingEvent = 102;
constexpr int kManageVideoGreetingEvent = 103;
constexpr int kVoicemailTopicsEvent = 106;

// The host's size code of a tab view's tab bar.
constexpr hui::Prop<int> kTabBarSize{"size"};

// The cast does no range check, and apart from the event number the parameter keeps its defaults.
void SendEvent(int event) {
    HUIClientSettingEventParam param;
    param.event = static_cast<HUINewSettingEvent>(event);
    HUIClientMgr::NotifyEvent(param);
}

std::string Load(const char* key) { return hResString::LoadResString(key); }

// A card of the section: bordered, padded, full width.
template <class V>
V VoicemailCard(V view) {
    // The setters are called for their effect on the view, which is then returned under its own
    // type V, so callers can go on chaining visible and id on it.
    view.padding(8).border(std::string(hui::borderSubtleNeutral)).borderWidth(1).borderRadius(10).percentWidth(1);
    return view;
}

}  // namespace

// The functions installed in Build capture this, and the states they sit on can outlive the view.
// Left in place, one would run on a destroyed object at the next change. A new SetUpdate in Build
// needs its matching line here.
SettingPhoneVoiceMailView::~SettingPhoneVoiceMailView() {
    b_.recordVideoGreetingVisible.SetUpdate(nullptr);
    b_.manageVideoGreetingVisible.SetUpdate(nullptr);
    b_.videoGreetingOn.SetUpdate(nullptr);
    b_.showSection.SetUpdate(nullptr);
    b_.topicsVisible.SetUpdate(nullptr);
    b_.businessHoursType.SetUpdate(nullptr);
    b_.callHandlingEnabled.SetUpdate(nullptr);
}

// Both titles are loaded on the first call and kept for the rest of the process; later calls just
// pick one of them.
void SettingPhoneVoiceMailView::ApplyTitleRule() {
    static const std::string withCallHandling = Load("LN_HUIST_Voicemail_And_Forwarding_961188");
    static const std::string greetingsOnly = Load("LN_HUIST_Greeting_And_Voicemail_819462");
    b_.text.Set(b_.callHandlingEnabled.Get() ? withCallHandling : greetingsOnly);
}

// The manage row belongs to the toggle, not to the record button. With record false, manage true
// and the greeting on, the result is true; turning the greeting off or making the record button
// visible hides the row.
void SettingPhoneVoiceMailView::ApplyManageButtonRule() {
    CNewSettingPanelPhoneViewHelper::GetInstance()->manageVideoGreetingShown.Set(
        !b_.recordVideoGreetingVisible.Get() && b_.manageVideoGreetingVisible.Get() && b_.videoGreetingOn.Get());
}

void SettingPhoneVoiceMailView::ApplyVisibilityRule() {
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    // Set before flag1, which reads it back. For example, with showSection false, topicsVisible
    // true and call handling off, greetingCardsShown becomes true and so does flag1. With the
    // three inputs false, the whole section disappears.
    helper->greetingCardsShown.Set(b_.showSection.Get() || b_.topicsVisible.Get());
    b_.flag1.Set(helper->greetingCardsShown.Get() || b_.callHandlingEnabled.Get());
}

// Type 0 selects the two-tab layout in Build; another value gives the single voicemail view.
void SettingPhoneVoiceMailView::ApplyTabsRule() { b_.flag2.Set(b_.businessHoursType.Get() == 0); }

hui::View SettingPhoneVoiceMailView::Build() {
    // Each of the four rules is run once by hand, so the first build shows current values, and is
    // then installed on the bindings it reads, so a later change reruns just the rules that depend
    // on it.
    ApplyTitleRule();
    ApplyManageButtonRule();
    b_.recordVideoGreetingVisible.SetUpdate([this] { ApplyManageButtonRule(); });
    b_.manageVideoGreetingVisible.SetUpdate([this] { ApplyManageButtonRule(); });
    b_.videoGreetingOn.SetUpdate([this] { ApplyManageButtonRule(); });
    ApplyVisibilityRule();
    b_.showSection.SetUpdate([this] { ApplyVisibilityRule(); });
    b_.topicsVisible.SetUpdate([this] { ApplyVisibilityRule(); });
    // Two rules read this flag, so its function runs both; otherwise the title or the section's
    // visibility would lag behind.
    b_.callHandlingEnabled.SetUpdate([this] {
        ApplyVisibilityRule();
        ApplyTitleRule();
    });
    ApplyTabsRule();
    b_.businessHoursType.SetUpdate([this] { ApplyTabsRule(); });

    auto* model = CPhoneSettingDataModel::GetInstance();
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    const auto& idx = b_.actionIndexes;
    // Guards against a list with fewer than four entries. With two entries, index(2) and index(3)
    // give a fresh binding to 0 instead of reading past the end.
    const auto index = [&](std::size_t i) { return i < idx.size() ? idx[i] : hui::Bind<int>(0); };

    // Entries 0 and 1 of the index list belong to business hours, entries 2 and 3 to closed hours.
    // The tab choice starts at 0, the business hours tab.
    auto tabs = hui::TabView(hui::Bind<int>(0))
                    .tab(Load("LN_HUIST_Business_Hours_917148"), SettingVoicemailView(index(0), index(1), true))
                    .tab(Load("Closed hours"), SettingVoicemailView(index(2), index(3), false))
                    .prop(kTabBarSize, 1)
                    .id("phone.voicemail.tabs");
    // Without tabs, the single view uses the same entries 0 and 1 as the business hours tab, so
    // both layouts work on the same choices.
    auto callHandling =
        VoicemailCard(hui::VerticalStack({hui::Conditional(b_.flag2, tabs, SettingVoicemailView(index(0), index(1), true))}))
            .visible(b_.callHandlingEnabled)
            .id("phone.voicemail.callHandling");

    // Video greeting.
    const std::string videoTitle = Load("LN_HUIST_Videomail_Greeting_917148");
    const std::string videoDescription = Load("LN_HUIST_Play_Video_Greeting_For_Internal_917148");
    const std::string videoInfo = Load("LN_HUIST_Only_Internal_Callers_See_Video_Greeting_917148");
    SettingButtonView record(videoTitle, videoDescription, Load("Record"));
    record.tooltip = videoInfo;
    record.BindItemStates(model->recordVideoGreetingItem);
    record.onClick = [] { SendEvent(kRecordVideoGreetingEvent); };
    record.id = "setting.item.PhoneRecordVideoGreeting";
    record.idIsFull = true;
    SettingToggleView toggle(videoTitle, videoDescription);
    toggle.BindItemStates(model->videoGreetingItem);
    toggle.tooltip = videoInfo;
    toggle.descriptionAsHelp = true;
    toggle.telemetryId = "wft8wbc2";
    // The row's visibility comes from ApplyManageButtonRule, which already takes in
    // manageVideoGreetingVisible, the flag that is also set on the button itself.
    auto manage = hui::HorizontalStack({hui::BasicButton(Load("LN_HUIST_Manage_Greeting_819462"))
                                            .style(hui::BasicButton::secondary)
                                            .buttonSize(hui::BasicButton::dialogButton)
                                            .enabled(model->manageVideoGreetingItem.enabled)
                                            .telemetryId("fz4xuexx")
                                            .telemetryModule(hui::settingsWindowModule)
                                            .padding(0, 0, 7, 0)
                                            .visible(b_.manageVideoGreetingVisible)
                                            .id("setting.item.PhoneManageVideoGreeting")
                                            .onClick([] { SendEvent(kManageVideoGreetingEvent); })})
                      .padding(8, 0, 8, 8)
                      .visible(helper->manageVideoGreetingShown);
    // The card shows either the record button or the toggle. The flag that chooses the record
    // button also makes ApplyManageButtonRule false, so the manage row does not appear beneath it.
    auto videoCard = VoicemailCard(hui::VerticalStack({hui::Conditional(b_.recordVideoGreetingVisible, record, toggle), manage})
                              .spacing(4))
                         .visible(b_.showSection)
                         .accessibilityGroupName(videoTitle)
                         .id("phone.voicemail.videoGreeting");

    // Voicemail topics.
    const std::string topicsTitle = Load("LN_Phone_VoicemailTopics_Settings_Title_612089");
    const std::string topicsDescription = Load("LN_HUIST_Highlight_Important_819462");
    SettingToggleView topicsToggle(topicsTitle, topicsDescription);
    topicsToggle.BindItemStates(model->voicemailTopicsSwitchItem);
    topicsToggle.descriptionAsHelp = true;
    topicsToggle.telemetryId = "atxsbgo8";
    // Bound to the toggle's own value, so switching the topics off hides the button without
    // further code. It sends the same event as the set-up button below.
    auto manageTopics = hui::BasicButton(Load("LN_HUIST_Manage_Topics_917148"))
                            .style(hui::BasicButton::secondary)
                            .buttonSize(hui::BasicButton::dialogButton)
                            .telemetryId("zl53736r")
                            .telemetryModule(hui::settingsWindowModule)
                            .padding(8, 0, 8, 8)
                            .visible(model->voicemailTopicsSwitchItem.value)
                            .id("setting.item.PhoneManageVoicemailTopics")
                            .onClick([] { SendEvent(kVoicemailTopicsEvent); });
    SettingButtonView setUp(topicsTitle, topicsDescription, Load("LN_HUIST_Set_Up_819462"));
    setUp.onClick = [] { SendEvent(kVoicemailTopicsEvent); };
    setUp.id = "setting.item.PhoneSetUpVoicemailTopics";
    setUp.idIsFull = true;
    // Until voicemailTopicsSetUp is true the card holds just the set-up button; afterwards the
    // toggle and its manage button take that place.
    auto topicsCard =
        VoicemailCard(hui::VerticalStack(
                 {hui::Conditional(model->voicemailTopicsSetUp, hui::VerticalStack({hui::View(topicsToggle), manageTopics}),
                                   setUp)})
                 .spacing(4))
            .visible(b_.topicsVisible)
            .accessibilityGroupName(topicsTitle)
            .id("phone.voicemail.topics");

    // Visibility is nested: flag1 governs the section, greetingCardsShown the stack of two cards,
    // and each card has its own flag. With only call handling on, the title and the call-handling
    // card show and the stack stays hidden.
    return hui::VerticalStack(
               {hui::Text(b_.text)
                    .typography(hui::Text::display3)
                    .color(std::string(hui::textStrongerNeutral))
                    .borderRadius(4)
                    .id("setting.item."),
                callHandling,
                hui::VerticalStack({videoCard, topicsCard}).spacing(12).visible(helper->greetingCardsShown)})
        .spacing(12)
        .visible(b_.flag1)
        .accessibilityGroupName(b_.text)
        .id("setting.item.PhoneVoicemail");
}
