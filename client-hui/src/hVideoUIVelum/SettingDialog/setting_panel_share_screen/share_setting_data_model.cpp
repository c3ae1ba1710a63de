/*
 * Holds the state behind both share-screen pages and carries it between the controls and two
 * stores: policies, reached through setting_policy, and the host's share options. initializeState
 * loads values with SetWithoutNotify, so that loading is not taken for a user's change.
 * initializeStateHandler installs the update functions that write a change back to the store it
 * came from. The host interfaces may be null: reads then mostly fall back to off or the first
 * choice, and writes are dropped. Several items hold list positions, which are converted on the
 * way in and out.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_data_model.h"

#include <host/conf_app.h>
#include <vekbase/logging.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_share_screen/share_setting_mappings.h"
#include "hVideoUIVelum/SettingDialog/setting_policy_access.h"

namespace {

// The ids select the stored policy, so the same constant must be used for reading a setting and
// for writing it. Two of them concern the window size, which is why that item looks at two locks.
constexpr hpref::hPolicyId kWindowSizeFullScreen = 209;
constexpr hpref::hPolicyId kWindowSizeCompanion = 379;
constexpr hpref::hPolicyId kScaleToFit = 210;
constexpr hpref::hPolicyId kSideBySide = 366;
constexpr hpref::hPolicyId kShareButtonDesktopOnly = 227;
constexpr hpref::hPolicyId kSystemPicker = 395;
constexpr hpref::hPolicyId kOptimizeVideoClip = 351;
constexpr hpref::hPolicyId kVideoQuality = 352;

// Policy 352's quality enumeration.
constexpr int kQuality1080p30 = 0;
constexpr int kQuality720p30 = 1;
constexpr int kQuality1080p60 = 2;
constexpr int kQuality720p60 = 3;
constexpr int kQuality4K30 = 4;
// This is also the upper bound of the range check in UpdateOptimizeVideoclip. A quality with a
// higher number would be treated as unknown until that check is raised.
constexpr int kQuality4K60 = 5;

constexpr const char kLogSource[] = "client-hui/src/hVideoUIVelum/SettingDialog/setting_panel_share_screen";
constexpr int kLogLine = 1374;

// True for the three 60 fps qualities, the ones that bring up the warning under the drop-down.
bool IsHighFrameRate(int quality) {
    return quality == kQuality1080p60 || quality == kQuality720p60 || quality == kQuality4K60;
}

// Each step of the chain may yield null, and the result is then null too. The caller treats that
// as no capability, so high frame rates and 4K are not offered.
IShareCapabilityAPI* ShareCapability() {
    IShareSettingAPI* share = GetShareSettingAPI();
    IShareCapabilityHolder* holder = share ? share->GetCapabilityHolder() : nullptr;
    return holder ? holder->GetCapabilityAPI() : nullptr;
}

}  // namespace

CSettingShareDataModel* CSettingShareDataModel::_instance = nullptr;

// Creates the model on first use. Creation is not synchronised, so calls are expected to come from
// one thread.
CSettingShareDataModel* CSettingShareDataModel::GetInstance() {
    if (!_instance) _instance = new CSettingShareDataModel();
    return _instance;
}

// Pointers obtained earlier from GetInstance are invalid after this, and the next GetInstance
// creates a fresh model. Calling it with no instance is harmless, as deleting null does nothing.
void CSettingShareDataModel::ReleaseInstance() {
    delete _instance;
    _instance = nullptr;
}

// Clears each update function that initializeStateHandler installs. Several of them capture this,
// so an item added there needs its line here as well.
CSettingShareDataModel::~CSettingShareDataModel() {
    // Nothing may be written back while the states are torn down.
    _windowSizeItem.value.SetUpdate(nullptr);
    _scaleToFitItem.value.SetUpdate(nullptr);
    _sideBySideItem.value.SetUpdate(nullptr);
    _windowsSharedItem.value.SetUpdate(nullptr);
    _greenBorderItem.value.SetUpdate(nullptr);
    _sharingToolbarItem.status.SetUpdate(nullptr);
    _showOwnWindowsItem.value.SetUpdate(nullptr);
    _shareButtonMeetingItem.value.SetUpdate(nullptr);
    _shareButtonRoomsItem.value.SetUpdate(nullptr);
    _captureModeItem.value.SetUpdate(nullptr);
    _selectedAppOnlyItem.value.SetUpdate(nullptr);
    _systemPickerItem.value.SetUpdate(nullptr);
    _useTcpItem.value.SetUpdate(nullptr);
    _optimizeVideoClipItem.value.SetUpdate(nullptr);
    _videoQualityItem.value.SetUpdate(nullptr);
    _limitFpsItem.value.SetUpdate(nullptr);
    _fpsItem.value.SetUpdate(nullptr);
    _videoShareHWAccelItem.value.SetUpdate(nullptr);
}

// May return null, so callers test the result before each use.
IShareOptionAPI* CSettingShareDataModel::GetShareConfigIt() { return GetShareOptionAPI(); }

// Loads each item's value and, where there is a lock, disables the control. The lock is an output
// of the same call that reads the value, so the read must come before the line that sets enabled.
void CSettingShareDataModel::initializeState() {
    // Window size: policy 379's lock disables the choice as well.
    bool fullScreenLocked = false;
    bool companionLocked = false;
    const bool fullScreen = setting_policy::QueryBool(kWindowSizeFullScreen, true, &fullScreenLocked);
    // Only the lock is wanted from this call; the value is ignored. With 209 unlocked and true but
    // 379 locked, the choice shows full screen and is disabled.
    setting_policy::QueryBool(kWindowSizeCompanion, false, &companionLocked);
    _windowSizeItem.enabled.Set(!fullScreenLocked && !companionLocked);
    _windowSizeItem.value.SetWithoutNotify(fullScreen ? 1 : 0);

    bool locked = false;
    _scaleToFitItem.value.SetWithoutNotify(setting_policy::QueryBool(kScaleToFit, true, &locked));
    _scaleToFitItem.enabled.Set(!locked);

    UpdateSideBySideControls();

    IShareOptionAPI* config = GetShareConfigIt();
    // Without the host's options, the windows-shared item keeps the value and enabled state it
    // had.
    if (config) {
        locked = false;
        const int mode = config->GetWindowsSharedMode(&locked);
        // A mode with no matching position leaves the selection as it was, though the lock below
        // is still applied.
        if (auto index = share_settings::IndexOfWindowsSharedMode(mode)) _windowsSharedItem.value.SetWithoutNotify(*index);
        _windowsSharedItem.enabled.Set(!locked);
    }

    // The flag is cleared before each read. When config is null the getter is skipped, and a lock
    // left over from the previous setting would otherwise disable this one.
    locked = false;
    _greenBorderItem.value.SetWithoutNotify(config && config->GetShowGreenBorder(&locked));
    _greenBorderItem.enabled.Set(!locked);

    UpdateShareFilterOption();

    locked = false;
    const bool toolbar = config && config->GetIncludeSharingToolbar(&locked);
    // The checkbox works with a status and not a bool, so the value is translated here and back
    // again in its update function.
    _sharingToolbarItem.status.SetWithoutNotify(toolbar ? hui::Checkbox::checked : hui::Checkbox::unchecked);
    _sharingToolbarItem.enabled.Set(!locked);

    // Policy 227 keeps the share button on previewing content, whatever the host holds.
    if (setting_policy::QueryBool(kShareButtonDesktopOnly, false)) {
        _shareButtonMeetingItem.enabled.Set(false);
        _shareButtonMeetingItem.value.SetWithoutNotify(0);
        _shareButtonRoomsItem.enabled.Set(false);
        _shareButtonRoomsItem.value.SetWithoutNotify(0);
    } else {
        locked = false;
        // The condition covers the whole test, so a missing config gives 0 and a non-zero answer
        // gives 1, the two values the radio row knows.
        _shareButtonMeetingItem.value.SetWithoutNotify(config && config->GetShareButtonBehaviorMeeting(&locked) ? 1 : 0);
        _shareButtonMeetingItem.enabled.Set(!locked);
        locked = false;
        _shareButtonRoomsItem.value.SetWithoutNotify(config && config->GetShareButtonBehaviorRooms(&locked) ? 1 : 0);
        _shareButtonRoomsItem.enabled.Set(!locked);
    }

    locked = false;
    // Without config the position is set to 0 directly and the mapping isn't consulted, so the 0
    // given to captureMode is never used as a mode.
    const int captureMode = config ? config->GetScreenCaptureMode(&locked) : 0;
    _captureModeItem.enabled.Set(!locked);
    _captureModeItem.value.SetWithoutNotify(config ? share_settings::IndexOfCaptureMode(captureMode) : 0);

    locked = false;
    _selectedAppOnlyItem.value.SetWithoutNotify(config && config->GetShareSelectedAppOnly(&locked));
    _selectedAppOnlyItem.enabled.Set(!locked);

    locked = false;
    const bool picker = setting_policy::QueryBool(kSystemPicker, true, &locked);
    _systemPickerItem.enabled.Set(!locked);
    _systemPickerItem.value.SetWithoutNotify(picker);

    locked = false;
    _useTcpItem.value.SetWithoutNotify(config && config->GetUseTcpForShare(&locked));
    _useTcpItem.enabled.Set(!locked);

    UpdateOptimizeVideoclip();

    // No lock is read for the frame-rate limit, so the enabled states of these two items are left
    // alone.
    _limitFpsItem.value.SetWithoutNotify(config && config->GetLimitShareFps());
    // Without config, -1 is passed in place of a rate and the mapping decides which position to
    // show.
    _fpsItem.value.SetWithoutNotify(config ? share_settings::IndexOfFps(config->GetShareFpsLimit())
                                           : share_settings::IndexOfFps(-1));

    // No lock is requested, hence the null argument and the item always being enabled. Whether the
    // row is offered depends on the meeting context instead.
    _videoShareHWAccelItem.value.SetWithoutNotify(config && config->GetVideoShareHWAccel(nullptr));
    _videoShareHWAccelItem.enabled.Set(true);
    IConfContext* context = GetConfContext();
    _videoShareHWAccelItem.visible.Set(context && context->IsVideoShareHWAccelOptionAvailable() != 0);
}

// Reloads just this policy, with off as the default, and sets the control's lock from the same
// query.
void CSettingShareDataModel::UpdateSideBySideControls() {
    bool locked = false;
    _sideBySideItem.value.SetWithoutNotify(setting_policy::QueryBool(kSideBySide, false, &locked));
    _sideBySideItem.SetEnabled(!locked);
}

// Without a meeting context the option is hidden, but its value is loaded all the same. No lock is
// read, so the control is always enabled.
void CSettingShareDataModel::UpdateShareFilterOption() {
    IConfContext* context = GetConfContext();
    _showOwnWindowsItem.SetVisible(context && context->IsShareFilterOptionAvailable() != 0);
    IShareOptionAPI* config = GetShareConfigIt();
    _showOwnWindowsItem.value.SetWithoutNotify(config && config->GetShowOwnWindowsInShare(nullptr));
    _showOwnWindowsItem.SetEnabled(true);
}

// Rebuilds the list of offered qualities from what the context and the capability interface
// report, then selects the entry for the stored policy. The list must be complete before the
// lookup, because positions are found in it.
void CSettingShareDataModel::UpdateOptimizeVideoclip() {
    IConfContext* context = GetConfContext();
    IShareCapabilityAPI* capability = ShareCapability();
    const bool highFrameRateEnabled = context && context->IsHighFrameRateShareEnabled() != 0;
    const bool highFpsSupported = capability && capability->IsHighFpsShareSupported();
    const bool fullHd60Supported = capability && capability->IsFullHD60ShareSupported();
    const bool local4kSupported = capability && capability->IsLocal4KShareSupported(0);
    // High frame rates need both the context's permission and the capability; either one missing
    // removes the 60 fps entries.
    const bool high = highFrameRateEnabled && highFpsSupported;

    // The order of the add calls is the order in the drop-down, so a position differs from the
    // policy's number. With full support the list holds the policy values 4, 0, 1, 5, 2, 3; with
    // neither 4K nor high frame rates it holds 0, 1.
    _videoQualityOptions.clear();
    auto add = [this](const char* title, int value) { _videoQualityOptions.push_back({title, value}); };
    if (local4kSupported) add("4K 30fps", kQuality4K30);
    add("1080p 30fps", kQuality1080p30);
    add("720p 30fps", kQuality720p30);
    if (high) {
        if (local4kSupported) add("4K 60fps", kQuality4K60);
        if (fullHd60Supported) add("1080p 60fps", kQuality1080p60);
        add("720p 60fps", kQuality720p60);
    }

    _videoQualityVisible.Set(local4kSupported || high);
    // When the group is hidden, the toggle, the selection and the warning flag keep their earlier
    // values. The list has already been rebuilt by then.
    if (!_videoQualityVisible.Get()) return;

    bool checkLocked = false;
    const bool check = setting_policy::QueryBool(kOptimizeVideoClip, false, &checkLocked);
    _optimizeVideoClipItem.value.SetWithoutNotify(check);
    _optimizeVideoClipItem.enabled.Set(!checkLocked);

    bool mandatory = false;
    // An unset policy gives 0, which is 1080p at 30 fps.
    int enumValue = setting_policy::QueryInt(kVideoQuality, 0, &mandatory);
    // The stored policy is left as it is; only what the page shows is coerced.
    if (static_cast<unsigned>(enumValue) > static_cast<unsigned>(kQuality4K60)) enumValue = -1;
    // Where 1080p at 60 fps isn't supported, the stored 2 is shown as 3. With high frame rates and
    // no local 4K, the list holds 0, 1, 3, so position 2 is selected.
    if (enumValue == kQuality1080p60 && !fullHd60Supported) enumValue = kQuality720p60;

    // The position is converted back so that the warning follows the entry really shown. A stored
    // 5 without local 4K is not in the list, so position 0 is selected; that entry is 1080p 30fps,
    // and no warning appears even though 5 is a 60 fps quality.
    const int index = GetVideoQualityIndex(enumValue);
    const int shown = GetVideoQualityEnumValue(index);
    _videoQualityItem.value.SetWithoutNotify(index);
    _videoQualityItem.enabled.Set(!mandatory);
    _highFrameRateSelected.Set(IsHighFrameRate(shown));

    // The message is composed only if client logging is on and the level admits it. The enumValue
    // it reports is the coerced one, not necessarily the stored one.
    if (logging::IsClientLogEnabled() && logging::GetMinLogLevel() <= logging::LOG_INFO) {
        logging::LogMessage(kLogSource, kLogLine, logging::LOG_INFO).stream()
            << "share settings quality policy resolved"
            << ", is_check = " << (check ? 1 : 0) << ", is_high_frame_rate_enabled = " << (highFrameRateEnabled ? 1 : 0)
            << ", is_high_fps_supported = " << (highFpsSupported ? 1 : 0)
            << ", is_full_hd_60_supported = " << (fullHd60Supported ? 1 : 0)
            << ", is_local_4k_supported = " << (local4kSupported ? 1 : 0) << ", enumValue = " << enumValue
            << ", listIndex = " << index << ", is_mandatory = " << (mandatory ? 1 : 0)
            << ", _videoQualityOptions.size() = " << _videoQualityOptions.size() << " ";
    }
}

// Finds the position of a quality in the current list. A quality that isn't offered, including the
// -1 for an unknown policy value, gives 0, the first entry.
int CSettingShareDataModel::GetVideoQualityIndex(int enumValue) {
    for (std::size_t i = 0; i < _videoQualityOptions.size(); ++i)
        if (_videoQualityOptions[i].enumValue == enumValue) return static_cast<int>(i);
    return 0;
}

// The reverse lookup. A position outside the list gives the quality 0, 1080p at 30 fps, which
// isn't the first entry when local 4K is supported.
int CSettingShareDataModel::GetVideoQualityEnumValue(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _videoQualityOptions.size()) return 0;
    return _videoQualityOptions[static_cast<std::size_t>(index)].enumValue;
}

// The titles keep the order of _videoQualityOptions, so a position chosen in the drop-down can be
// used directly in GetVideoQualityEnumValue.
std::vector<std::string> CSettingShareDataModel::GetVideoQualityOptionTitles() const {
    std::vector<std::string> titles;
    titles.reserve(_videoQualityOptions.size());
    for (const auto& option : _videoQualityOptions) titles.push_back(option.title);
    return titles;
}

// Installs the functions that run when a control changes an item. Settings read from a policy are
// written to that policy, the others to the host's share options.
void CSettingShareDataModel::initializeStateHandler() {
    // Fetches the share options anew for each write and skips the write if there are none, so no
    // pointer is kept between changes. The update functions hold a copy of this helper, and with
    // it the captured this.
    auto withConfig = [this](auto write) {
        if (IShareOptionAPI* config = GetShareConfigIt()) write(*config);
    };
    // Policy 379 is never set true: both choices clear it, in this order.
    _windowSizeItem.value.SetUpdate([](const int& value) {
        // Values other than 0 and 1 write nothing.
        if (value == 1) {
            setting_policy::WriteBool(kWindowSizeFullScreen, true);
            setting_policy::WriteBool(kWindowSizeCompanion, false);
        } else if (value == 0) {
            setting_policy::WriteBool(kWindowSizeCompanion, false);
            setting_policy::WriteBool(kWindowSizeFullScreen, false);
        }
    });
    _scaleToFitItem.value.SetUpdate([](const bool& on) { setting_policy::WriteBool(kScaleToFit, on); });
    _sideBySideItem.value.SetUpdate([](const bool& on) { setting_policy::WriteBool(kSideBySide, on); });
    _windowsSharedItem.value.SetUpdate([withConfig](const int& index) {
        // A position without a mapped mode is ignored, so the host receives only modes that the
        // mapping knows.
        if (auto mode = share_settings::WindowsSharedModeOfIndex(index))
            withConfig([m = *mode](IShareOptionAPI& c) { c.SetWindowsSharedMode(m); });
    });
    _greenBorderItem.value.SetUpdate(
        [withConfig](const bool& on) { withConfig([on](IShareOptionAPI& c) { c.SetShowGreenBorder(on); }); });
    // Only checked is stored as true; any other status is stored as false.
    _sharingToolbarItem.status.SetUpdate([withConfig](const hui::Checkbox::Status& status) {
        withConfig([status](IShareOptionAPI& c) { c.SetIncludeSharingToolbar(status == hui::Checkbox::checked); });
    });
    _showOwnWindowsItem.value.SetUpdate(
        [withConfig](const bool& on) { withConfig([on](IShareOptionAPI& c) { c.SetShowOwnWindowsInShare(on); }); });
    _shareButtonMeetingItem.value.SetUpdate([withConfig](const int& value) {
        // The range test drops values that match neither of the two choices before they reach the
        // host.
        if (value == 0 || value == 1)
            withConfig([value](IShareOptionAPI& c) { c.SetShareButtonBehaviorMeeting(value); });
    });
    _shareButtonRoomsItem.value.SetUpdate([withConfig](const int& value) {
        if (value == 0 || value == 1) withConfig([value](IShareOptionAPI& c) { c.SetShareButtonBehaviorRooms(value); });
    });
    // The position is converted to the host's mode at the moment of writing, the reverse of
    // IndexOfCaptureMode on loading.
    _captureModeItem.value.SetUpdate([withConfig](const int& index) {
        withConfig([index](IShareOptionAPI& c) { c.SetScreenCaptureMode(share_settings::CaptureModeOfIndex(index)); });
    });
    _selectedAppOnlyItem.value.SetUpdate(
        [withConfig](const bool& on) { withConfig([on](IShareOptionAPI& c) { c.SetShareSelectedAppOnly(on); }); });
    _systemPickerItem.value.SetUpdate([](const bool& on) { setting_policy::WriteBool(kSystemPicker, on); });
    _useTcpItem.value.SetUpdate(
        [withConfig](const bool& on) { withConfig([on](IShareOptionAPI& c) { c.SetUseTcpForShare(on); }); });
    _optimizeVideoClipItem.value.SetUpdate([](const bool& on) { setting_policy::WriteBool(kOptimizeVideoClip, on); });
    // Writes the policy's number and not the position. With the list 0, 1, 3, choosing position 2
    // stores 3. The warning flag is set here too, because the new selection doesn't reload the
    // model.
    _videoQualityItem.value.SetUpdate([this](const int& index) {
        const int enumValue = GetVideoQualityEnumValue(index);
        setting_policy::WriteInt(kVideoQuality, enumValue);
        _highFrameRateSelected.Set(IsHighFrameRate(enumValue));
    });
    _limitFpsItem.value.SetUpdate(
        [withConfig](const bool& on) { withConfig([on](IShareOptionAPI& c) { c.SetLimitShareFps(on); }); });
    // The host gets a rate and not a position; FpsOfIndex must therefore agree with the entries
    // listed on the advanced page.
    _fpsItem.value.SetUpdate([withConfig](const int& index) {
        withConfig([index](IShareOptionAPI& c) { c.SetShareFpsLimit(share_settings::FpsOfIndex(index)); });
    });
    _videoShareHWAccelItem.value.SetUpdate(
        [withConfig](const bool& on) { withConfig([on](IShareOptionAPI& c) { c.SetVideoShareHWAccel(on); }); });
}
