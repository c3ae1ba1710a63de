#pragma once
#include <memory>
#include <tuple>

// The meeting-window hub: creates, registers, owns and finally destroys the
// thirteen managers of the meeting window. The client manager creates it when
// the host reports its meeting-window module; other code reaches a manager
// through the getters. While initialised it also keeps the process-wide
// cached conference-manager API.

class IAlertDialogMgr;
class IHUIMeetingSettingMgr;
class IHUIMeetingHostControlMgr;
class IHUIMeetingInfoMgr;
class IHUVoiceTranslationMgr;
class IHUIMeetingEncryptionMgr;
class IHUIMeetingAiFeaturesMgr;
class IHUIMeetingTranscriptMgr;
class IHUIMeetingClinicalNoteMgr;
class IHUIMeetingLanguageMgr;
class IHUILowerThirdSettingsMgr;
class IHUIDocSharePermissionDialogMgr;

class AlertDialogMgr;
class CMeetingSettingMgr;
class CMeetingHostControlMgr;
class CMeetingInfoMgr;
class MeetingVoiceTranslationManager;
class MeetingEncryptionManager;
class MeetingBvaFeaturesManager;
class MeetingTranscriptManager;
class MeetingClinicalNoteManager;
class MeetingLanguageManager;
class DisclaimerMgr;
class CLowerThirdSettingsMgr;
namespace doc_share_permission {
class CDocSharePermissionDialogMgr;
}

class IHuiVideoMgrBase {
public:
    virtual ~IHuiVideoMgrBase() = default;
    // Creates what is missing and registers it with the host.
    virtual void Init() = 0;
    // Unregisters and deletes every manager.
    virtual void Uninit() = 0;
};

class IHuiVideoMgrHub : public IHuiVideoMgrBase {
public:
    // Each null before Init and after Uninit; none creates anything.
    virtual IAlertDialogMgr* GetAlertDialogMgr() = 0;
    virtual IHUIMeetingSettingMgr* GetSettingMgr() = 0;
    virtual IHUIMeetingHostControlMgr* GetHostControlMgr() = 0;
    virtual IHUIMeetingInfoMgr* GetInfoMgr() = 0;
    virtual IHUVoiceTranslationMgr* GetVoiceTranslationMgr() = 0;
    virtual IHUIMeetingEncryptionMgr* GetEncryptionMgr() = 0;
    virtual IHUIMeetingAiFeaturesMgr* GetBvaFeaturesMgr() = 0;
    virtual IHUIMeetingTranscriptMgr* GetTranscriptMgr() = 0;
    virtual IHUIDocSharePermissionDialogMgr* GetDocSharePermissionDialogMgr() = 0;
    virtual IHUIMeetingClinicalNoteMgr* GetClinicalNoteMgr() = 0;
    virtual IHUIMeetingLanguageMgr* GetLanguageMgr() = 0;
    virtual IHUILowerThirdSettingsMgr* GetLowerThirdSettingsMgr() = 0;
};

class HuiVideoMgrHub : public IHuiVideoMgrHub {
public:
    HuiVideoMgrHub();
    // A hub destroyed while it still holds managers takes their sinks back
    // from the host first, so that no host service keeps a dangling pointer.
    ~HuiVideoMgrHub() override;
    HuiVideoMgrHub(const HuiVideoMgrHub&) = delete;
    HuiVideoMgrHub& operator=(const HuiVideoMgrHub&) = delete;

    void Init() override;
    void Uninit() override;

    IAlertDialogMgr* GetAlertDialogMgr() override;
    IHUIMeetingSettingMgr* GetSettingMgr() override;
    IHUIMeetingHostControlMgr* GetHostControlMgr() override;
    IHUIMeetingInfoMgr* GetInfoMgr() override;
    IHUVoiceTranslationMgr* GetVoiceTranslationMgr() override;
    IHUIMeetingEncryptionMgr* GetEncryptionMgr() override;
    IHUIMeetingAiFeaturesMgr* GetBvaFeaturesMgr() override;
    IHUIMeetingTranscriptMgr* GetTranscriptMgr() override;
    IHUIDocSharePermissionDialogMgr* GetDocSharePermissionDialogMgr() override;
    IHUIMeetingClinicalNoteMgr* GetClinicalNoteMgr() override;
    IHUIMeetingLanguageMgr* GetLanguageMgr() override;
    IHUILowerThirdSettingsMgr* GetLowerThirdSettingsMgr() override;

private:
    void Teardown();
    bool HoldsAnyManager() const;

    template <class Mgr>
    Mgr* Get() const {
        return std::get<std::unique_ptr<Mgr>>(managers_).get();
    }

    // Every manager the hub owns, in creation order. How each one is started
    // and stopped is listed beside its type in the source file.
    using Managers = std::tuple<std::unique_ptr<AlertDialogMgr>, std::unique_ptr<CMeetingSettingMgr>,
                                std::unique_ptr<CMeetingHostControlMgr>, std::unique_ptr<CMeetingInfoMgr>,
                                std::unique_ptr<MeetingVoiceTranslationManager>,
                                std::unique_ptr<MeetingEncryptionManager>, std::unique_ptr<MeetingBvaFeaturesManager>,
                                std::unique_ptr<MeetingTranscriptManager>,
                                std::unique_ptr<MeetingClinicalNoteManager>, std::unique_ptr<MeetingLanguageManager>,
                                std::unique_ptr<DisclaimerMgr>, std::unique_ptr<CLowerThirdSettingsMgr>,
                                std::unique_ptr<doc_share_permission::CDocSharePermissionDialogMgr>>;
    Managers managers_;
};
