#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_open_selected_apps_view.h"

#include <utility>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

using hres::Res;

constexpr int kAllMeetings = 3;

constexpr int kEventAppAutoOpen = 43;
constexpr int kEventAppsBack = 45;
constexpr int kEventMarketplace = 50;

// The row's localised texts, by what they say.
constexpr const char* kLockedByAdmin = "LN_Locked_By_Admin_1044325";
constexpr const char* kInternalSetByAdmin = "LN_On_For_Internal_Meeting_Set_By_Admin_1044325";
constexpr const char* kInternalLocked = "LN_On_For_Internal_Meeting_Locked_By_Admin_1044325";
constexpr const char* kExternalSetByAdmin = "LN_On_For_External_Meeting_Set_By_Admin_1044325";
constexpr const char* kExternalLocked = "LN_On_For_External_Meeting_Locked_By_Admin_1044325";
constexpr const char* kAllMeetingsOn = "LN_On_For_All_Meeting_1044325";
constexpr const char* kInternalOn = "LN_On_For_Internal_Meeting_1044325";
constexpr const char* kExternalOn = "LN_On_For_External_Meeting_1044325";
constexpr const char* kAppOff = "Off";
constexpr const char* kSetByAdmin = "LN_Set_By_Admin_1044325";
constexpr const char* kModifiedByUser = "LN_Modified_1044325";
constexpr const char* kAppChecked = "checked";
constexpr const char* kAppUnchecked = "LN_Unchecked_386882";
constexpr const char* kAppSelected = "LN_AU_ACC_Selected_484710";

// Spoken once the toolkit is idle, so it does not cut into the control's own
// announcement.
void Announce(const std::string& text) {
    if (text.empty()) return;
    hui::Environment::Instance().PostTaskIdle(
        [text] { hui::Environment::Instance().NotifyAccessibilityMessage(text); });
}

void SendAutoOpenEvent(const std::string& appId, int type) {
    HUIClientSettingEventParam param;
    param.event = HUINewSettingEvent(kEventAppAutoOpen);
    param.value = hui::any(type);
    param.extra = hui::any(appId);
    HUIClientMgr::NotifyEvent(param);
}

CMeetingSettingDataModel::AppData ReadApp(const hui::any& item) {
    if (const auto* app = item.get_if<CMeetingSettingDataModel::AppData>()) return *app;
    return {};
}

}  // namespace

// --- SettingAppItemToggleView ------------------------------------------------

SettingAppItemToggleView::SettingAppItemToggleView(const CMeetingSettingDataModel::AppData& app)
    : name(app.name),
      iconPath(app.iconPath),
      appId(app.appId),
      hostText(app.hostText),
      webAutoOpenType(app.webAutoOpenType),
      webLocked(app.webLocked),
      autoOpenType(app.autoOpenType),
      hasWebSetting(app.hasWebSetting) {}

SettingAppItemToggleView::~SettingAppItemToggleView() {
    switchOn.SetUpdate(nullptr);
    selectedIndex.SetUpdate(nullptr);
}

hui::View SettingAppItemToggleView::Build() {

    // The handlers belong to this copy's own handles: they go with it, and a
    // second build replaces rather than adds them.
    switchOn.SetUpdate(nullptr);
    selectedIndex.SetUpdate(nullptr);
    switchOn.SetUpdate([this](const bool& on) { OnSwitchChanged(on); });
    selectedIndex.SetUpdate([this](const int& index) { OnSelectionChanged(index); });

    if (hasWebSetting != 0) {
        const bool locked = webLocked != 0;
        const int lockedIndex = autoOpenType == kAllMeetings ? 1 : 0;
        switch (webAutoOpenType) {
            case 3: return BuildWebBothView(locked);
            case 1:
                if (locked) return BuildDropDownView(Res(kInternalLocked), {Res(kInternalLocked), Res(kAllMeetingsOn)}, lockedIndex);
                return BuildDropDownView(Res(kInternalOn), {Res(kInternalSetByAdmin), Res(kExternalOn), Res(kAllMeetingsOn), Res(kAppOff)},
                                         autoOpenType == 1 ? 0 : autoOpenType == 2 ? 1 : autoOpenType == 3 ? 2
                                                                                  : autoOpenType == 0 ? 3 : 0);
            case 2:
                if (locked) return BuildDropDownView(Res(kExternalLocked), {Res(kExternalLocked), Res(kAllMeetingsOn)}, lockedIndex);
                return BuildDropDownView(Res(kExternalOn), {Res(kExternalSetByAdmin), Res(kInternalOn), Res(kAllMeetingsOn), Res(kAppOff)},
                                         autoOpenType == 2 ? 0 : autoOpenType == 1 ? 1 : autoOpenType == 3 ? 2
                                                                                  : autoOpenType == 0 ? 3 : 0);
            default: break;
        }
    }
    return BuildNormalToggleView();
}

