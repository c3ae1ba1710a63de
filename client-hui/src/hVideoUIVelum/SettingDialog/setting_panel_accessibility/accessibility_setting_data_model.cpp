/*
 * Moves the accessibility options between reactive states and their stores: policies, the
 * application context, the share option API and the chat settings store. initializeState() reads
 * the stores quietly, and initializeStateHandler() installs the functions that write a changed
 * state back. The caption preview colours are derived from the preset index, which comes from a
 * stored policy, a user's choice or the current theme. The font list has to be filled before the
 * font type is read, because the stored font name is turned into an index into that list.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h"

#include <cmath>
#include <cstdio>

#include <vekbiz/app_services.h>
#include <vekbiz/policy.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {

constexpr hpref::hPolicyId kFontTypePolicy = 129;
constexpr hpref::hPolicyId kPositionPolicy = 131;
constexpr hpref::hPolicyId kPresetPolicy = 132;
constexpr hpref::hPolicyId kThemeIndexPolicy = 634;
constexpr hpref::hPolicyId kFollowThemePolicy = 642;
constexpr hpref::hPolicyId kDarkMeetingsPolicy = 686;
// While this policy is set, OnThemeChanged() passes over the accent theme's own preset and takes 0
// or 1.
constexpr hpref::hPolicyId kDefaultPresetPolicy = 691;
constexpr hpref::hPolicyId kAlertMaskPolicy = 847;
constexpr const char kDomain[] = "HalvoSDKChat";
constexpr const char kAlwaysShowKey[] = "kHalvoClosedCaptionAlwaysShowCaptions";
constexpr const char kFontSizeKey[] = "HalvoClosedCaptionFontSize";
constexpr const char kChatUiKey[] = "chat_ui_settings";
constexpr int kDefaultFontSize = 16;
// The state holds an index into this table. The literal 6 in initiateChatDisplaySize() and in the
// display size handler is its length, and the fallback index 1 there means 100 percent, so change
// them together.
constexpr int kSizePercents[] = {80, 100, 120, 150, 180, 200};

// The value and the lock start as 0 and false, so a query that leaves them untouched reads as off
// and unlocked. Pass locked only where the lock has to disable a control.
bool PolicyBool(hpref::hPolicyId id, bool* locked = nullptr) {
    int value = 0;
    bool lock = false;
    Vek::QueryBooleanPolicyValueFromMemory(id, value, &lock, nullptr, nullptr);
    if (locked) *locked = lock;
    return value != 0;
}

int PolicyInt(hpref::hPolicyId id, bool* locked = nullptr) {
    int value = 0;
    bool lock = false;
    Vek::QueryInt32PolicyValueFromMemory(id, value, &lock, nullptr, nullptr);
    if (locked) *locked = lock;
    return value;
}

std::string PolicyString(hpref::hPolicyId id, bool* locked = nullptr) {
    Vek::CStringT<char> value;
    bool lock = false;
    Vek::QueryStringPolicyValueFromMemory(id, value, &lock, nullptr, nullptr);
    if (locked) *locked = lock;
    return value.str();
}

// Presets are 0..7; anything else (negative too) reads as preset 0.
int ValidPreset(int preset) { return preset >= 0 && preset < CAccessibilitySettingDataModel::kPresetCount ? preset : 0; }

// Each step may yield null, so callers have to test the result before they use the store.
IPTChatUISettingsStore* ChatUiStore() {
    IKTPTAppAPI* app = GetPTAppAPI();
    IPTChatUIAPI* chat = app ? app->GetChatUIAPI() : nullptr;
    return chat ? chat->GetSettingsStore() : nullptr;
}

void Notify(int event, hui::any value, hui::any extra = hui::any()) {
    HUIClientSettingEventParam param;
    param.event = HUINewSettingEvent(event);
    param.value = std::move(value);
    param.extra = std::move(extra);
    HUIClientMgr::NotifyEvent(param);
}

}  // namespace

// Accepts only an optional minus sign followed by digits; a lone "-", a plus sign or a space gives
// 0. Negative texts wrap to their two's complement bits, so "-1" sets all 64 bits.
std::uint64_t ParseReaderAlertMask(const std::string& text) {
    if (text.empty()) return CAccessibilitySettingDataModel::kAllAlertsOn;
    // The whole text as a signed 64-bit decimal: a 32-bit step would drop the
    // upper bits the stored mask carries.
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return 0;
    unsigned long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return 0;
        const unsigned digit = static_cast<unsigned>(c - '0');
        // Tests before multiplying, so the magnitude can't pass 2^63. That limit itself is let
        // through because "-9223372036854775808" is a valid signed value; the check after the loop
        // refuses it without the minus sign.
        if (magnitude > (0x8000000000000000ull - digit) / 10) return 0;  // beyond 64 bits
        magnitude = magnitude * 10 + digit;
    }
    const bool negative = text[0] == '-';
    if (!negative && magnitude > 0x7FFFFFFFFFFFFFFFull) return 0;
    return negative ? static_cast<std::uint64_t>(0) - magnitude : magnitude;
}

CAccessibilitySettingDataModel* CAccessibilitySettingDataModel::_instance = nullptr;

// Only constructs the object. The states hold their defaults and write nothing until
// initializeState() and initializeStateHandler() have been called, which also holds for the
// instance made after a release.
CAccessibilitySettingDataModel* CAccessibilitySettingDataModel::GetInstance() {
    if (!_instance) _instance = new CAccessibilitySettingDataModel();
    return _instance;
}

void CAccessibilitySettingDataModel::ReleaseInstance() {
    delete _instance;
    _instance = nullptr;
}

// Removes every function that initializeStateHandler() installed, several of which capture this,
// while the states still exist. A handler added there needs its reset here.
CAccessibilitySettingDataModel::~CAccessibilitySettingDataModel() {
    captionColorIndex.SetViewUpdate(nullptr);
    captionColorIndex.SetUpdate(nullptr);
    chatDisplaySizeIndex.SetUpdate(nullptr);
    autoDim.SetUpdate(nullptr);
    captionFontSize.SetUpdate(nullptr);
    alwaysShowCaptions.SetUpdate(nullptr);
    for (const ReaderAlert& a : ReaderAlerts()) a.state->SetUpdate(nullptr);
    captionFontType.value.SetUpdate(nullptr);
    captionPosition.value.SetUpdate(nullptr);
    disableGifAnimation.value.SetUpdate(nullptr);
}

// The entries point into this object, so they must not outlive it. Reading, writing and teardown
// all walk this table, so a new alert needs just a state and a row with an unused bit. The last
// two rows are not in bit order: 0x10000 stands before 0x8000.
std::vector<CAccessibilitySettingDataModel::ReaderAlert> CAccessibilitySettingDataModel::ReaderAlerts() {
    return {
        {&alertChatReceived, 0x1, "LN_AXIMChatReceived_19946"},
        {&alertParticipantJoinLeave, 0x2, "LN_AXParticipantJL_19946"},
        {&alertWaitingRoomJoinLeave, 0x4, "LN_AXParticipantJLWaitingRoom_19946"},
        {&alertAudioMutedByHost, 0x8, "LN_AXAudioMutedByHost_19946"},
        {&alertVideoStoppedByHost, 0x10, "LN_AXVideoStoppedByHost_19946"},
        {&alertScreenSharingStartedStopped, 0x20, "LN_AXScreenSharingStartedStopped_19946"},
        {&alertRecordingPermission, 0x40, "LN_AXRecordingPermissionGrantedRevoked_19946"},
        {&alertPublicChatReceived, 0x80, "LN_AXPublicInMeetingChatReceived_19946"},
        {&alertPrivateChatReceived, 0x100, "LN_AXPrivateInMeetingChatReceived_19946"},
        {&alertFileUpload, 0x200, "LN_AXInMeetingFileUpload_19946"},
        {&alertCaptionsAvailable, 0x400, "LN_AXClosedCaptioningAvailable_19946"},
        {&alertCaptionPrivilege, 0x800, "LN_AXClosedCaptioningPrivilegeGrantedRevoked_19946"},
        {&alertHostPrivilege, 0x1000, "LN_AXHostPrivilegeGrantedRevoked_19946"},
        {&alertCohostPrivilege, 0x2000, "LN_AXCohostPrivilegeGrantedRevoked_19946"},
        {&alertRemoteControlPermission, 0x4000, "LN_AXRemoteControlPermissionGrantedRevoked_19946"},
        {&alertRaisedLoweredHand, 0x10000, "LN_AXParticipantRaisedLoweredHand_19946"},
        {&alertLiveStreamStartedStopped, 0x8000, "LN_Live_Stream_Started_Stopped_31850"},
    };
}

// Reading ------------------------------------------------------------------------

void CAccessibilitySettingDataModel::initializeState() {
    IShareOptionAPI* share = GetActiveShareOptionAPI();
    autoDim.SetWithoutNotify(share && share->GetAutoDimOption(0) != 0);
    UpdateCaptionFontSize();
    int always = 0;
    Vek::IAppContext* context = Vek::GetAppContext();
    if (context && context->QueryInt(kAlwaysShowKey, always, kDomain)) alwaysShowCaptions.SetWithoutNotify(always != 0);
    else alwaysShowCaptions.SetWithoutNotify(false);
    InitializeReaderAlertValue();
    bool locked = false;
    captionPosition.value.SetWithoutNotify(PolicyInt(kPositionPolicy, &locked));
    captionPosition.enabled.Set(!locked);
    UpdateFontType();
    // Runs before the preset policy is read below, because it may store a new preset there.
    OnThemeChanged();
    const int preset = ValidPreset(PolicyInt(kPresetPolicy));
    captionColorIndex.SetWithoutNotify(preset);
    // Called directly so that the colours are set even when the view update of captionColorIndex
    // is not installed yet.
    InitCaptionColor(preset);
    IKTPTAppAPI* app = GetPTAppAPI();
    const bool offered = app && app->IsGifAnimationOptionAvailable() != 0;
    disableGifAnimation.visible.Set(offered);
    std::int64_t stored = 1;
    IPTChatUISettingsStore* store = ChatUiStore();
    // Only bit 0 of the stored number drives this switch. If the option is not offered or the read
    // fails, the state keeps the value it had.
    if (offered && store && store->ReadInt64(kChatUiKey, stored)) disableGifAnimation.value.SetWithoutNotify((stored & 1) != 0);
}

void CAccessibilitySettingDataModel::InitializeReaderAlertValue() {
    // An empty stored text turns every switch on, while a malformed one turns them all off.
    const std::uint64_t mask = ParseReaderAlertMask(PolicyString(kAlertMaskPolicy));
    for (const ReaderAlert& a : ReaderAlerts()) a.state->SetWithoutNotify((mask & a.bit) != 0);
}

void CAccessibilitySettingDataModel::UpdateCaptionFontSize() {
    int size = kDefaultFontSize;
    Vek::IAppContext* context = Vek::GetAppContext();
    // Sets the default again on failure, so whatever a failed query left in size is not used.
    if (!context || !context->QueryInt(kFontSizeKey, size, kDomain)) size = kDefaultFontSize;
    captionFontSize.SetWithoutNotify(static_cast<float>(size));
}

void CAccessibilitySettingDataModel::UpdateFontType() {
    bool locked = false;
    // A name that is not in the list selects index 0. With the fonts A and B, a stored "B" gives 1
    // and a stored "C" gives 0, so A is shown while the policy still holds "C".
    const int index = GetFontIndex(PolicyString(kFontTypePolicy, &locked));
    captionFontType.value.SetWithoutNotify(index);
    captionFontType.enabled.Set(!locked);
    std::string name;
    GetFontType(index, name);
    captionFontName.Set(name);
}

// Leaves name untouched when the index is out of range, so callers pass an empty string and get it
// back empty.
void CAccessibilitySettingDataModel::GetFontType(int index, std::string& name) const {
    if (index >= 0 && static_cast<std::size_t>(index) < fontTypeList.size()) name = fontTypeList[index];
}

int CAccessibilitySettingDataModel::GetFontIndex(const std::string& name) const {
    if (name.empty()) return 0;
    for (std::size_t i = 0; i < fontTypeList.size(); ++i)
        if (fontTypeList[i] == name) return static_cast<int>(i);
    return 0;
}

std::uint32_t CAccessibilitySettingDataModel::GetCaptionBackgroundColor(int preset) const {
    return captionBackgroundColors[ValidPreset(preset)];
}

// Odd presets have light backgrounds and take dark text; even ones take light text. Preset 3 gives
// text #000000FF on #D5FFFDFF. An out-of-range preset gets light text, which matches the
// background of preset 0 that GetCaptionBackgroundColor() falls back to.
void CAccessibilitySettingDataModel::InitCaptionColor(int preset) {
    const bool darkText = preset >= 0 && preset < kPresetCount && preset % 2 == 1;
    captionTextColor.Set(darkText ? "#000000FF" : "#FFFFFFFF");
    captionTranslationColor.Set(darkText ? "#8F7000FF" : "#FFDC64FF");
    char text[16];
    // The padding to eight digits keeps a leading zero: preset 2 becomes "#0F3433FF", not
    // "#F3433FF".
    std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned>(GetCaptionBackgroundColor(preset)));
    captionBackgroundColor.Set(text);
}

// Sets the index quietly and stores the preset itself, because the update function of
// captionColorIndex would also switch off the follow policy and end the following. In light mode,
// theme 1 gives preset 4, whose background is #0D2151FF.
void CAccessibilitySettingDataModel::OnThemeChanged() {
    if (!PolicyBool(kFollowThemePolicy)) return;
    const bool dark = hResString::IsDarkMode();
    // Dark mode ignores the accent theme and counts as theme 0, which then yields preset 0.
    const int theme = dark ? 0 : PolicyInt(kThemeIndexPolicy);
    const bool darkMeetings = PolicyBool(kDarkMeetingsPolicy);
    switch (theme) {
        case 0: captionColorIndex.SetWithoutNotify(darkMeetings || dark ? 0 : 1); break;
        case 1: captionColorIndex.SetWithoutNotify(4); break;
        case 2: captionColorIndex.SetWithoutNotify(6); break;
        case 3: captionColorIndex.SetWithoutNotify(2); break;
        default: break;
    }
    // Has to come after the switch, since it overrides the preset chosen there.
    if (PolicyBool(kDefaultPresetPolicy)) captionColorIndex.SetWithoutNotify(dark || darkMeetings ? 0 : 1);
    InitCaptionColor(captionColorIndex.Get());
    Vek::UpdateUserSettingAsInt32(kPresetPolicy, captionColorIndex.Get(), 1, nullptr);
}

// A percentage that is not in the table selects index 1: 150 gives 3, but 110 gives 1.
void CAccessibilitySettingDataModel::initiateChatDisplaySize(int percent) {
    int index = 1;
    for (int i = 0; i < 6; ++i)
        if (kSizePercents[i] == percent) index = i;
    chatDisplaySizeIndex.SetWithoutNotify(index);
}

void CAccessibilitySettingDataModel::UpdateCaptionTheme() {
    // Sets no colours itself; the preview follows only once initializeStateHandler() has installed
    // the view update.
    captionColorIndex.SetWithoutNotify(ValidPreset(PolicyInt(kPresetPolicy)));
}

// Writing ------------------------------------------------------------------------

void CAccessibilitySettingDataModel::UpdateReaderAlertMask(std::uint64_t bit, bool on) {
    // Starts from the stored text rather than from the switches, so bits that belong to no switch
    // survive. From an empty text, switching off bit 0x1 stores 9223372036854775806.
    std::uint64_t mask = ParseReaderAlertMask(PolicyString(kAlertMaskPolicy));
    mask = on ? (mask | bit) : (mask & ~bit);
    Vek::UpdateUserSettingAsString(kAlertMaskPolicy,
                                   Vek::CStringT<char>(std::to_string(static_cast<std::int64_t>(mask))), 1, nullptr);
}

void CAccessibilitySettingDataModel::InitializeReaderAlertNotify() {
    for (const ReaderAlert& a : ReaderAlerts()) {
        // Copied and captured by value because the table is a temporary that is gone when the loop
        // ends, while the handler lives on.
        const std::uint64_t bit = a.bit;
        a.state->SetUpdate([this, bit](const bool& on) { UpdateReaderAlertMask(bit, on); });
    }
}

void CAccessibilitySettingDataModel::initializeStateHandler() {
    // The preview's colours follow every change of the preset, the host's
    // quiet reads (UpdateCaptionTheme) too; the write-back only stores it.
    captionColorIndex.SetViewUpdate([this](const int& preset) { InitCaptionColor(preset); });
    // A chosen preset also clears the follow policy; otherwise the next OnThemeChanged() would
    // replace the choice with the theme's preset.
    captionColorIndex.SetUpdate([](const int& preset) {
        Vek::UpdateUserSettingAsInt32(kPresetPolicy, preset, 1, nullptr);
        Vek::UpdateUserSettingAsBoolean(kFollowThemePolicy, 0, 1, nullptr);
    });
    chatDisplaySizeIndex.SetUpdate([](const int& index) {
        // The event carries both the index and its percentage, with 100 for an index outside the
        // table.
        const int percent = index >= 0 && index < 6 ? kSizePercents[index] : 100;
        Notify(149, hui::any(index), hui::any(percent));
    });
    autoDim.SetUpdate([](const bool& on) {
        if (IShareOptionAPI* share = GetActiveShareOptionAPI()) share->SetAutoDimOption(on);
        Notify(150, hui::any(on));
    });
    captionFontSize.SetUpdate([](const float& value) {
        // Rounds the slider's float to the nearest whole size: 17.6 is stored as 18 and 16.4 as
        // 16.
        const int size = static_cast<int>(std::floor(value + 0.5f));
        if (Vek::IAppContext* context = Vek::GetAppContext()) context->SetInt(kFontSizeKey, size, kDomain);
        Notify(151, hui::any(size));
    });
    alwaysShowCaptions.SetUpdate([](const bool& on) {
        // Kept as an integer 0/1: the application context stores integers and texts.
        if (Vek::IAppContext* context = Vek::GetAppContext()) context->SetInt(kAlwaysShowKey, on ? 1 : 0, kDomain);
        Notify(164, hui::any(on));
    });
    InitializeReaderAlertNotify();
    captionFontType.value.SetUpdate([this](const int& index) {
        std::string name;
        GetFontType(index, name);
        captionFontName.Set(name);
        // An index outside the list stores an empty name, which GetFontIndex() reads back as 0.
        Vek::UpdateUserSettingAsString(kFontTypePolicy, Vek::CStringT<char>(name), 1, nullptr);
    });
    captionPosition.value.SetUpdate(
        [](const int& position) { Vek::UpdateUserSettingAsInt32(kPositionPolicy, position, 1, nullptr); });
    disableGifAnimation.value.SetUpdate([](const bool& on) {
        if (IPTChatUISettingsStore* store = ChatUiStore()) store->WriteBool(kChatUiKey, 1, on);
    });
}
