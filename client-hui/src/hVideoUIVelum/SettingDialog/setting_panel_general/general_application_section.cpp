// The application section of the general page: automatic updates with the
// update channel, diagnostic data with its viewer link, and the entry to the
// version-numbers sub-page.
#include <string>
#include <utility>

#include <hUI/controls.h>
#include <hUI/environment.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_sections.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_update_channels.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general_fields.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

// Cast to HUINewSettingEvent and sent without a value; opening the viewer is left to the host.
constexpr int kEventOpenDiagnosticViewer = 10;

// The channel choice a list element stands for; null for a foreign element.
const tagRadioBtnProperty2* ChannelOf(const hui::any& element) { return element.get_if<tagRadioBtnProperty2>(); }

}  // namespace

namespace general_page {

// Chooses the address at the moment of the click, so the government flag is read fresh each time
// instead of being fixed when the page is built.
void OpenLearnMoreAboutUpdate() {
    IConfContext* conf = GetConfContext();
    // The null test has to come first. Without a conference context the flag counts as false, and
    // the general help address is used.
    const bool government = conf && conf->QueryFlag(kGovernmentCloudFlag);
    const std::string address = government ? kGovernmentUpdateHelpUrl : kUpdateHelpUrl;
    // The opener is looked up by name and can be absent. The click then does nothing, instead of
    // calling an empty function.
    hui::Environment::Func open = hui::Environment::Instance().GetFunc(hui::Environment::openUrl);
    if (open) open(address);
}

}  // namespace general_page

// Forwards to the free function, so the member and the row's link handler open the same address.
void SettingPanelGeneral::OnClickLearnMoreAboutUpdate() { general_page::OpenLearnMoreAboutUpdate(); }

// Puts three blocks in one card: updates, diagnostics and the versions row. Their states come from
// two singletons, the general model and the view helper, and changes go straight into those
// states.
hui::View SettingPanelGeneral::GetHalvoSuiteView() {
    CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();
    CGeneralPanelViewHelper* helper = CGeneralPanelViewHelper::GetInstance();
    const std::string title = hResString::LoadResString("LN_HUIST_Halvo_Suite_App_819462");
    const std::string autoUpdateText = hResString::LoadResString("LN_HUIST_Update_App_Automatically_819462");

    // Automatic updates and, under them, the update channel.
    SettingToggleView autoUpdate(autoUpdateText);
    autoUpdate.telemetryId = "h99d06im";
    autoUpdate.telemetryModule = hui::settingsWindowModule;
    autoUpdate.BindItemStates(model->autoUpdateItem);
    // The learn-more action uses nothing of the panel, so the row never
    // refers to a panel copy that may be gone.
    autoUpdate.Extra().onDescriptionLinkClicked = [](hui::Link::DestType, const std::string&) {
        general_page::OpenLearnMoreAboutUpdate();
    };

    const std::string radioName = autoUpdateText + ", " + hResString::LoadResString("radio group");
    // A copy of the state that shares the model's value. The lambdas below capture this copy, so
    // they need neither the model pointer nor the panel.
    hui::State<int> channelValue = model->updateChannelItem.value;
    // Builds one radio button per list element. The loop can call it again after this function has
    // returned, which is why its captures are by value.
    auto channelButton = [channelValue, radioName](const hui::any& element) -> hui::View {
        const tagRadioBtnProperty2* channel = ChannelOf(element);
        // An element that is not a channel gives an empty view, so the remaining channels are
        // still listed.
        if (!channel) return hui::View();
        // The channel's index is read once and becomes the button's value. It, and not the
        // position in the list, is what gets compared with the chosen channel.
        const int value = channel->index.Get();
        // Selection is computed from the shared value and follows it: when the value changes from
        // 0 to 1, the button with index 0 becomes unselected and the one with index 1 selected.
        return hui::RadioButton(channel->label, value)
            .prop(hui::props::kGroupValue, hui::Bind<int>(channelValue))
            .prop(hui::props::kIsSelected, hui::Bind<bool>(hui::calc([channelValue, value] { return channelValue.Get() == value; })))
            .accessibilityName(radioName);
    };
    // The group writes the choice into the same state that the buttons compare against. The left
    // padding of 32 sets the choices in under the toggle they belong to.
    hui::View channelGroup =
        hui::RadioButtonGroup(model->updateChannelItem.value,
                              {hui::Loop(hui::TypedListModel<hui::any>(model->updateChannels), channelButton)})
            .enabled(model->updateChannelItem.enabled)
            .visible(model->updateChannelItem.visible)
            .padding(32, 4, 0, 4);

    // Two conditions govern the channel choice: the helper's autoUpdateSpeedVisible and the item's
    // own visible state. Both have to be true for it to show.
    hui::View autoUpdateBlock = hui::VerticalStack{
        autoUpdate,
        hui::Conditional(helper->autoUpdateSpeedVisible, channelGroup),
    };

    // Diagnostic data and the link to its viewer.
    SettingToggleView diagnostics(hui::Bind<std::string>(hResString::LoadResString("LN_HUIST_Enable_Diagnostic_819462")),
                                  hui::Bind<std::string>(std::string()));
    diagnostics.tooltip = hResString::LoadResString("LN_HUIST_Uses_Up_To_200_MB_819462");
    diagnostics.telemetryId = "blg8aqji";
    diagnostics.telemetryModule = hui::settingsWindowModule;
    diagnostics.BindItemStates(model->diagnosticsItem);

    // The link has its own visibility state and can be missing while the toggle is shown. Its
    // handler captures nothing and just tells the host.
    hui::View viewerLink =
        hui::Link(hResString::LoadResString("LN_Setting_Diagnostic_Open_Diagnostic_Data_Viewer_687129"))
            .onLinkClicked([](hui::Link::DestType, const std::string&) {
                HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(kEventOpenDiagnosticViewer));
            })
            .borderRadius(4)
            .id("setting.item.")
            .telemetryId("bwnn8k93")
            .padding(8, 4, 8, 4)
            .visible(model->diagnosticViewerVisible);

    // The item's visible state is applied to the block as well, so the link disappears with the
    // toggle even if diagnosticViewerVisible is true.
    hui::View diagnosticsBlock = hui::VerticalStack{diagnostics, viewerLink}.visible(model->diagnosticsItem.visible);

    // The entry to the version-numbers sub-page; back on the sub-page returns
    // focus here by the row's id.
    SettingButtonView versions(hui::Bind<std::string>(hResString::LoadResString("LN_LB_VERSION_NUMBERS_1352150")),
                               hui::Bind<std::string>(helper->versionText),
                               hui::Bind<std::string>(hResString::LoadResString("LN_SMS_MoreInfo_117771")));
    // This string is also passed to BindStates by the version-numbers page, and both places have
    // to be changed together. idIsFull marks it as a complete id.
    versions.id = "general.versionNumberView";
    versions.idIsFull = true;
    // The handler keeps a copy that shares the model's value, so setting it to true opens the
    // sub-page without touching the panel. The sub-page writes its shown binding back to false
    // when it disappears.
    hui::State<bool> versionsPageShown = model->versionsPageShown;
    versions.onClick = [versionsPageShown]() mutable { versionsPageShown.Set(true); };

    return general_page::Section(
        general_page::SectionHeading(title, std::string()),
        {general_page::SectionCard({autoUpdateBlock, diagnosticsBlock, versions}).accessibilityGroupName(title)});
}
