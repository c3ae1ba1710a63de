#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings.h"

#include <utility>
#include <vector>

#include <hUI/controls.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_open_selected_apps_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings_advanced.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings_base.h"

hui::View SettingPanelMeetings::Build() {
    auto* model = CMeetingSettingDataModel::GetInstance();
    model->Initialize();
    return hui::VerticalStack{
        hui::Conditional(model->showAdvancedPage, SettingPanelMeetingsAdvanced(model->showAdvancedPage),
                         SettingPanelMeetingsNormal(model->showAdvancedPage)),
    };
}

SettingPanelMeetingsNormal::SettingPanelMeetingsNormal(hui::Bind<bool> shown) : advancedShown(std::move(shown)) {}

hui::View SettingPanelMeetingsNormal::Build() {
    auto* model = CMeetingSettingDataModel::GetInstance();
    return hui::Conditional(
        model->showOpenAppsView,
        SettingOpenSelectedHalvoAppsView(model->selectedApps, hui::State<bool>(false), hui::State<bool>(false),
                                         model->showOpenAppsView),
        SettingPanelMeetingsBase(advancedShown, model->showOpenAppsView, model->hasWallpaper));
}
