/*
 * Keeps the single voice-translator model in step with the host. initializeState registers the
 * event sink, takes one snapshot of the host's data and spreads it over the states that views
 * bind; the sink's events later repeat that in full or in part. initializeStateHandler installs
 * the way back, handlers that pass the user's choices to the host. The interface is fetched anew
 * for each operation and may be missing, in which case nothing is sent. Test-voice calls only send
 * requests; the playback states follow from the sink's events.
 */
#include "hVideoUIVelum/conf_voice_translation/conf_voice_translation_data_model.h"

#include <cmath>
#include <cstdio>

#include <hUI/environment.h>
#include <hUI/html_text.h>
#include <host/conf_app.h>
#include <host/universal_ui.h>
#include <vekbase/logging.h>
#include <vekbiz/policy.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/hui_video_mgr_hub.h"
#include "hVideoUIVelum/conf_voice_translation/conf_voice_translation.h"
#include "hVideoUIVelum/conf_voice_translation/voice_translation_text.h"
#include "hVideoUIVelum/meeting_component/voice_translation/meeting_voice_translation_manager.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

// Holds the one instance behind a reference, so GetInstance can fill the pointer and
// ReleaseInstance can empty it. It is null until the first GetInstance.
std::unique_ptr<CVoiceTranslationDataModel>& Instance() {
    static std::unique_ptr<CVoiceTranslationDataModel> instance;
    return instance;
}

// A NaN reads as 0 and anything outside 0..1 is clamped, so the percent
// conversion below is always defined.
float ClampBalance(float v) {
    // Every comparison with NaN is false, so the negated test catches NaN together with the
    // negatives; a plain v < 0 would let it through. For example, -0.2 gives 0 and 1.3 gives 1.
    if (!(v >= 0.f)) return 0.f;
    return v > 1.f ? 1.f : v;
}

std::string Percent(int n) {
    char buffer[16];
    // The number is padded to three places, so 5, 30 and 100 all give texts of four characters,
    // such as "  5%" and "100%".
    std::snprintf(buffer, sizeof buffer, "%3d%%", n);
    return buffer;
}

}  // namespace

uui::IUuiAiInterpretApi* GetAiInterpretApi() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    return root ? root->GetAiInterpretApi() : nullptr;
}

uui::IVekHpnsCoachmarkService* GetCoachmarkService() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IUuiCoachmarkApi* api = root ? root->GetCoachmarkApi() : nullptr;
    return api ? api->GetCoachmarkService() : nullptr;
}

bool IsVoiceTranslatorWindowVisible() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    IHUVoiceTranslationMgr* mgr = hub ? hub->GetVoiceTranslationMgr() : nullptr;
    return mgr && mgr->IsWindowVisible();
}

// Only constructs the model: the states keep their defaults until initializeState runs, and
// choices reach the host only after initializeStateHandler. The caller does not own the pointer,
// and it dangles after ReleaseInstance.
CVoiceTranslationDataModel* CVoiceTranslationDataModel::GetInstance() {
    auto& instance = Instance();
    if (!instance) instance = std::make_unique<CVoiceTranslationDataModel>();
    return instance.get();
}

void CVoiceTranslationDataModel::ReleaseInstance() { Instance().reset(); }

// The sink must be held by a shared_ptr because it calls weak_from_this for its posted task. It is
// not yet known to the host here; EnsureUuiSinkRegistered adds it.
CVoiceTranslationDataModel::CVoiceTranslationDataModel()
    : sink(std::make_shared<HuiAIInterpretationUniversalUiSink>(this)) {}

// The host's set holds the sink by raw pointer, so it is taken out before the last step frees it;
// otherwise a later event would reach a dead object.
CVoiceTranslationDataModel::~CVoiceTranslationDataModel() {
    if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi(); api && sink) {
        api->GetSinksOwner().RemoveSink(sink.get());
        registeredApi = nullptr;
    }
    sink.reset();
}

