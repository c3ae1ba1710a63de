#pragma once
// The host's own video-settings view (camera preview and video options), a
// native view the host makes and owns. The host hands its handle to the
// meeting window's settings panel (IHUIMeetingSettingMgr::SetVideoPreviewHandle),
// which embeds it as it is: the library keeps the handle opaque and never
// calls into the view, which draws and handles everything on it.
namespace ns_hv_conf_universal_ui {

class IVideoSettingNativeView {
public:
    virtual ~IVideoSettingNativeView() = default;
    // Pointer-sized and opaque; valid while the view lives.
    virtual void* GetNativeHandle() = 0;
};

}  // namespace ns_hv_conf_universal_ui
