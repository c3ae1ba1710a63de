#include "hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h"

hui::View SettingPanelGeneral::Build() {
    // Every build reads the host again; the update functions stay the ones
    // installed by the first.
    CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
    model->Initialize();
    CTeamChatSettingDataModel::GetInstance()->Initialize();
    CGeneralPanelViewHelper::GetInstance()->Initialize();

    UpdateAutoUpdateSpeedVisible();
    UpdateAppearanceResource();

    // The watches belong to this copy of the panel: a build drops what an
    // earlier build of it installed, and destroying the copy removes the rest,
    // so the model's states never gather functions of dead panels. They are
    // view updates: the model reads the host quietly, and the pictures, the
    // channel group and the tooltip follow those reads too.
    themeColorWatch.SetViewUpdate(nullptr);
    updateChannelsWatch.SetViewUpdate(nullptr);
    autoUpdateWatch.SetViewUpdate(nullptr);
    autoCallWatch.SetViewUpdate(nullptr);
    autoCallEnabledWatch.SetViewUpdate(nullptr);
    themeColorWatch = hui::Bind<int>(model->themeColor);
    updateChannelsWatch = hui::Bind<std::vector<hui::any>>(model->updateChannels);
    autoUpdateWatch = hui::Bind<bool>(model->autoUpdateItem.value);
    autoCallWatch = hui::Bind<bool>(model->autoCallItem.value);
    autoCallEnabledWatch = hui::Bind<bool>(model->autoCallItem.enabled);
    themeColorWatch.SetViewUpdate([this] { UpdateAppearanceResource(); });
    updateChannelsWatch.SetViewUpdate([this] { UpdateAutoUpdateSpeedVisible(); });
    autoUpdateWatch.SetViewUpdate([this] { UpdateAutoUpdateSpeedVisible(); });
    autoCallWatch.SetViewUpdate([this] { UpdateAutoCallTips(); });
    autoCallEnabledWatch.SetViewUpdate([this] { UpdateAutoCallTipVisible(); });
    UpdateAutoCallTips();
    UpdateAutoCallTipVisible();

    const std::string title = hResString::LoadResString("General");

    hui::View mainView = hui::ScrollView(hui::VerticalStack{
                                             GetAppearanceView(),
                                             GetHalvoAssistantView(),
                                             GetFallbackToNativeHomeView(),
                                         }
                                             .spacing(24)
                                             .percentWidth(1.f)
                                             .background(hui::fillDefault)
                                             .padding(16, 16, 16, 40))
                             .accessibilityName(title)
                             .accessibilityIntent(hui::intentScrollArea)
                             .id("general.scrollView")
                             .percentWidth(1.f);

    return hui::Conditional(model->versionsPageShown, GetHalvoSuiteVersionsView(), mainView);
}