const char* CVoiceTranslationDataModel::GetInterpretationLanguageName(LTT::LTTLanguageID id) {
    // Ids without a case, such as 5 or 10, give an empty key, never null, so callers can test the
    // first character and fall back to the host's own name.
    switch (id) {
        case 0: return "LN_Interpretation_Language_English_73504";
        case 1: return "LN_Interpretation_Language_Chinese_73504";
        case 2: return "LN_Interpretation_Language_Japanese_73504";
        case 3: return "LN_Interpretation_Language_German_73504";
        case 4: return "LN_Interpretation_Language_French_73504";
        case 6: return "LN_Interpretation_Language_Portuguese_73504";
        case 7: return "LN_Interpretation_Language_Spanish_73504";
        case 8: return "LN_Interpretation_Language_Korean_73504";
        case 9: return "LN_Italian_358927";
        case 11: return "LN_Vietnamese_358927";
        case 14: return "LN_Arabic_367863";
        default: return "";
    }
}

std::vector<std::string> CVoiceTranslationDataModel::LocaliseLanguageNames(
    const std::vector<std::string>& names, const std::vector<LTT::LTTLanguageID>& ids) {
    // The result keeps the order and length of names, so the host's indices still fit it. A name
    // stays as it is when its position has no id, its id has no key or the loaded text is empty:
    // names {"English", "Other"} with ids {0} give the localised English and "Other".
    std::vector<std::string> out;
    out.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const char* key = i < ids.size() ? GetInterpretationLanguageName(ids[i]) : "";
        std::string name = *key ? hResString::LoadResString(key) : std::string();
        out.push_back(name.empty() ? names[i] : std::move(name));
    }
    return out;
}

const std::vector<std::string>& CVoiceTranslationDataModel::VoiceEngineIds() {
    // The order matters: voiceEngineIndex is a position in this list, and the handler turns it
    // back into an id.
    static const std::vector<std::string> ids = {"ElevenLabs", "Azure", "MediatorAzureTTS", "mediator-s2s"};
    return ids;
}

// Registering comes first, so each refresh also attaches the sink to a new meeting's interface.
// Without an interface the states keep their former values.
void CVoiceTranslationDataModel::initializeState() {
    EnsureUuiSinkRegistered();
    uui::IUuiAiInterpretApi* api = GetAiInterpretApi();
    if (!api) return;
    const uui::ConfInstParam param = GetConfInstParam();
    api->PrepareInfo(param);
    const uui::AiInterpretationInfo info = api->GetInterpretationInfo(param);

    // Each list is written before the index into it, so a new index is not looked up in an old
    // list.
    speakingLanguages.SetWithoutNotify(LocaliseLanguageNames(info.speakingLanguageNames, info.speakingLanguageIds));
    listeningLanguages.SetWithoutNotify(
        LocaliseLanguageNames(info.listeningLanguageNames, info.listeningLanguageIds));
    voiceStyles.SetWithoutNotify(info.voiceStyleNames);
    speakingLanguageIndex.SetWithoutNotify(info.speakingIndex);
    listeningLanguageIndex.SetWithoutNotify(info.listeningIndex);
    voiceStyleIndex.SetWithoutNotify(info.voiceStyleIndex);
    // The target names are paired with the listening ids by position, so both lists must run in
    // parallel; the host sends no separate ids for the targets here.
    myVoiceTargetLanguages.SetWithoutNotify(LocaliseLanguageNames(info.myVoiceTargetNames, info.listeningLanguageIds));
    myVoiceTargetLanguageIndex.SetWithoutNotify(info.myVoiceTargetIndex);

    // The host answers with an int, and only exactly 1 counts as yes.
    myVoiceTranslationAvailable.SetWithoutNotify(api->IsMyVoiceTranslationAvailable(param) == 1);
    livePerformanceAudioOn.SetWithoutNotify(api->IsLivePerformanceAudioOn(param) == 1);
    // Starts at 0 so that a query that writes nothing counts as not shown.
    int tipShown = 0;
    Vek::QueryBooleanPolicyValueFromMemory(kTranslateVoiceTipShownPolicy, tipShown, nullptr, nullptr, nullptr);
    translateVoiceTipShown.SetWithoutNotify(tipShown == 1);

    audioBalance.SetWithoutNotify(ClampBalance(info.audioBalance));
    // The labels are computed from audioBalance, so it has to be stored first.
    UpdateVolumePercentLabels();
    interpretationInfoFlag.SetWithoutNotify(info.infoFlag);
    feedbackEntranceVisible.SetWithoutNotify(info.feedbackEntrance);
    feedbackStatus.SetWithoutNotify(info.feedbackStatus);

    stopTranslatorText.SetWithoutNotify(hResString::LoadResString("LN_Stop_Voice_Translator_961527"));
    stopTranslatorStyle.SetWithoutNotify(hui::BasicButton::Style(6));
    joinedByTelephone.SetWithoutNotify(IsJoinByTelephone());

    const int forMe = api->IsTranslatorOnForMe(param);
    const int myVoice = api->IsMyVoiceBeingTranslated(param);
    const bool forOthers =
        api->IsTranslatorOnForOthers(param) == 1 || api->IsTranslatorOnForOthersSecondary(param) == 1;
    // Translation for others alone does not make the translator active; it only influences the
    // status text.
    translatorActive.SetWithoutNotify(forMe == 1 || myVoice == 1);
    RefreshStatus(info, forMe, myVoice, forOthers);

    RefreshCoachmark();
    InitializeVoiceEngineSelector(api, param);
}

