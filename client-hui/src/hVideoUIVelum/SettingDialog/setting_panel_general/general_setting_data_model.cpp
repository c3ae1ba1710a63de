/*
 * Loads the general page's settings into observable states and carries changes back to policies,
 * the host and the conference context. initializeState() reads the app context, policies, user
 * profile and conference context, filling editable values mostly through SetWithoutNotify() so
 * that loading does not trigger a write. initializeStateHandler() then attaches the handlers, some
 * of which also refresh dependent rows. The Update methods recompute a section from its source,
 * which lets login, logout and theme changes reuse them. The model also initialises
 * CGeneralPanelViewHelper and tells it whether product versions exist.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h"

#include <vekbase/logging.h>
#include <vekbase/vek_string.h>
#include <vekbiz/app_services.h>
#include <vekbiz/policy.h>

#include "hPTUIVelum/Login/hui_login_mgr.h"
#include "hPTUIVelum/Login/hui_login_tabs_introduction_view.h"
#include "hPTUIVelum/PTMgrHub/pt_mgr_hub.h"
#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_policy_access.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h"

namespace {

constexpr const char kThemeModeKey[] = "com.halvo.client.theme.mode";
constexpr const char kThemeModeDomain[] = "HalvoSDKChat";

// Policies of the general page.
constexpr hpref::hPolicyId kOptionCheckbox22Policy = 22;
constexpr hpref::hPolicyId kCloseLockPolicy = 23;
constexpr hpref::hPolicyId kOutlookPresencePolicy = 25;
constexpr hpref::hPolicyId kDiagnosticsShownPolicy = 38;
constexpr hpref::hPolicyId kHidePhoneAssistantPolicy = 94;
constexpr hpref::hPolicyId kDiagnosticsPolicy = 107;
constexpr hpref::hPolicyId kCloseBehaviourPolicy = 148;
constexpr hpref::hPolicyId kNotesPolicy = 217;
constexpr hpref::hPolicyId kEmojiSkinTonePolicy = 425;
constexpr hpref::hPolicyId kThemeColorPolicy = 634;
constexpr hpref::hPolicyId kClassicHomeTabPolicy = 660;
constexpr hpref::hPolicyId kDarkMeetingsPolicy = 686;

// Settings events the model sends.
constexpr int kEventTheme = 4;
constexpr int kGeneralSkinToneEvent = 8;
constexpr int kEventHostOption9 = 9;
constexpr int kEventMeetingAssistant = 14;
constexpr int kEventPhoneAssistant = 15;
constexpr int kEventHidePhoneAssistant = 16;
constexpr int kEventSidebarContrast = 187;

constexpr int kCloseBehaviourTelemetryEvent = 29;

using setting_policy::QueryBool;
using setting_policy::QueryInt;
using setting_policy::WriteBool;
using setting_policy::WriteInt;

void SendEvent(int event, hui::any value) {
    HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(event), value);
}

// Bits count from 0 at the low end, so Bit(0x2000, 13) is true. The index must stay within 0 to
// 63, because a wider shift of a 64-bit word is undefined.
bool Bit(std::uint64_t word, int bit) { return ((word >> bit) & 1u) != 0; }

// Keeps the first profile of the pair and drops the second. The result is null when the lookup
// fills in none, so callers have to check it before use.
IPTUserProfile* CurrentUserProfile() {
    IPTUserProfile* first = nullptr;
    IPTUserProfile* second = nullptr;
    GetCurrentUserProfilePair(first, second);
    return first;
}

// The policy numbers the accent themes classic, bloom, rose, agave; the theme
// selector classic, bloom, agave, rose. -1 for a value outside 0 to 3.
int ThemeModeOfThemeColor(int color) {
    switch (color) {
        case 0: return 0;
        case 1: return 1;
        case 2: return 3;
        case 3: return 2;
        // Both callers take -1 as a signal to leave themeMode as it is, so the selector keeps its
        // last known theme.
        default: return -1;
    }
}

}  // namespace

CGeneralSettingDataModel* CGeneralSettingDataModel::instance_ = nullptr;

// Creation only applies the constructor's defaults; stored settings arrive when initializeState()
// runs.
CGeneralSettingDataModel* CGeneralSettingDataModel::GetInstance() {
    if (!instance_) instance_ = new CGeneralSettingDataModel();
    return instance_;
}

// Pointers handed out earlier dangle after this call. Repeating it is harmless, since deleting
// null does nothing, and a later GetInstance() starts again from the defaults.
void CGeneralSettingDataModel::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

CGeneralSettingDataModel::CGeneralSettingDataModel() {
    // The boolean options start on; the assistant options start off and hidden.
    for (BoolSettingItemState* item : {&darkThemeForMeetingsItem, &autoUpdateItem, &outlookPresenceItem,
                                       &hostOptionItem9, &diagnosticsItem, &autoCallItem})
        item->value.SetWithoutNotify(true);
    for (BoolSettingItemState* item : {&meetingAssistantItem, &phoneAssistantItem}) {
        item->visible.SetWithoutNotify(false);
        item->enabled.SetWithoutNotify(false);
    }
}

CGeneralSettingDataModel::~CGeneralSettingDataModel() {
    // Tearing the states down must not write anything back.
    appearanceMode.SetUpdate(nullptr);
    themeColor.SetUpdate(nullptr);
    darkThemeForMeetingsItem.value.SetUpdate(nullptr);
    emojiSkinTone.SetUpdate(nullptr);
    optionCheckbox22.status.SetUpdate(nullptr);
    autoUpdateItem.value.SetUpdate(nullptr);
    updateChannelItem.value.SetUpdate(nullptr);
    hostOptionItem9.value.SetUpdate(nullptr);
    closeBehaviourItem.value.SetUpdate(nullptr);
    diagnosticsItem.value.SetUpdate(nullptr);
    diagnosticViewerAllowed.SetUpdate(nullptr);
    meetingAssistantItem.value.SetUpdate(nullptr);
    phoneAssistantItem.value.SetUpdate(nullptr);
    hidePhoneAssistantCheckbox.status.SetUpdate(nullptr);
    autoCallItem.value.SetUpdate(nullptr);
    sidebarColorMode.SetUpdate(nullptr);
    classicHomeTab.SetUpdate(nullptr);
    bravaEnabled.SetUpdate(nullptr);
}

// Order matters in places: the appearance mode must be set before
// UpdateAlwaysUseDarkThemeForMeetings() reads it, and bravaEnabled before UpdateBravaTooltip()
// does.
void CGeneralSettingDataModel::initializeState() {
    // Appearance.
    int mode = kLightMode;
    Vek::IAppContext* context = Vek::GetAppContext();
    // mode starts as light, which therefore stands when there is no app context.
    if (context) context->QueryInt(kThemeModeKey, mode, kThemeModeDomain);
    appearanceMode.SetWithoutNotify(mode);
    themeItemsEnabled.Set(mode != kDarkMode);
    appInDarkMode = mode == kDarkMode;
    // With the colour mode choice hidden, a stored dark mode is shown as light and the theme items
    // stay usable. The override is quiet, so the stored mode is not replaced.
    if (!colorModeVisible.Get()) {
        appearanceMode.SetWithoutNotify(kLightMode);
        themeItemsEnabled.Set(true);
        appInDarkMode = false;
    }
    versionsPageShown.Set(false);

    UpdateThemePanelVisibility();
    UpdateAlwaysUseDarkThemeForMeetings();
    UpdateThemeColor();
    UpdateTopNavigationUI();
    UpdateBravaBarUI();
    UpdateBravaTooltip();
    RefreshEmojiSkinTone();

    // Automatic update.
    autoUpdateConfigured = Vek::CSKTAutoUpdate_Policy::IsAU2Configured() ? 1 : 0;
    UpdateGeneralUpdates();
    UpdateChannels();

    // Close behaviour: a locked close policy forces minimising unless the
    // behaviour itself is enforced.
    bool closeLocked = false;
    bool closeBehaviourLocked = false;
    int closeBehaviour = QueryInt(kCloseBehaviourPolicy, 0, &closeBehaviourLocked);
    QueryBool(kCloseLockPolicy, false, &closeLocked);
    // Example: with policy 23 locked and policy 148 unlocked at 1, the item shows 0. If policy 148
    // is locked too, its 1 stays. The item is disabled in both cases.
    if (closeLocked && !closeBehaviourLocked) closeBehaviour = 0;
    closeBehaviourItem.value.SetWithoutNotify(closeBehaviour);
    closeBehaviourItem.enabled.Set(!closeLocked && !closeBehaviourLocked);

    // Diagnostics: the row follows policy 38.
    diagnosticsItem.visible.Set(QueryBool(kDiagnosticsShownPolicy, false));
    bool diagnosticsLocked = false;
    // The item's current value is passed as the default in place of a constant, so the initial
    // true set by the constructor takes part in the first load.
    const bool diagnostics = QueryBool(kDiagnosticsPolicy, diagnosticsItem.value.Get(), &diagnosticsLocked);
    diagnosticsItem.enabled.Set(!diagnosticsLocked);
    diagnosticsItem.value.SetWithoutNotify(diagnostics);
    // The value above was set quietly, so the handler that normally moves the viewer along with it
    // does not run and the link is made here.
    if (diagnosticViewerAllowed.Get()) diagnosticViewerVisible.Set(diagnosticsItem.value.Get());

    UpdateHalvoAssistant(true);

    // Auto call.
    if (IConfContext* conf = GetConfContext()) {
        const bool available = conf->IsAutoCallAvailable();
        autoCallItem.visible.Set(available);
        // Value and lock are read only when auto call is available; otherwise the row is hidden
        // and keeps its previous value.
        if (available) {
            bool locked = false;
            const bool on = conf->GetAutoCallSetting(&locked);
            autoCallItem.value.SetWithoutNotify(on);
            autoCallItem.enabled.Set(!locked);
        }
    } else {
        autoCallItem.visible.Set(false);
    }

    // Without an app context the load ends here: the classic home tab, the sidebar name and the
    // panel view helper are left uninitialised by this call.
    if (!context) return;
    classicHomeTab.SetWithoutNotify(QueryBool(kClassicHomeTabPolicy, false));
    UpdateSideBarAccName();
    CGeneralPanelViewHelper::GetInstance()->Initialize();
}

void CGeneralSettingDataModel::initializeStateHandler() {
    // The mode was loaded quietly and reached no handler, so it is handed to the theme manager
    // directly. This relies on initializeState() having filled appearanceMode first.
    hui::ThemeMgr::GetInstance()->SetRequestedAppColorMode(appearanceMode.Get());

    appearanceMode.SetUpdate([this](const int& v) {
        hui::ThemeMgr* theme = hui::ThemeMgr::GetInstance();
        // The requested mode is set before Update() and before the host and dependent pages are
        // told, so that they react to the new mode and not the previous one.
        theme->SetRequestedAppColorMode(v);
        theme->Update();
        SendEvent(kEventTheme, v);
        UpdateAlwaysUseDarkThemeForMeetings();
        CAccessibilitySettingDataModel::GetInstance()->OnThemeChanged();
        // The login screen follows the chosen appearance too.
        if (IPTMgrHub* hub = HUIClientMgr::getInstance()->GetPTMgrHub()) {
            if (IHUILoginMgr* login = hub->GetLoginMgr()) {
                if (auto* tabs = dynamic_cast<CLoginTabsIntroductionMgr*>(login->GetLoginTabsIntroductionMgr()))
                    tabs->UpdateThemeMode(v == kDarkMode);
            }
        }
    });
    themeColor.SetUpdate([this](const int& v) {
        // An accent theme the host does not know is neither stored nor shown.
        const int selectorMode = ThemeModeOfThemeColor(v);
        // Returning before the write keeps policy and selector in step. For example, 2 is stored
        // as 2 and selects theme 3, while 4 changes neither.
        if (selectorMode < 0) return;
        WriteInt(kThemeColorPolicy, v);
        themeMode.Set(selectorMode);
    });
    darkThemeForMeetingsItem.value.SetUpdate([](const bool& v) { WriteBool(kDarkMeetingsPolicy, v); });
    emojiSkinTone.SetUpdate([](const int& v) {
        // Skin tones run from 1 to 6; a value such as 0 or 7 is neither stored nor announced to
        // the host.
        if (v < 1 || v > 6) return;
        WriteInt(kEmojiSkinTonePolicy, v);
        HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(kGeneralSkinToneEvent));
    });
    optionCheckbox22.status.SetUpdate(
        [](const hui::Checkbox::Status& s) { WriteBool(kOptionCheckbox22Policy, s == hui::Checkbox::checked); });
    autoUpdateItem.value.SetUpdate([this](const bool& v) {
        Vek::CSKTAutoUpdate_Policy::SetAU2(v, 1, nullptr);
        // The channel choice is offered only while automatic update is on and no specific version
        // is set, so switching updates off hides it at once.
        updateChannelItem.visible.Set(v && !Vek::CSKTAutoUpdate_Policy::IsUpdateSpecificVersion());
    });
    updateChannelItem.value.SetUpdate([this](const int& i) {
        // The list is held in a local for the whole handler because channel below points into one
        // of its elements. An index outside the list, or an element of another type, changes
        // nothing.
        const std::vector<hui::any> channels = updateChannels.Get();
        if (i < 0 || static_cast<std::size_t>(i) >= channels.size()) return;
        const auto* channel = channels[static_cast<std::size_t>(i)].get_if<tagRadioBtnProperty2>();
        if (!channel) return;
        // What gets stored is the id of the chosen radio button, not its index, so the setting
        // does not depend on the order of the list.
        Vek::CSKTAutoUpdate_Policy::SetAU2UpdatingChannel(Vek::CStringT<char>(channel->id.Get()), 1, nullptr);
    });
    hostOptionItem9.value.SetUpdate([](const bool& v) { SendEvent(kEventHostOption9, v); });
    closeBehaviourItem.value.SetUpdate([](const int& v) {
        // Any value other than 0 is reported as exit on close, while the policy receives the
        // number itself.
        TrackSettingTelemetry(kCloseBehaviourTelemetryEvent,
                              Vek::CStringT<char>(v != 0 ? "ExitOnClose" : "MinimizeToNotificationArea"),
                              Vek::CStringT<char>(""));
        WriteInt(kCloseBehaviourPolicy, v);
    });
    diagnosticsItem.value.SetUpdate([this](const bool& v) {
        WriteBool(kDiagnosticsPolicy, v);
        if (diagnosticViewerAllowed.Get()) diagnosticViewerVisible.Set(v);
    });
    diagnosticViewerAllowed.SetUpdate([this](const bool& v) { diagnosticViewerVisible.Set(v); });
    meetingAssistantItem.value.SetUpdate([](const bool& v) { SendEvent(kEventMeetingAssistant, v); });
    phoneAssistantItem.value.SetUpdate([](const bool& v) { SendEvent(kEventPhoneAssistant, v); });
    hidePhoneAssistantCheckbox.status.SetUpdate([](const hui::Checkbox::Status& s) {
        const bool checked = s == hui::Checkbox::checked;
        WriteBool(kHidePhoneAssistantPolicy, checked);
        SendEvent(kEventHidePhoneAssistant, checked);
    });
    autoCallItem.value.SetUpdate([](const bool& v) {
        if (IConfContext* conf = GetConfContext()) conf->SetAutoCallSetting(v);
    });
    sidebarColorMode.SetUpdate([this](const int& m) {
        // The event carries the inverse of the mode: 0 is sent as 1, and any other mode as 0.
        SendEvent(kEventSidebarContrast, m == 0 ? 1 : 0);
        UpdateSideBarAccName();
    });
    classicHomeTab.SetUpdate([](const bool& v) { WriteBool(kClassicHomeTabPolicy, v); });
    bravaEnabled.SetUpdate([this] { UpdateBravaTooltip(); });
}

// The panel needs both flag 251 and a conference context that does not suppress the choice; a
// missing context hides it.
void CGeneralSettingDataModel::UpdateThemePanelVisibility() {
    bool visible = false;
    if (QueryConfContextFlag251()) {
        IConfContext* conf = GetConfContext();
        visible = conf && !conf->IsThemeChoiceSuppressed();
    }
    themePanelVisible.Set(visible);
}

// The switch has no effect to offer when the app is already dark, so it is disabled for dark mode
// and for follow-system mode while hResString reports dark, as well as for a locked policy. The
// value still shows policy 686, and setting it quietly keeps this refresh from writing that
// policy.
void CGeneralSettingDataModel::UpdateAlwaysUseDarkThemeForMeetings() {
    bool locked = false;
    const bool on = QueryBool(kDarkMeetingsPolicy, true, &locked);
    const int mode = appearanceMode.Get();
    const bool disabled = locked || mode == kDarkMode || (mode == kFollowSystemMode && hResString::IsDarkMode());
    darkThemeForMeetingsItem.value.SetWithoutNotify(on);
    darkThemeForMeetingsItem.enabled.SetWithoutNotify(!disabled);
    darkThemeForMeetingsItem.visible.SetWithoutNotify(true);
}

void CGeneralSettingDataModel::UpdateThemeColor() {
    const int color = QueryInt(kThemeColorPolicy, 0);
    themeColor.SetWithoutNotify(color);
    const int selectorMode = ThemeModeOfThemeColor(color);
    // An unknown stored colour such as 9 stays in themeColor but does not move the selector.
    if (selectorMode >= 0) themeMode.Set(selectorMode);
}

void CGeneralSettingDataModel::UpdateTopNavigationUI() { navigationBarVisible.Set(QueryConfContextFlag251()); }

void CGeneralSettingDataModel::UpdateBravaBarUI() {
    IConfContext* conf = GetConfContext();
    bravaVisible.Set(conf && conf->IsBravaSectionAvailable());
    // A context that declares the section always usable overrides the notes checks below,
    // including a locked policy 217.
    if (conf && conf->IsBravaAlwaysUsable()) {
        bravaEnabled.Set(true);
        return;
    }
    bool notesLocked = false;
    QueryBool(kNotesPolicy, false, &notesLocked);
    // All four conditions must hold. Only the lock of policy 217 counts here, since its value is
    // discarded: an unlocked policy that is off does not disable the section.
    bravaEnabled.Set(IsNonMeetingNotesEnabled() && !IsNotesApiFlag9Set() && !notesLocked && !QueryNotesGate());
}

void CGeneralSettingDataModel::UpdateBravaTooltip() {
    // The tooltip explains the locked state, so it is emptied as soon as the section is enabled.
    bravaLockedTooltip.Set(bravaEnabled.Get() ? std::string() : hResString::LoadResString("LN_BVA_Setting_Locked_1082856"));
}

void CGeneralSettingDataModel::UpdateSideBarAccName() {
    sidebarAccessibilityName.Set(hResString::LoadResString("LN_HUIST_Team_Chat_sidebar_973313"));
}

// Fills the assistant section from the option words of the user profile. Without a profile it
// returns with the states untouched, so hiding the section at logout is left to OnPTLogout(). Pass
// false for refreshPhone to keep the phone row's current value and lock.
void CGeneralSettingDataModel::UpdateHalvoAssistant(bool refreshPhone) {
    IPTUserProfile* profile = CurrentUserProfile();
    if (!profile) return;
    const std::uint64_t a = profile->QueryUserOptionsA();
    const std::uint64_t b = profile->QueryUserOptionsB();
    const std::uint64_t c = profile->QueryUserOptionsC();
    const bool showPhone = phoneAssistantItem.visible.Get();

    // Hides the section when bit 52 of a is set, bit 53 of a and bit 33 of b are clear, and the
    // phone row is not visible. This comes before the general test because bits 13 and 43 could
    // otherwise still show it.
    if (!Bit(b, 33) && !Bit(a, 53) && Bit(a, 52) && !showPhone) {
        HUI_LOG(logging::LOG_INFO) << "Hiden halvo assistant. is web lock phone:" << false << ", is modified:"
                                   << false << ", is show phone power user:" << false << " ";
        assistantVisible.Set(false);
        return;
    }
    // Bit 13 is required in any case. With bits 13 and 43 set the section shows; with bit 43 alone
    // it does not; with bit 13 alone it depends on the phone row being visible.
    const bool show = (Bit(a, 43) || showPhone) && Bit(a, 13);
    assistantVisible.Set(show);
    if (!show) return;

    meetingAssistantItem.visible.Set(Bit(a, 43));
    meetingAssistantItem.value.SetWithoutNotify(Bit(a, 50));
    // Bit 50 gives the value and bit 51 its lock; the phone row pairs bits 52 and 53 in the same
    // way.
    meetingAssistantItem.enabled.Set(!Bit(a, 51));
    if (refreshPhone) {
        phoneAssistantItem.value.SetWithoutNotify(Bit(a, 52));
        phoneAssistantItem.enabled.Set(!Bit(a, 53));
    }
    // Bit 53 locks this checkbox as well, and does so even when refreshPhone is false.
    hidePhoneAssistantCheckbox.enabled.Set(!Bit(a, 53));
    // Read from the profile: quiet, so that reading neither writes policy 94
    // nor tells the host.
    hidePhoneAssistantCheckbox.status.SetWithoutNotify(Bit(c, 10) ? hui::Checkbox::checked
                                                                  : hui::Checkbox::unchecked);
}

void CGeneralSettingDataModel::UpdateHalvoPresenceWithOutlook() {
    IPTUserProfile* profile = CurrentUserProfile();
    if (!profile) return;
    const std::uint64_t options = profile->QueryOutlookOptions();
    const std::uint64_t flags = profile->QueryOutlookFlags();
    // With this flag set the profile alone decides: the row shows its bit 52, cannot be changed,
    // and policy 25 is not consulted.
    if (Bit(flags, 25)) {
        outlookPresenceItem.value.SetWithoutNotify(Bit(options, 52));
        outlookPresenceItem.enabled.Set(false);
        return;
    }
    // 0 off, 1 on, 2 follow the profile: read as a number so that 2 survives.
    bool locked = false;
    const int policy = QueryInt(kOutlookPresencePolicy, 0, &locked);
    // Policy 2 with bit 52 clear shows off and with it set shows on; policy 1 shows on whatever
    // the profile says.
    outlookPresenceItem.value.SetWithoutNotify(policy == 2 ? Bit(options, 52) : policy != 0);
    outlookPresenceItem.enabled.Set(!locked);
}

// Only the shown value is cleared. The quiet set leaves policy 25 and the row's enabled state as
// they are.
void CGeneralSettingDataModel::ResetIntegrationHalvoWithOutlook() { outlookPresenceItem.value.SetWithoutNotify(false); }

void CGeneralSettingDataModel::RefreshEmojiSkinTone() { emojiSkinTone.SetWithoutNotify(QueryInt(kEmojiSkinTonePolicy, 1)); }

void CGeneralSettingDataModel::UpdateAppsItemShowState(halvo_apps::HappEnableState state) {
    (void)state;  // the apps section is not offered in this client
    halvoAppsVisible.Set(false);
}

void CGeneralSettingDataModel::SetAppInDarkMode(bool dark) {
    if (dark == appInDarkMode) return;
    appInDarkMode = dark;
    // The recomputation uses appearanceMode and hResString::IsDarkMode(), not the argument, so
    // hResString must already report the new mode when this is called.
    UpdateAlwaysUseDarkThemeForMeetings();
}

// Refreshes the sections that depend on the account. The profile has to be in place before the
// call, or the assistant section keeps its former state.
void CGeneralSettingDataModel::OnPTLogin() {
    UpdateHalvoAssistant(true);
    CRoomsSettingDataModel::GetInstance()->UpdateHalvoRoomSettings();
    UpdateThemePanelVisibility();
    UpdateThemeColor();
    UpdateTopNavigationUI();
    UpdateBravaBarUI();
}

void CGeneralSettingDataModel::OnPTLogout() {
    // Set directly because UpdateHalvoAssistant() does nothing once the profile is gone and would
    // leave the section showing.
    assistantVisible.Set(false);
    CRoomsSettingDataModel::GetInstance()->UpdateHalvoRoomSettings();
    UpdateThemePanelVisibility();
    UpdateTopNavigationUI();
    UpdateBravaBarUI();
}

// Replaces the whole list rather than adding to it. An empty vector clears the list and also
// reports to the view helper that no versions are available.
void CGeneralSettingDataModel::SetHalvoSuiteVersions(const std::vector<AppVersionItem>& items) {
    std::vector<hui::any> list;
    list.reserve(items.size());
    for (const AppVersionItem& item : items) list.emplace_back(item);
    halvoSuiteVersions.Set(list);
    CGeneralPanelViewHelper::GetInstance()->versionsAvailable.Set(!items.empty());
}

// Joins the entries as "name: version", one per line: A 1.0 and B 2.0 give "A: 1.0", a line break,
// then "B: 2.0". An empty list gives an empty string.
std::string CGeneralSettingDataModel::GetHalvoSuiteVersionsText() const {
    std::string text;
    bool first = true;
    for (const hui::any& element : halvoSuiteVersions.Get()) {
        const auto* item = element.get_if<AppVersionItem>();
        if (!item) continue;
        // The break goes before an entry and only after one has been written, so skipped elements
        // leave no blank lines and the text has no trailing break.
        if (!first) text += "\n";
        text += item->name + ": " + item->version;
        first = false;
    }
    return text;
}