hui::View SettingAppItemToggleView::BuildRow(hui::View trailing, bool dropDownForm) {
    auto title = hui::Text(name).alignment(Layout::Alignment::centred);
    if (dropDownForm) title.padding(0, 0, 8, 0);
    auto leading = hui::HorizontalStack{hui::Image(iconPath).size(32, 32), title}.spacing(11.5f);
    hui::State<std::string> hover = hoverBackground;
    return hui::HorizontalStack{leading, std::move(trailing)}
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(8)
        .onHover([hover](bool inside) mutable {
            hover = inside ? setting_widgets::kHoverBackground : std::string();
        })
        .background(hoverBackground)
        .borderRadius(4)
        .percentWidth(1.f);
}

hui::View SettingAppItemToggleView::BuildNormalToggleView() {
    auto toggle = hui::Toggle(switchOn).toggleSize(hui::Toggle::settingSwitch).enabled(true).alignment(Layout::Alignment::centred).accessibilityName(name);
    return BuildRow(toggle, false);
}

hui::View SettingAppItemToggleView::BuildWebBothView(bool locked) {
    std::string status = locked ? Res(kLockedByAdmin) : (autoOpenType == kAllMeetings ? Res(kSetByAdmin) : Res(kModifiedByUser));
    auto trailing = hui::HorizontalStack{
        hui::Text(status).typography(hui::Text::itemDescription).color(hui::textNeutral).alignment(Layout::Alignment::centred),
        hui::Toggle(switchOn)
            .toggleSize(hui::Toggle::settingSwitch)
            .enabled(true)
            .alignment(Layout::Alignment::centred)
            .accessibilityName(name)
            .accessibilityDescription(status),
    }
                        .spacing(8)
                        .alignment(Layout::Alignment::centred);
    if (locked) trailing.enabled(false);
    return BuildRow(trailing, false);
}

hui::View SettingAppItemToggleView::BuildDropDownView(const std::string& label, std::vector<std::string> entries,
                                                      int selected) {
    selectedIndex.SetWithoutNotify(selected);
    hui::Dropdown dropDown(label);
    for (const auto& entry : entries) dropDown.DoOptionArgs(hui::Text(entry).typography(hui::Text::itemDescription));
    dropDown.select(selectedIndex)
                        .dropdownSize(hui::Dropdown::settingRow)
                        .prop(hui::props::kFullDisplay, true)
                        .width(250.f)
                        .alignment(Layout::Alignment::centred)
                        .accessibilityName(name);
    return BuildRow(dropDown, true);
}

void SettingAppItemToggleView::OnSwitchChanged(bool on) {
    std::string announcement;
    if (!name.empty()) announcement = name + ", " + (on ? Res(kAppChecked) : Res(kAppUnchecked));
    const int type = on ? kAllMeetings : 0;
    auto* model = CMeetingSettingDataModel::GetInstance();
    model->UpdateAppItemChecked(appId, halvo_apps::AutoOpenSettingType(type));
    int counted = 0;
    int apart = 0;
    int total = 0;
    model->GetOpenSelectedHalvoApps(counted, apart, total);
    // Only switching on can exceed the limit; switching off always reaches the
    // host, even while more apps than allowed are on.
    if (!on || counted <= CMeetingSettingDataModel::kMaxAutoOpenApps) {
        SendAutoOpenEvent(appId, type);
        Announce(announcement);
        return;
    }
    // Over the limit: switch back, which runs this handler again with false
    // and tells the host 0, then show the max-reached text.
    switchOn = false;
    model->maxAppsReached = true;
}