// Picks the status by priority: the user's own voice being translated wins, then not being on for
// the user, then on for the user and others, and last for the user alone. With forMe 1, myVoice 0
// and forOthers false, the last branch shows a subtitle with the listening language and the stop
// button, but hides the language box.
void CVoiceTranslationDataModel::RefreshStatus(const uui::AiInterpretationInfo& info, int forMe, int myVoice,
                                               bool forOthers) {
    // The defaults suit the first and third branches most closely; each branch changes only what
    // differs. Every branch must set title, since it is passed on to the resource lookup.
    const char* title = nullptr;
    std::string subtitle;
    bool subtitleVisible = false;
    bool languageBox = true;
    bool stopButton = true;
    // The host's language name goes into markup: escaped first.
    auto withName = [](const char* key, const std::string& name) {
        return FormatWithLanguageName(hResString::LoadResString(key), hui::EscapeHtmlText(name));
    };
    if (myVoice == 1) {
        title = "LN_Your_Voice_Being_Translated_1217446";
        subtitle = withName("LN_You_Are_Being_Translated_To_1217446",
                            GetStatusLanguageName(info, info.myVoiceTargetIndex));
        subtitleVisible = true;
    } else if (forMe != 1) {
        title = "LN_Voice_Translator_On_For_Others_961527";
        stopButton = false;
    } else if (forOthers) {
        title = "LN_Voice_Translator_On_For_You_And_Others_1217446";
    } else {
        title = "LN_Voice_Translator_On_For_You_961527";
        subtitle = withName("LN_Translating_Participants_To_1217446", GetStatusLanguageName(info, info.listeningIndex));
        subtitleVisible = true;
        languageBox = false;
    }
    statusTitle.SetWithoutNotify(hResString::LoadResString(title));
    statusSubtitle.SetWithoutNotify(subtitle);
    statusSubtitleVisible.SetWithoutNotify(subtitleVisible);
    speakingLanguageBoxVisible.SetWithoutNotify(languageBox);
    popupStopButtonVisible.SetWithoutNotify(stopButton);
}

