#pragma once
// The main-window hub of the main-application process: the dialog hub, the
// login manager and the leave-meeting hub. The client manager owns it; the
// host reaches the parts through these interfaces.
class IHUILoginMgr;
class HUILoginMgr;
class ILeaveMeetingMgrHub;
class LeaveMeetingMgrHub;
class IDownloadMobileAppController;
class CDownloadMobileAppController;
class IVersionDialogController;
class CVersionDialogController;

class IPTDialogHub {
public:
    virtual ~IPTDialogHub() = default;
    // Each controller is created on the first call and kept.
    virtual IDownloadMobileAppController* GetDownloadMobileAppController() = 0;
    virtual IVersionDialogController* GetVersionDialogController() = 0;
    // The recording first experience, the download dialog, the version
    // dialog; creates no controller.
    virtual void CloseAllDialogs() = 0;
};

class PTDialogHub : public IPTDialogHub {
public:
    PTDialogHub() = default;
    // Deletes the version controller, then the download controller.
    ~PTDialogHub() override;
    PTDialogHub(const PTDialogHub&) = delete;
    PTDialogHub& operator=(const PTDialogHub&) = delete;

    IDownloadMobileAppController* GetDownloadMobileAppController() override;
    IVersionDialogController* GetVersionDialogController() override;
    void CloseAllDialogs() override;

private:
    CDownloadMobileAppController* downloadMobileAppController_ = nullptr;
    CVersionDialogController* versionDialogController_ = nullptr;
};

class IPTMgrHub {
public:
    virtual ~IPTMgrHub() = default;
    // Creates the dialog hub and the leave-meeting hub when missing.
    virtual void Init() = 0;
    // Deletes the leave-meeting hub (after its Uninit) and the dialog hub;
    // the login manager stays.
    virtual void Uninit() = 0;
    // Created on the first call when Init has not created it.
    virtual IPTDialogHub* GetPTDialogHub() = 0;
    // Created on the first call.
    virtual IHUILoginMgr* GetLoginMgr() = 0;
    // Null before Init and after Uninit; never creates it.
    virtual ILeaveMeetingMgrHub* GetLeaveMeetingMgrHub() = 0;
};

class PTMgrHub : public IPTMgrHub {
public:
    PTMgrHub() = default;
    // Without Uninit: deletes the leave-meeting hub, the login manager, then
    // the dialog hub.
    ~PTMgrHub() override;
    PTMgrHub(const PTMgrHub&) = delete;
    PTMgrHub& operator=(const PTMgrHub&) = delete;

    void Init() override;
    void Uninit() override;
    IPTDialogHub* GetPTDialogHub() override;
    IHUILoginMgr* GetLoginMgr() override;
    ILeaveMeetingMgrHub* GetLeaveMeetingMgrHub() override;

private:
    PTDialogHub* dialogHub_ = nullptr;
    HUILoginMgr* loginMgr_ = nullptr;
    LeaveMeetingMgrHub* leaveMeetingMgrHub_ = nullptr;
};
