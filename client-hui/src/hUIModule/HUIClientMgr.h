#pragma once
// HUIClientMgr: the library's root object and the host's first entry point.
// Its NotifyEvent overloads are the one channel of settings and recording
// events back to the host.
#include <cstdint>
#include <map>

#include <hUI/any.h>
#include <host/halvo_data.h>
#include <host/hui_events.h>
#include <vekbiz/policy.h>
#include <vekbiz/setting_transfer.h>
#include <veklib/message_queue.h>

#include "hUIModule/hui_client_events.h"

class IPTMgrHub;
class PTMgrHub;
class IHuiVideoMgrHub;
class HuiVideoMgrHub;
class PopupDialogMgr;
class IHUIPopupDialogMgr;
class JsonPageRenderer;
class IHUIJsonPageRenderer;
class CSettingSearchDataInterface;

class HUIClientMgr : public hpref::IPolicyUpdateObserver, public hstref::ISettingTransferObserver {
public:
    static HUIClientMgr* getInstance();
    // Drops the client manager with everything it owns (hubs, dialog sinks,
    // renderer, popup factory, observer registrations); the next
    // getInstance() makes a fresh one.
    static void ReleaseInstance();

    halvo_data::VEK_LANGUAGE_ID_VALUE GetLanguageID() const { return languageId_; }
    // Japanese, Chinese (Hong Kong) and Chinese (PRC) use full-width punctuation.
    bool IsFullWidthPunctuation() const;

    void SetNewSettingEventHandler(CHUINewSettingEventHandler* handler) { newSettingHandler_ = handler; }
    CHUINewSettingEventHandler* GetNewSettingEventHandler() const { return newSettingHandler_; }
    void SetRecordMeetingEventHandler(IHuiRecordMeetingEventHandler* handler) { recordMeetingHandler_ = handler; }
    IHuiRecordMeetingEventHandler* GetRecordMeetingEventHandler() const { return recordMeetingHandler_; }

    static void NotifyEvent(HUIClientSettingEventParam& param);
    static void NotifyEvent(HUINewSettingEvent event);
    static void NotifyEvent(HUINewSettingEvent event, hui::any& value);
    static void NotifyEvent(HuiRecordMeetingEvent event, const hui::any& payload);

    // Start: the client language. Sets the toolkit's language, reloads the
    // shared widget texts and refreshes the theme; repeated calls repeat it all.
    void InitLanguage(halvo_data::VEK_LANGUAGE_ID_VALUE languageId);
    // The system appearance changed; the theme manager reads it itself.
    void SetSystemColorMode(bool dark);

    // A host module object was just created / is about to be destroyed; only
    // the meeting-window module ("com.halvous.module.ConfUI") matters: it gets
    // a conference user-action dialog sink and the meeting-window hub.
    void DoInitAfterObjCreated(Vek::IVekMessageQueueClient* module);
    void DoUninitBeforeObjDestroyed(Vek::IVekMessageQueueClient* module);

    // The meeting-window hub: created and initialised once, until uninitialised.
    void InitVideoMgrHub();
    void UninitVideoMgrHub();

    // The process's JSON page renderer, created on first call, owned until
    // the client manager is destroyed.
    IHUIJsonPageRenderer* GetJsonPageRenderer();
    // The popup-dialog factory, created on first call, owned likewise.
    IHUIPopupDialogMgr* GetPopupDialogMgr();
    // The settings search, created on first call; it lives until process exit.
    CSettingSearchDataInterface* GetSettingSearchInterface();

    // The main-window hub: created and initialised once, until uninitialised.
    void InitPtMgrHub();
    void UninitPtMgrHub();

    IPTMgrHub* GetPTMgrHub() const;
    IHuiVideoMgrHub* GetVideoMgrHub() const;

    // hpref::IPolicyUpdateObserver
    void OnPolicyUpdated(const std::map<hpref::hPolicyId, hpref::IConfigItem*>& changed) override;
    // hstref::ISettingTransferObserver
    bool InterestedIn(hstref::MessageType type) override;
    void OnTransferSettingUpdated(hpref::hPolicyScene scene, unsigned int type,
                                  const Vek::CStringT<char>& payload) override;

    HUIClientMgr(const HUIClientMgr&) = delete;
    HUIClientMgr& operator=(const HUIClientMgr&) = delete;

private:
    static HUIClientMgr* instance_;
    HUIClientMgr();
    ~HUIClientMgr() override;
    // Registers with the policy provider and the setting-transfer service.
    void StartObserving();
    // Withdraws both registrations, so no host service calls a gone object.
    void StopObserving();
    void RethemeLoginTabs();

    CHUINewSettingEventHandler* newSettingHandler_ = nullptr;
    IHuiRecordMeetingEventHandler* recordMeetingHandler_ = nullptr;
    halvo_data::VEK_LANGUAGE_ID_VALUE languageId_ = 0;
    std::map<Vek::IVekMessageQueueClient*, std::int32_t> dialogSinkIds_;
    HuiVideoMgrHub* videoMgrHub_ = nullptr;
    PTMgrHub* ptMgrHub_ = nullptr;
    PopupDialogMgr* popupDialogMgr_ = nullptr;
    JsonPageRenderer* jsonPageRenderer_ = nullptr;
};