// Index 0 gives an empty name, as does anything outside the list; the sign is tested before the
// cast, which would turn a negative into a huge position. With ids {0, 1, 8}, index 2 finds the
// Korean key. When no localised text comes back, the host's name at the same position is used.
std::string CVoiceTranslationDataModel::GetStatusLanguageName(const uui::AiInterpretationInfo& info,
                                                              int index) const {
    const auto& ids = info.listeningLanguageIds;
    if (index <= 0 || static_cast<std::size_t>(index) >= ids.size()) return std::string();
    const auto i = static_cast<std::size_t>(index);
    const char* key = GetInterpretationLanguageName(ids[i]);
    std::string name = *key ? hResString::LoadResString(key) : std::string();
    if (!name.empty()) return name;
    return i < info.listeningLanguageNames.size() ? info.listeningLanguageNames[i] : std::string();
}

// The first record whose key contains the wanted key wins. Since a match sets coachmarkVisible
// again, a full refresh brings back a banner that was hidden while the host still lists it. A
// missing service leaves the list empty and so clears the banner.
void CVoiceTranslationDataModel::RefreshCoachmark() {
    std::vector<uui::VekHpnsCoachmark_s> list;
    if (uui::IVekHpnsCoachmarkService* service = GetCoachmarkService()) service->GetCoachmarks(list);
    for (const auto& c : list) {
        if (c.key.str().find(kVoiceTranslatorCoachmarkKey) != std::string::npos) {
            SetVoiceTranslatorPanelCoachmark(c, c.title.str(), c.description.str());
            return;
        }
    }
    // The record in coachmark is left as it was, so coachmarkPresent tells whether it still
    // counts.
    coachmarkPresent.Set(false);
    coachmarkVisible.Set(false);
    coachmarkTitle.Set(std::string());
    coachmarkDescription.Set(std::string());
}

void CVoiceTranslationDataModel::SetVoiceTranslatorPanelCoachmark(const uui::VekHpnsCoachmark_s& record,
                                                                  const std::string& title,
                                                                  const std::string& description) {
    // Copied, because the caller's record may be an element of a local list. Visibility is set
    // last, after the texts, so the banner does not appear with old ones.
    coachmark = record;
    coachmarkPresent.Set(true);
    coachmarkTitle.Set(title);
    coachmarkDescription.Set(description);
    coachmarkVisible.Set(true);
}

void CVoiceTranslationDataModel::InitializeVoiceEngineSelector(uui::IUuiAiInterpretApi* api,
                                                               const uui::ConfInstParam& param) {
    const auto& ids = VoiceEngineIds();
    voiceEngines.SetWithoutNotify(ids);
    voiceEngineSelectorVisible.SetWithoutNotify(false);
    // Position 0 stands when there is no interface, the host names no engine or the name is not in
    // the list. The match is exact, including case, and nothing is sent back to the host.
    int index = 0;
    if (api) {
        Vek::CStringT<char> engine;
        api->GetVoiceEngine(param, engine);
        if (!engine.str().empty()) {
            for (std::size_t i = 0; i < ids.size(); ++i) {
                if (ids[i] == engine.str()) {
                    index = static_cast<int>(i);
                    break;
                }
            }
        }
    }
    voiceEngineIndex.SetWithoutNotify(index);
}

// Each share is rounded to the nearest whole percent by adding a half before the cast: 0.25 gives
// 25 and 75. The icons follow the rounded numbers, so a balance of 0.004 rounds to 0 and already
// shows the mute icon for the original audio.
void CVoiceTranslationDataModel::UpdateVolumePercentLabels() {
    const float v = ClampBalance(audioBalance.Get());
    const int a = static_cast<int>(v * 100.f + 0.5f);
    const int b = static_cast<int>((1.f - v) * 100.f + 0.5f);
    originalVolumeText.Set(Percent(a));
    translatedVolumeText.Set(Percent(b));
    originalVolumeIcon.Set(std::string(a != 0 ? "_VelumIcon_VolumeUp" : "_VelumIcon_VolumeMute"));
    translatedVolumeIcon.Set(std::string(b != 0 ? "_VelumIcon_VolumeUp" : "_VelumIcon_VolumeMute"));
}