void SettingAppItemToggleView::OnSelectionChanged(int index) {
    int type = 0;
    std::string chosen;
    if (webLocked != 0) {
        type = index != 0 ? kAllMeetings : webAutoOpenType;
        chosen = index != 0 ? Res(kAllMeetingsOn) : (webAutoOpenType == 1 ? Res(kInternalLocked) : Res(kExternalLocked));
    } else if (index >= 0 && index <= 3) {
        static constexpr int kInternalTypes[] = {1, 2, 3, 0};
        static constexpr int kExternalTypes[] = {2, 1, 3, 0};
        const bool internal = webAutoOpenType == 1;
        type = internal ? kInternalTypes[index] : kExternalTypes[index];
        static constexpr const char* kInternalTexts[] = {kInternalSetByAdmin, kExternalOn, kAllMeetingsOn, kAppOff};
        static constexpr const char* kExternalTexts[] = {kExternalSetByAdmin, kInternalOn, kAllMeetingsOn, kAppOff};
        chosen = Res(internal ? kInternalTexts[index] : kExternalTexts[index]);
    }
    std::string announcement;
    if (!chosen.empty()) announcement = chosen + ", " + Res(kAppSelected);
    CMeetingSettingDataModel::GetInstance()->UpdateAppItemChecked(appId, halvo_apps::AutoOpenSettingType(type));
    SendAutoOpenEvent(appId, type);
    Announce(announcement);
}

// --- SettingOpenSelectedHalvoAppsView ---------------------------------------

SettingOpenSelectedHalvoAppsView::SettingOpenSelectedHalvoAppsView(hui::Bind<std::vector<hui::any>> appList,
                                                                   hui::State<bool> hasAppsState,
                                                                   hui::State<bool> loadedState,
                                                                   hui::Bind<bool> shown)
    : apps(std::move(appList)),
      hasApps(std::move(hasAppsState)),
      loaded(std::move(loadedState)),
      openAppsShown(std::move(shown)) {}

SettingOpenSelectedHalvoAppsView::~SettingOpenSelectedHalvoAppsView() { apps.SetViewUpdate(nullptr); }

namespace {

// The counts follow the list for as long as the view lives, also when it is
// built again after it has loaded, and also when the model empties it
// quietly. `apps` is the view's own binding, so what is installed on it goes
// with the view.
void FollowAppList(hui::Bind<std::vector<hui::any>>& apps, hui::State<bool>& hasApps, hui::State<bool>& loaded,
                   const CMeetingSettingDataModel* model) {
    apps.SetViewUpdate(nullptr);
    apps.SetViewUpdate([hasAppsState = hasApps, loadedState = loaded](const std::vector<hui::any>& list) mutable {
        hasAppsState = !list.empty();
        loadedState = true;
    });
    const bool listNotEmpty = !apps.Get().empty();
    if (loaded.Get()) {
        hasApps = listNotEmpty;
    } else if (listNotEmpty || model->appsDataReceived.Get()) {
        loaded = true;
        hasApps = listNotEmpty;
    }
}

// The back button and the view's title.
hui::View AppsHeader(hui::Bind<bool> shown, CMeetingPanelViewHelper* helper) {
    hui::State<std::string> manageButtonId = helper->manageAppsButtonId;
    auto backButton = hui::IconButton("_VelumIcon_ArrowLeftSmall")
                          .style(hui::IconButton::pageIcon)
                          .buttonSize(hui::IconButton::pageIconSize)
                          .onClick([shown, manageButtonId]() mutable {
                              shown.Write(false);
                              HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventAppsBack));
                              // The main list is back: focus its apps button.
                              hui::Environment::Instance().FocusToView("meeting.scrollView", manageButtonId.Get());
                          })
                          .accessibilityName(CSettingComponentString::GetInstance()->backText)
                          .idObserver(helper->openAppsBackButtonId);
    return hui::HorizontalStack{
        backButton,
        hui::Text(hResString::LoadResString("LN_Auto_Open_Selected_Halvo_Apps_1044325"))
            .typography(hui::Text::pageTitle),
    }
        .spacing(8)
        .alignItems(Layout::Alignment::centred);
}

