/*
 * Builds the page that lists apps with one switch each, and handles the way back from it. Every
 * entry of the apps state that holds an app item becomes a row whose switch shows the opposite of
 * the entry's blocked flag. A flip travels from the row through onChanged to the model, which is
 * addressed by the app's key. The back button runs OnBack, which updates the model's list and then
 * moves the helper's subPageIndex, the value by which the notifications panel picks its face.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/setting_auto_detected_voice_view.h"

#include <utility>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/noti_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

// Both ids repeat literals set in setting_panel_notifications.cpp and
// setting_panel_notifications_sections.cpp; a rename there must be made here too, or the scroll
// calls name views that no longer exist.
constexpr const char kScrollViewId[] = "notification.scrollView";
constexpr const char kDetectionRowId[] = "noti.autoDetectedVoiceActivityView";

using hres::Res;

}  // namespace

hui::View SettingProductBlacklistItemView::Build() {
    SettingToggleView row(name);
    row.on = checked;
    row.visible = visible;
    row.enabled = enabled;
    // The key goes into the id so that rows of different apps differ: key "abc" gives
    // "blacklist.abc".
    row.id = "blacklist." + key;
    if (onChanged) {
        // The callback and the key are captured as copies, because the switch may be flipped long
        // after this item view is gone.
        row.Extra().onToggleChanged = [fn = onChanged, k = key](bool on) { fn(k, on); };
    }
    return row;
}

void SettingAutoDetectedVoiceActivityBlacklistView::OnBack() {
    if (CNotifSoundsSettingDataModel* model = CNotifSoundsSettingDataModel::GetInstanceIfExists())
        model->UpdateAllAutoDetectedVoiceActivityList();
    const bool signedIn = QueryConfContextFlag251();
    // Face 0 is the full page and face 1 the signed-out page. The index is set before the scroll
    // below, so that the face holding the target row is already chosen.
    CNotiPanelViewHelper::GetInstance()->subPageIndex.Set(signedIn ? 0 : 1);
    if (signedIn) hui::Environment::Instance().ScrollToView(kScrollViewId, kDetectionRowId);
}

hui::View SettingAutoDetectedVoiceActivityBlacklistView::Build() {
    CNotifSoundsSettingDataModel* m = CNotifSoundsSettingDataModel::GetInstance();
    auto rows = hui::Loop(hui::TypedListModel<hui::any>(apps), [](const hui::any& entry) {
        const auto* app = entry.get_if<CNotifSoundsSettingDataModel::OsRecordingAppItem>();
        // An entry of another type gives an empty view instead of a row.
        if (!app) return hui::View();
        SettingProductBlacklistItemView item;
        item.key = app->key;
        item.name = app->name;
        // The model stores "blocked" while the switch shows "allowed", so blocked == true starts
        // as off. This is a new state for each built row: a flip changes only the row, and the
        // model learns of it through onChanged.
        item.checked = hui::State<bool>(!app->blocked);
        item.visible = app->visible;
        item.enabled = app->enabled;
        // Captures nothing and looks the model up at the time of the click; without a model the
        // change is dropped.
        item.onChanged = [](const std::string& key, bool allowed) {
            if (CNotifSoundsSettingDataModel* model = CNotifSoundsSettingDataModel::GetInstanceIfExists())
                model->UpdateAutoDetectedVoiceBlackList(key, allowed);
        };
        return hui::View(item);
    });
    // The faces share one scroll view, which may still stand at the offset of the page left
    // behind, hence the scroll to the top on appearing.
    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::IconButton(std::string("_VelumIcon_ArrowLeftSmall"))
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .telemetryId("qnfja9cy")
                .telemetryModule(hui::settingsWindowModule)
                .accessibilityName(CSettingComponentString::GetInstance()->backText)
                .id("noti.autoDetectedVoiceActivity.back")
                .onClick([] { OnBack(); }),
            hui::VerticalStack{
                hui::Text(Res("LN_Enable_notifications_Notes_HALVO_1127583"))
                    .typography(hui::Text::pageTitle)
                    .color(hui::textStrongerNeutral),
                hui::Text(Res("LN_Get_reminders_to_start_taking_1127583"))
                    .typography(hui::Text::itemDescription)
                    .color(hui::textNeutral),
            }
                .spacing(4.f),
        }
            .spacing(8.f)
            .alignItems(Layout::Alignment::centred),
        hui::VerticalStack{
            hui::HorizontalStack{
                hui::Image(std::string("IconWarningFillV2.svg")).size(20.f, 20.f),
                hui::Text(Res("LN_My_Notes_Noti_System_Requirements_Warning_1127584"))
                    .typography(hui::Text::body)
                    .color(hui::textStrongerNeutral)
                    .accessibilityFocusable(true),
            }
                .spacing(8.f)
                .alignItems(Layout::Alignment::centred)
                .padding(12.f, 8.f, 12.f, 8.f)
                .background(std::string(hui::fillSubtlerWarning))
                .borderRadius(8.f)
                .percentWidth(1.f)
                .visible(m->autoDetectedVoiceSystemWarning)
                .id("noti.autoDetectedVoiceActivity.warning"),
            rows,
        }
            .padding(8.f, 8.f, 14.f, 8.f)
            .border(hui::borderSubtleNeutral)
            .borderWidth(1.f)
            .borderRadius(10.f)
            .percentWidth(1.f),
    }
        .spacing(12.f)
        .percentWidth(1.f)
        .background(std::string(hui::fillDefault))
        .padding(16.f, 16.f, 16.f, 40.f)
        .onAppear([] { hui::Environment::Instance().ScrollToTop(kScrollViewId); });
}