// Uses api unchecked; callers must have tested it.
void CVoiceTranslationDataModel::ReportByVisibility(uui::IUuiAiInterpretApi* api, int visibleCode, int otherCode) {
    api->ReportUserAction(IsVoiceTranslatorWindowVisible() ? visibleCode : otherCode);
}

// The handlers capture this, so they must not run after the model is gone. Each fetches the
// interface when it runs instead of keeping one, because the interface can change between
// meetings.
void CVoiceTranslationDataModel::initializeStateHandler() {
    speakingLanguageIndex.SetUpdate([this](const int& value) {
        if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi()) {
            api->SetSpeakingLanguage(GetConfInstParam(), value);
            ReportByVisibility(api, 10, 6);
        }
    });
    listeningLanguageIndex.SetUpdate([this](const int& value) {
        if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi()) {
            api->SetListeningLanguage(GetConfInstParam(), value);
            ReportByVisibility(api, 9, 7);
        }
    });
    voiceStyleIndex.SetUpdate([this](const int& value) {
        if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi()) {
            api->SetVoiceStyle(GetConfInstParam(), value);
            api->ReportUserAction(8);
        }
        // A sample of the old voice stops without moving the focus.
        StopTestVoice(false);
    });
    myVoiceTargetLanguageIndex.SetUpdate([](const int& value) {
        if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi()) api->SetMyVoiceTargetLanguage(GetConfInstParam(), value);
    });
    // The labels follow even without an interface. The host gets the value clamped to 0..1, while
    // the state keeps what was set.
    audioBalance.SetUpdate([this](const float& value) {
        UpdateVolumePercentLabels();
        if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi())
            api->SetAudioBalance(GetConfInstParam(), ClampBalance(value));
    });
    voiceEngineIndex.SetUpdate([this](const int& value) {
        const auto& engines = voiceEngines.Get();
        // An index outside the current list is dropped before it can be used to look up an engine
        // id.
        if (value < 0 || static_cast<std::size_t>(value) >= engines.size()) return;
        if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi())
            api->SetVoiceEngine(GetConfInstParam(), Vek::CStringT<char>(engines[static_cast<std::size_t>(value)]));
    });
}

// A partial refresh: only the speaking list and its index are replaced, again list first, and all
// other states stay untouched.
void CVoiceTranslationDataModel::RefreshSpeakingLanguage() {
    uui::IUuiAiInterpretApi* api = GetAiInterpretApi();
    if (!api) return;
    const uui::ConfInstParam param = GetConfInstParam();
    api->PrepareInfo(param);
    const uui::AiInterpretationInfo info = api->GetInterpretationInfo(param);
    speakingLanguages.SetWithoutNotify(LocaliseLanguageNames(info.speakingLanguageNames, info.speakingLanguageIds));
    speakingLanguageIndex.SetWithoutNotify(info.speakingIndex);
}

// Any missing step counts as not joined by telephone.
bool CVoiceTranslationDataModel::IsJoinByTelephone() {
    IVekConfInst* inst = GetDefaultConfInst();
    IConfUserList* users = inst ? inst->GetUserList() : nullptr;
    IConfUser* me = users ? users->GetMyself() : nullptr;
    return me && me->GetAudioType() == 1;
}

// The chosen index is applied to the meeting's voice list, fetched anew, and not to voiceStyles,
// so both must have the same order. The result is the entry's voiceId, not a position.
int CVoiceTranslationDataModel::GetCurrentVoiceIndex() {
    IVekConfInst* inst = GetDefaultConfInst();
    ITranslationVoiceAPI* voices = inst ? inst->GetTranslationVoiceAPI() : nullptr;
    if (!voices) return -1;
    std::vector<TranslationVoiceItem> list;
    voices->GetVoiceList(list);
    const int index = voiceStyleIndex.Get();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return -1;
    return list[static_cast<std::size_t>(index)].voiceId;
}