hui::View LoadingIndicator() {
    return hui::VerticalStack{hui::Loading().prop(hui::props::kLoadingSize, 1)}
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::centred)
        .percentWidth(1.f)
        .padding(32, 8, 32, 8);
}

hui::View NoAppsText() {
    return hui::Text(hResString::LoadResString("LN_You_Have_No_Added_Apps_1044325"))
        .typography(hui::Text::itemTitle)
        .color(hui::textNeutral)
        .percentWidth(1.f)
        .padding(16, 8, 16, 8);
}

// "Added apps" with the count, or the max-reached text once the limit is hit.
hui::View CountLine(CMeetingSettingDataModel* model) {
    return hui::HorizontalStack{
        hui::Text(hResString::LoadResString("LN_Added_Apps_1044325"))
            .typography(hui::Text::body)
            .color(hui::textStrongerNeutral),
        hui::Conditional(
            model->maxAppsReached,
            hui::Text(hResString::LoadResString("LN_Max_Reached_1044325"))
                .typography(hui::Text::itemDescription)
                .color(hui::textError),
            hui::Text(model->selectedAppsText).typography(hui::Text::itemDescription).color(hui::textNeutral)),
    }
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(8);
}

// One row per app with an id; anything else in the list shows nothing.
hui::View AppList(const hui::Bind<std::vector<hui::any>>& apps) {
    auto rowFactory = [](const hui::any& item) -> hui::View {
        const CMeetingSettingDataModel::AppData app = ReadApp(item);
        if (app.appId.empty()) return hui::View();
        SettingAppItemToggleView row(app);
        row.switchOn = app.autoOpenType == kAllMeetings;
        return hui::View(row);
    };
    return hui::ScrollView(hui::VerticalStack{hui::Loop(hui::TypedListModel<hui::any>(apps), rowFactory)}
                               .percentWidth(1.f)
                               .padding(8, 8, 14, 8))
        .percentWidth(1.f);
}

hui::View MarketplaceLink() {
    return hui::Link(hResString::LoadResString("LN_Add_Apps_From_Marketplace_1044325"))
        .onLinkClicked([](hui::Link::DestType, const std::string&) {
            HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventMarketplace));
        })
        .prop(hui::props::kStandaloneLink, true)
        .padding(16, 8, 8, 8)
        .prop(hui::props::kFixedWidth, false)
        .prop(hui::props::kFixedHeight, true);
}

}  // namespace

hui::View SettingOpenSelectedHalvoAppsView::Build() {
    auto* model = CMeetingSettingDataModel::GetInstance();
    auto* helper = CMeetingPanelViewHelper::GetInstance();

    FollowAppList(apps, hasApps, loaded, model);

    hui::View header = AppsHeader(openAppsShown, helper);
    hui::View loading = LoadingIndicator();
    hui::View noApps = NoAppsText();
    hui::View countLine = CountLine(model);
    hui::View appList = AppList(apps);
    hui::View marketplace = MarketplaceLink();

    auto content = hui::VerticalStack{
        hui::Conditional(loaded, hui::Conditional(hasApps, hui::VerticalStack{countLine, appList, marketplace}, noApps),
                         loading),
    }
                       .padding(8)
                       .border(hui::borderSubtleNeutral)
                       .borderWidth(1)
                       .borderRadius(10)
                       .percentWidth(1.f);

    return hui::VerticalStack{header, content}
        .spacing(12)
        .percentWidth(1.f)
        .background(hui::fillDefault)
        .idObserver(helper->openAppsViewId)
        .padding(16, 16, 16, 40);
}
