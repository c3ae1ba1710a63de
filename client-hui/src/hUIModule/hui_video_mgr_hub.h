#pragma once
// The meeting-window hub: creates, registers, owns and finally destroys the
// managers of the meeting window. The client manager creates it when the host
// reports its meeting-window module; other code reaches a manager through
// the getters.

class IHUIMeetingSettingMgr;
class CMeetingSettingMgr;

class IHuiVideoMgrBase {
public:
    // Releases nothing: the managers are released by Uninit only.
    virtual ~IHuiVideoMgrBase() = default;
    // Creates what is missing and registers it with the host.
    virtual void Init() = 0;
    // Unregisters and deletes every manager.
    virtual void Uninit() = 0;
};

class IHuiVideoMgrHub : public IHuiVideoMgrBase {
public:
    // Null before Init and after Uninit; never creates anything.
    virtual IHUIMeetingSettingMgr* GetSettingMgr() = 0;
};

class HuiVideoMgrHub : public IHuiVideoMgrHub {
public:
    HuiVideoMgrHub() = default;
    ~HuiVideoMgrHub() override = default;
    HuiVideoMgrHub(const HuiVideoMgrHub&) = delete;
    HuiVideoMgrHub& operator=(const HuiVideoMgrHub&) = delete;

    void Init() override;
    void Uninit() override;
    IHUIMeetingSettingMgr* GetSettingMgr() override;

private:
    CMeetingSettingMgr* settingMgr_ = nullptr;
};