// Without a chosen voice or an interface the state is set to false, so an earlier voice's
// readiness does not linger.
void CVoiceTranslationDataModel::CheckVoiceResourceReady() {
    const int id = GetCurrentVoiceIndex();
    uui::IUuiAiInterpretApi* api = GetAiInterpretApi();
    if (id < 0 || !api) {
        voiceResourceReady.Set(false);
        return;
    }
    voiceResourceReady.Set(api->IsVoiceResourceReady(GetConfInstParam(), id) == 1);
}

// Changes no state itself: the button and the playing flag change when the sink receives
// OnTestVoiceStarted. Without a chosen voice nothing is requested.
void CVoiceTranslationDataModel::StartTestVoice() {
    const int id = GetCurrentVoiceIndex();
    if (id < 0) return;
    if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi()) api->StartTestVoice(GetConfInstParam(), id);
}

void CVoiceTranslationDataModel::PauseTestVoice() {
    if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi()) api->PauseTestVoice(GetConfInstParam());
}

void CVoiceTranslationDataModel::ResumeTestVoice() {
    if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi()) api->ResumeTestVoice(GetConfInstParam());
}

// The flag is set before the request, since the sink's OnTestVoiceStopped reads it and could run
// during the call.
void CVoiceTranslationDataModel::StopTestVoice(bool focusStopAfter) {
    focusStopAfterTestVoice = focusStopAfter;
    if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi()) api->StopTestVoice(GetConfInstParam());
}

void CVoiceTranslationDataModel::EnsureUuiSinkRegistered() {
    uui::IUuiAiInterpretApi* api = GetAiInterpretApi();
    if (!api || !sink) return;
    // The set, not the address: a new meeting's interface may sit where the old one was.
    auto& owner = api->GetSinksOwner();
    // Asking the set first lets every refresh call this without adding the sink twice.
    if (!owner.HasSink(sink.get())) owner.AddSink(sink.get());
    registeredApi = api;
}

void CVoiceTranslationDataModel::NotifyVoiceTranslationPanelHide() {
    if (uui::IUuiAiInterpretApi* api = GetAiInterpretApi()) api->NotifyPanelHidden(GetConfInstParam());
}

// Only asks the host to stop and reports the action; the status states change when the stop event
// triggers a full refresh.
void CVoiceTranslationDataModel::StopTranslation() {
    uui::IUuiAiInterpretApi* api = GetAiInterpretApi();
    if (!api) return;
    api->StopVoiceTranslator(GetConfInstParam());
    ReportByVisibility(api, 11, 5);
}

// The status and the spoken message change only when the host accepts with 1, so a refused
// submission leaves the earlier choice in place.
void CVoiceTranslationDataModel::SubmitThumbsUpFeedback() {
    uui::IUuiAiInterpretApi* api = GetAiInterpretApi();
    if (!api || api->SubmitThumbsUp(GetConfInstParam()) != 1) return;
    feedbackStatus.Set(uui::UuiVoiceTranslationFeedbackStatus(1));
    hui::Environment::Instance().NotifyAccessibilityMessage("thumbs up, selected");
}

// Works like the thumbs-up case with status 2; both write the same state, so the last accepted
// choice replaces the other.
void CVoiceTranslationDataModel::SubmitThumbsDownFeedback() {
    uui::IUuiAiInterpretApi* api = GetAiInterpretApi();
    if (!api || api->SubmitThumbsDown(GetConfInstParam()) != 1) return;
    feedbackStatus.Set(uui::UuiVoiceTranslationFeedbackStatus(2));
    hui::Environment::Instance().NotifyAccessibilityMessage("thumbs down, selected");
}
