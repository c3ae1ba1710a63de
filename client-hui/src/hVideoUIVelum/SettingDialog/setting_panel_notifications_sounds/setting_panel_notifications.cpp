/*
 * Puts together the notifications and sounds page and the sections that are not in the sections
 * file. Build first refreshes the model and the helper, then registers three faces under the
 * helper's subPageIndex and wraps them in one scroll view. Controls are bound to states of the
 * model or the helper, so later changes there reach the page without a call from here. Navigation
 * works by setting subPageIndex: the signed-out page sets it to 2 for the app list, and that
 * list's back button sets it to 0 or 1.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_panel_notifications.h"

#include <utility>
#include <vector>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/noti_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_auto_detected_voice_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_button_with_notifier_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

constexpr int kEventActivityCenterManage = 239;

using hres::Res;

CNotifSoundsSettingDataModel* NotifModel() { return CNotifSoundsSettingDataModel::GetInstance(); }
CNotiPanelViewHelper* Helper() { return CNotiPanelViewHelper::GetInstance(); }

// The first "%@" of the learn-more text takes the subject; a text without one stays as it is.
std::string LearnMoreAbout(const std::string& subject) {
    // Works on a copy, so the shared template keeps its placeholder for the next caller. With
    // "About %@" and the subject "Sounds" the result is "About Sounds"; the 2 is the length of
    // "%@".
    std::string text = CSettingComponentString::GetInstance()->learnMoreAboutText;
    if (const auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, subject);
    return text;
}

// The bordered group of this page.
template <class Stack>
Stack& CardStyle(Stack& stack, float padding) {
    // Changes the caller's stack in place and returns the same object. Callers rely on that: they
    // go on using their own variable and drop the returned reference.
    return stack.padding(padding)
        .border(hui::borderSubtleNeutral)
        .borderWidth(1.f)
        .borderRadius(10.f)
        .percentWidth(1.f);
}

}  // namespace

hui::View SettingPanelNotifications::Build() {
    CNotifSoundsSettingDataModel* m = NotifModel();
    // The refresh comes before any section is built, because the sections read states and lists of
    // the model and the helper while they are put together.
    m->Initialize();
    m->UpdateRingtoneList();
    CNotiPanelViewHelper* helper = Helper();
    helper->Initialize();
    const std::string title = Res("LN_HUIST_Notifications_A_Sounds_819462");

    // The numbers given to add are the contract with everyone who sets subPageIndex: 0 is the full
    // page, 1 the signed-out page, 2 the app list. Renumbering a face means changing OnBack and
    // both Manage buttons for detected voice activity as well.
    hui::MultiConditional faces(helper->subPageIndex, {});
    faces.add(0, hui::VerticalStack{GetSoundsView(), GetNotificationsView(*this), GetActivityCenterView(), GetOtherView()}
                     .spacing(24.f)
                     .percentWidth(1.f));
    faces.add(1, GetLogoutView(*this));
    // Hands over the model's state itself, not a snapshot of the list, so an update of the model's
    // apps also reaches the open page.
    faces.add(2, SettingAutoDetectedVoiceActivityBlacklistView(m->autoDetectedVoiceApps));

    // One scroll view serves all three faces. Its id is the one the app list uses to scroll to the
    // top and back to the detection row.
    return hui::ScrollView{
        hui::VerticalStack{faces}
            .spacing(24.f)
            .percentWidth(1.f)
            .background(std::string(hui::fillDefault))
            .padding(16.f, 16.f, 16.f, 40.f),
    }
        .accessibilityName(title)
        .accessibilityIntent(hui::intentScrollArea)
        .id("notification.scrollView")
        .percentWidth(1.f);
}

// The title, an information button with a popover, and a Manage button that only notifies the
// host; nothing is stored here. The Manage button carries the title as its description, because
// other rows of the page have a button with the same text.
hui::View SettingPanelNotifications::GetActivityCenterView() {
    const std::string title = Res("LN_HUIST_Activity_Center_Notifications_819462");
    const std::string info = Res("LN_HUIST_These_Notifications_Are_Displayed_819462");
    return hui::HorizontalStack{
        hui::HorizontalStack{
            hui::Text(title)
                .typography(hui::Text::pageTitle)
                .color(hui::textStrongerNeutral)
                .maxWidth(400.f)
                .borderRadius(4.f)
                .id("setting.item."),
            hui::IconButton(std::string(hui::IconButton::kInformationIcon))
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .forceEnabled()
                .popover(BuildPopoverTextView(info))
                .accessibilityName(LearnMoreAbout(title)),
        }
            .spacing(4.f)
            .alignItems(Layout::Alignment::centred),
        hui::BasicButton(Res("LN_Manage_467888"))
            .style(hui::BasicButton::secondary)
            .buttonSize(hui::BasicButton::dialogButton)
            .accessibilityDescription(title)
            .telemetryId("2japssfs")
            .telemetryModule(hui::settingsWindowModule)
            .id("noti.activityCenter.manage")
            .onClick([] { HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventActivityCenterManage)); }),
    }
        .alignment(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .visible(Helper()->activityCenterVisible);
}

hui::View SettingPanelNotifications::GetOtherView() {
    CNotifSoundsSettingDataModel* m = NotifModel();
    const std::string title = Res("LN_HUIST_Other_Notifications_819462");
    const std::string header = Res("LN_HUIST_Contact_Center_819462");
    const std::string group = Res("LN_HUIST_Contact_Center_Notification_819462");
    // One line of the choice table: value is what the group's state holds when this choice is
    // picked, the two keys name its texts.
    struct Choice {
        int value;
        const char* titleKey;
        const char* descriptionKey;
    };
    // The values are written out rather than taken from the position, so the lines can be
    // reordered without changing what a stored value means. Value 1, for instance, stays mute
    // wherever it stands.
    static constexpr Choice kChoices[] = {
        {0, "LN_CCI_Notification_Always_Play_818747", "LN_HUIST_Play_Sound_Notifications_819462"},
        {1, "LN_CCI_Notification_Mute_818747", "LN_CCI_Notification_Mute_Description_818747"},
        {2, "LN_CCI_Notification_Always_Mute_818747", "LN_CCI_Notification_Always_Mute_Description_818747"},
    };
    std::vector<hui::View> radios;
    for (const Choice& c : kChoices) {
        SettingPanelContactCenterRadioButton radio(c.value, Res(c.titleKey), Res(c.descriptionKey));
        // Has to be set before the radio is stored as a view, since its spoken name is made from
        // the group name.
        radio.groupName = group;
        radios.push_back(radio);
    }
    // Crossed on purpose: the host's check of its ringtone interface (the
    // item's visible state) decides whether the choice can change, the
    // integration flag (its enabled state) whether it shows.
    auto& item = m->contactCenterNotificationItem;
    // A named variable, because CardStyle takes a reference that a temporary could not bind to.
    hui::VerticalStack card{
        hui::Text(header)
            .typography(hui::Text::bodyLargeBold)
            .color(hui::textStrongerNeutral)
            .borderRadius(4.f)
            .id("setting.item."),
        hui::RadioButtonGroup(item.value, {hui::VerticalStack(std::move(radios)).spacing(8.f)})
            .enabled(item.visible)
            .visible(item.enabled)
            .id("noti.contactCenter.group"),
    };
    card.spacing(16.f).accessibilityGroupName(header).accessibilityName(title);
    CardStyle(card, 16.f).padding(0.f, 0.f, 0.f, 1.f);
    // The heading sits outside the card, so the whole block is bound to the same state as the
    // group; otherwise the heading would remain alone when the choice is hidden.
    return hui::VerticalStack{
        hui::Text(title).typography(hui::Text::pageTitle).color(hui::textStrongerNeutral),
        card,
    }
        .spacing(12.f)
        .percentWidth(1.f)
        .visible(item.enabled)
        .id("noti.otherNotifications");
}

// The signed-out page offers only the detection of voice activity: the switch, and below it the
// count row that leads to the app list. Both work on the same model states as their twins in
// GetNotificationsView, so a change made on one face holds on the other.
hui::View SettingPanelNotifications::GetLogoutView(SettingPanelNotifications& panel) {
    (void)panel;
    CNotifSoundsSettingDataModel* m = NotifModel();
    const std::string title = Res("LN_HUIST_Desktop_Notifications_819462");
    const std::string header = Res("LN_HUIST_Send_Desktop_Notifications_819462");

    SettingToggleView toggle(Res("LN_HUIST_Auto_Detected_Voice_HALVO_1035096"));
    toggle.BindItemStates(m->autoDetectedVoiceItem);
    toggle.Extra().testId = "mynotes_auto_detect_voice_toggle";
    // The same id as the switch on the full page; the two belong to different faces, of which
    // subPageIndex picks one.
    toggle.id = "noti.autoDetectedVoiceActivityView";

    SettingButtonWithNotifierView count(Res("LN_Reminders_to_open_My_Notes_HALVO_1127583"),
                                        m->autoDetectedVoiceAllowedCount, Res("LN_Manage_467888"));
    count.testId = "mynotes_auto_detect_voice_manage_button";
    count.id = "noti.autoDetectedVoiceManage";
    // Bound to the switch's value, so the row with the count and the Manage button is there only
    // while detection is on.
    count.visible = m->autoDetectedVoiceItem.value;
    // Opens the app list. The lambda captures nothing and fetches the helper at the click, so it
    // does not depend on this panel.
    count.onClick = [] { Helper()->subPageIndex.Set(2); };

    // The switch and the count row appear or go together with autoDetectedVoiceAvailable; the card
    // and its header are not bound to it.
    hui::VerticalStack card{
        hui::Text(header).typography(hui::Text::sectionTitle).color(hui::textStrongerNeutral).padding(8.f),
        hui::Conditional(m->autoDetectedVoiceAvailable, hui::VerticalStack{toggle, count}),
    };
    card.accessibilityGroupName(header).accessibilityName(title);
    CardStyle(card, 8.f).padding(0.f, 0.f, 0.f, 1.f);
    return hui::VerticalStack{
        hui::Text(title)
            .typography(hui::Text::display3)
            .color(hui::textStrongerNeutral)
            .borderRadius(4.f)
            .id("setting.item."),
        card,
    }
        .spacing(12.f)
        .percentWidth(1.f)
        .id("noti.logoutView");
}
