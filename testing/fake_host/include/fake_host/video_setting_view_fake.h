#pragma once
// The host's native video-settings view. Its handle is a fixed number, not
// an address (nothing dereferences it), so printed trees stay the same from
// run to run; HandTo gives it to the settings panel's manager as the host does.
#include <cstdint>

#include <host/video_setting_view.h>

#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>

namespace fake_host {

class FakeVideoSettingView final : public ns_hv_conf_universal_ui::IVideoSettingNativeView {
public:
    static constexpr std::uintptr_t kDefaultHandle = 0x51de0;
    explicit FakeVideoSettingView(std::uintptr_t handle = kDefaultHandle) : handle_(handle) {}
    void* GetNativeHandle() override { return reinterpret_cast<void*>(handle_); }
    void HandTo(IHUIMeetingSettingMgr& mgr) { mgr.SetVideoPreviewHandle(GetNativeHandle()); }

private:
    std::uintptr_t handle_;
};

}  // namespace fake_host
