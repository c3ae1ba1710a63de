#include "hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general_fields.h"

#include <utility>

#include <hUI/tokens.h>
#include <vekbiz/app_services.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/client_versions_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h"

SettingPanelGeneral::SettingPanelGeneral() = default;

SettingPanelGeneral::~SettingPanelGeneral() = default;

void SettingPanelGeneral::UpdateAppearanceResource() {
    // Policy numbering of the accent themes; unknown values show classic.
    std::string theme = "classic";
    switch (CGeneralSettingDataModel::GetInstance()->themeColor.Get()) {
        case 1: theme = "bloom"; break;
        case 2: theme = "rose"; break;
        case 3: theme = "agave"; break;
        default: break;
    }
    lightOptionImage.Set("icon_theme_light_" + theme + ".svg");
    systemOptionImage.Set("icon_theme_system_" + theme + ".svg");
}

void SettingPanelGeneral::UpdateAutoUpdateSpeedVisible() {
    CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
    const bool visible = !model->updateChannels.Get().empty() && model->autoUpdateItem.value.Get() &&
                         Vek::CSKTAutoUpdate_Policy::IsShowUpdateSetting() &&
                         !Vek::CSKTAutoUpdate_Policy::IsUpdateSpecificVersion();
    CGeneralPanelViewHelper::GetInstance()->autoUpdateSpeedVisible.Set(visible);
}

void SettingPanelGeneral::UpdateAutoCallTips() {
    autoCallTip.Set(hResString::LoadResString(autoCallWatch.Get() ? "LN_HUIST_You_Cannot_Turn_Off_819462"
                                                                  : "LN_HUIST_You_Cannot_Turn_On_819462"));
}

void SettingPanelGeneral::UpdateAutoCallTipVisible() { autoCallTipVisible.Set(!autoCallEnabledWatch.Get()); }

hui::View SettingPanelGeneral::GetHalvoSuiteVersionsView() {
    CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
    return HalvoSuiteVersionsView(model->versionsPageShown, CGeneralPanelViewHelper::GetInstance()->versionsAvailable,
                                  model->halvoSuiteVersions);
}

namespace general_page {

hui::Text SectionHeading(const std::string& text, const std::string& id) {
    return hui::Text(text)
        .typography(hui::Text::display3)
        .color(hui::textStrongerNeutral)
        .borderRadius(4)
        .id(id);
}

hui::VerticalStack SectionCard(std::vector<hui::View> content, float padding) {
    return hui::VerticalStack(std::move(content))
        .padding(padding)
        .border(hui::borderSubtleNeutral)
        .borderWidth(1)
        .borderRadius(10)
        .percentWidth(1.f);
}

hui::VerticalStack Section(hui::View heading, std::vector<hui::View> cards) {
    std::vector<hui::View> children;
    children.reserve(cards.size() + 1);
    children.push_back(std::move(heading));
    for (hui::View& card : cards) children.push_back(std::move(card));
    return hui::VerticalStack(std::move(children)).spacing(12).percentWidth(1.f);
}

}  // namespace general_page
