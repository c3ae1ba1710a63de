#pragma once
// The conference's universal-UI service (module "com.halvous.module.HvConfUniversalUi"):
// a root interface that hands out one interface per meeting-window feature.
// Every getter may return null when the feature is not available now.
#include <cstdint>

#include <host/uui_ai_interpret.h>
#include <host/uui_conf_inst.h>
#include <host/uui_features.h>
#include <host/uui_language.h>
#include <host/uui_meeting_setting.h>
#include <host/uui_setting_window.h>

namespace ns_hv_conf_universal_ui {

inline constexpr const char kUniversalUiModuleId[] = "com.halvous.module.HvConfUniversalUi";
inline constexpr const char kUniversalUiInterfaceId[] = "halvous.class.IHvConfUniversalUi";

// The in-meeting settings window.
class IMeetingSettingWindowApi {
public:
    virtual ~IMeetingSettingWindowApi() = default;
    virtual IMeetingSettingOptionApi* GetMeetingSettingOptionApi() = 0;
    virtual ISettingLanguagePanelLogic* GetSettingLanguagePanelLogic() = 0;
    virtual ISettingPanelAvailabilityLogic* GetPanelAvailabilityLogic() = 0;
    virtual ISettingChatPanelLogic* GetSettingChatPanelLogic() = 0;
    virtual ISettingReactionPanelLogic* GetReactionPanelLogic() = 0;
};

// The meeting-control feature: toolbar, panels and the in-meeting settings window.
class IMeetingControlUniversalUiApi {
public:
    virtual ~IMeetingControlUniversalUiApi() = default;
    virtual IMeetingSettingWindowApi* GetMeetingSettingWindowApi() = 0;
    // The part's sink registry.
    virtual IMeetingControlLogic* GetMeetingControlLogic() = 0;
    virtual IConfUserActionUniversalUiApi* GetConfUserActionApi() = 0;
    virtual IMeetingInfoUniversalUiApi* GetMeetingInfoUniversalUiApi() = 0;
};

// The meeting-notes feature. Its flags and values are numbered by the host.
class INotesUniversalUiApi {
public:
    virtual ~INotesUniversalUiApi() = default;
    virtual bool QueryFlag(int flagId) = 0;
    virtual int QueryValue(int valueId) = 0;
    virtual IVoiceNotesMeetingProcessUi* GetVoiceNotesMeetingProcessUi() = 0;
    // Texts numbered by the host (17: the per-app list of voice-activity detection, JSON).
    virtual Vek::CStringT<char> QueryText(int textId) = 0;
};

class IHvConfUniversalUi {
public:
    virtual ~IHvConfUniversalUi() = default;
    virtual IMeetingControlUniversalUiApi* GetMeetingControlApi() = 0;
    virtual INotesUniversalUiApi* GetNotesApi() = 0;
    virtual void AddUniversalUiSink(IHvConfUniversalUiSink* sink) = 0;
    virtual void RemoveUniversalUiSink(IHvConfUniversalUiSink* sink) = 0;
    virtual ILeaveSessionUniversalUiApi* GetLeaveSessionApi() = 0;
    virtual IArchiveUniversalUiApi* GetArchiveApi() = 0;
    virtual IDeepfakeUniversalUiApi* GetDeepfakeApi() = 0;
    virtual IDisclaimerUniversalUiApi* GetDisclaimerApi() = 0;
    virtual IShareUniversalUiApi* GetShareUniversalUiApi() = 0;
    virtual IBvaUniversalUiApi* GetBvaUniversalUiApi() = 0;
    virtual ITranscriptUniversalUiApi* GetTranscriptUniversalUiApi() = 0;
    virtual IClinicalNoteUniversalUiApi* GetClinicalNoteUniversalUiApi() = 0;
    virtual IUuiLanguageDialogApi* GetLanguageDialogApi() = 0;
    virtual IUuiAiInterpretApi* GetAiInterpretApi() = 0;
    virtual IUuiCoachmarkApi* GetCoachmarkApi() = 0;
};

}  // namespace ns_hv_conf_universal_ui
