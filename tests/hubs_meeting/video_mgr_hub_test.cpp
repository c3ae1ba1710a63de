/*
 * Runs HuiVideoMgrHub against the fake host's services and checks what starting and stopping it
 * leaves on them. Init creates the managers and adds their sinks to the host's interfaces; the
 * fake service's journal notes adds and removes under area names, so the tests can compare whole
 * sequences as well as the sink lists left at the end. One pair of constants holds the full add
 * and remove order, and the cases with a missing interface derive their expectation from the first
 * of them. The cached conference-manager pointer and the lower-third instance are reached without
 * a hub, so each test stops or destroys its hub before it ends.
 */
#include <functional>
#include <string>
#include <vector>

#include <hUIModule/hUIModule/hui_vek_interface.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hUI/tokens.h>
#include <hUIModule/theme_mgr.h>
#include <hVideoUIVelum/AlertDialog/alert_dialog_mgr.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h>
#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>
#include <hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h>
#include <hVideoUIVelum/meeting_component/clinical_note/meeting_clinical_note_manager.h>
#include <hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h>
#include <hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h>
#include <hVideoUIVelum/meeting_component/meeting_language/meeting_language_manager.h>
#include <hVideoUIVelum/meeting_component/transcript/meeting_transcript_manager.h>

#include "hub_world.h"

namespace {

using Areas = std::vector<std::string>;
namespace uui = ns_hv_conf_universal_ui;

// The meeting-information manager registers with the meeting-info API and the
// meeting-control registry; the encryption manager with the meeting-info API.
const Areas kAllAdds = {"root",       "leaveSession", "confUserAction", "archive",      "meetingControl",
                        "colorMode",  "meetingControl", "share",        "meetingInfo",  "meetingControl",
                        "meetingInfo", "transcript",  "transcript",     "clinicalNote", "disclaimer"};
// The same fifteen areas as in kAllAdds, and mostly in the same order: the managers are taken back
// first to last, not in reverse. The one difference is the meeting-information manager, which adds
// "meetingInfo" and then "meetingControl" but removes "meetingControl" first. The encryption
// manager's "meetingInfo" follows, so the two "meetingInfo" entries stand side by side here.
const Areas kAllRemoves = {"root",       "leaveSession", "confUserAction", "archive",    "meetingControl",
                           "colorMode",  "meetingControl", "share",        "meetingControl", "meetingInfo",
                           "meetingInfo", "transcript",  "transcript",     "clinicalNote", "disclaimer"};

using HubTest = HubWorld;

// Covers one full cycle in three views: the journal for the order of calls, the sink lists for who
// is registered, and the log for the order in which managers start. A change to the order of
// managers in the hub has to be carried into both area constants and into the list of log texts.
TEST_F(HubTest, InitRegistersEveryManagerInOrderAndUninitTakesAllBack) {
    HuiVideoMgrHub hub;
    logging::CapturedLogs logs;
    hub.Init();

    EXPECT_EQ(uui.Journal().Areas("add"), kAllAdds);
    EXPECT_TRUE(uui.Journal().Areas("remove").empty());
    EXPECT_EQ(GetCachedConfMgrAPI(), conf);

    // Each sink is the manager the hub holds, seen through the right base.
    auto* settings = static_cast<CMeetingSettingMgr*>(hub.GetSettingMgr());
    auto* hostControl = static_cast<CMeetingHostControlMgr*>(hub.GetHostControlMgr());
    auto* bva = static_cast<MeetingBvaFeaturesManager*>(hub.GetBvaFeaturesMgr());
    auto* alert = static_cast<AlertDialogMgr*>(hub.GetAlertDialogMgr());
    ASSERT_TRUE(settings && hostControl && bva && alert);
    const auto& controlSinks = uui.MeetingControlLogic().SinkList().Sinks();
    // The positions follow the three "meetingControl" entries of kAllAdds: settings first, then
    // the host tools, then meeting information.
    ASSERT_EQ(controlSinks.size(), 3u);
    EXPECT_EQ(controlSinks[0], static_cast<uui::IMeetingControlUniversalUiSink*>(settings));
    EXPECT_EQ(controlSinks[1], static_cast<uui::IMeetingControlUniversalUiSink*>(hostControl));
    // Needs two casts. The getter returns the hub's interface for the manager, and static_cast
    // cannot step from that to an unrelated sink base, so it goes down to the concrete class and
    // up again. The bases of one object may have different addresses, so the comparison must be
    // made in the sink type.
    EXPECT_EQ(controlSinks[2], static_cast<uui::IMeetingControlUniversalUiSink*>(
                                   static_cast<CMeetingInfoMgr*>(hub.GetInfoMgr())));
    EXPECT_TRUE(uui.OptionStore().IsRegistered(hui::ThemeMgr::GetInstance()));
    EXPECT_TRUE(uui.Share().IsRegistered(hostControl));
    // The assistant and voice-notes registrations have no area in kAllAdds, so the sink lists are
    // the only place where this test sees them. Two different managers register with the assistant
    // interface, and each is checked by itself.
    EXPECT_TRUE(uui.Bva().IsRegistered(static_cast<uui::IBvaUniversalUiSink*>(hostControl)));
    EXPECT_TRUE(uui.Bva().IsRegistered(static_cast<uui::IBvaUniversalUiSink*>(bva)));
    EXPECT_EQ(uui.VoiceNotes().SinkCount(), 1u);
    EXPECT_TRUE(uui.Transcript().IsRegistered(static_cast<uui::ITranscriptUniversalUiSink*>(bva)));
    EXPECT_TRUE(uui.Transcript().IsRegistered(
        static_cast<uui::ITranscriptUniversalUiSink*>(static_cast<MeetingTranscriptManager*>(hub.GetTranscriptMgr()))));
    EXPECT_TRUE(uui.RootSinks().IsRegistered(alert));
    EXPECT_TRUE(uui.Deepfake().SinkList().Sinks().empty());  // only after the host reports it created

    const std::vector<std::string> expectedLogOrder = {
        "Init", "[MeetingBvaFeaturesManager] InitManager", "[MeetingTranscriptManager] InitManager ITranscriptUniversalUiSink Added",
        "[MeetingClinicalNoteManager] InitManager"};
    // The cursor moves only forward through the captured texts, so an expected text is looked for
    // from the line where the previous one matched. One that appears only earlier is not found:
    // the cursor reaches the end and the check below fails, as it then does for the rest of the
    // list.
    std::size_t at = 0;
    const auto texts = logs.Texts();
    for (const std::string& expected : expectedLogOrder) {
        while (at < texts.size() && texts[at].find(expected) == std::string::npos) ++at;
        EXPECT_LT(at, texts.size()) << "missing or out of order: " << expected;
    }

    // Emptied here so that the areas read below come from Uninit alone, and an add made during
    // Uninit would show up.
    uui.Journal().Clear();
    hub.Uninit();
    EXPECT_EQ(uui.Journal().Areas("remove"), kAllRemoves);
    EXPECT_TRUE(uui.Journal().Areas("add").empty());
    EXPECT_TRUE(uui.MeetingControlLogic().SinkList().Sinks().empty());
    // The theme manager is reached through its own GetInstance and not through the hub, so a
    // registration left in the option store would outlast the hub.
    EXPECT_FALSE(uui.OptionStore().IsRegistered(hui::ThemeMgr::GetInstance()));
    EXPECT_TRUE(uui.Bva().GetSinksOwner().Sinks().empty());
    EXPECT_EQ(uui.VoiceNotes().SinkCount(), 0u);
    EXPECT_TRUE(uui.Transcript().SinkList().Sinks().empty());
    EXPECT_TRUE(uui.Disclaimer().SinkList().Sinks().empty());
    // The pointer cached during Init must go with the hub; otherwise a later hub would find it set
    // and skip its own lookup.
    EXPECT_EQ(GetCachedConfMgrAPI(), nullptr);
    EXPECT_TRUE(logs.Contains("Uninit"));
    EXPECT_TRUE(logs.Contains("[MeetingTranscriptManager] UninitManager ITranscriptUniversalUiSink Removed"));
    EXPECT_TRUE(logs.Contains("[MeetingClinicalNoteManager] UninitManager"));
}

// Walks one hub object through its states: new, started, started twice, stopped, stopped twice.
// The getters must be null in the first state and after stopping, and both repeated calls must
// have no effect.
TEST_F(HubTest, GettersAreNullBeforeInitAndAfterUninit) {
    HuiVideoMgrHub hub;
    // Each entry captures the hub by reference and asks it anew at every call, so one list serves
    // before Init, after Init and after Uninit. The cast to const void* gives managers of
    // different types one signature to loop over. A getter added to the hub needs an entry here to
    // be covered.
    const std::vector<std::function<const void*()>> getters = {
        [&] { return static_cast<const void*>(hub.GetAlertDialogMgr()); },
        [&] { return static_cast<const void*>(hub.GetSettingMgr()); },
        [&] { return static_cast<const void*>(hub.GetHostControlMgr()); },
        [&] { return static_cast<const void*>(hub.GetInfoMgr()); },
        [&] { return static_cast<const void*>(hub.GetVoiceTranslationMgr()); },
        [&] { return static_cast<const void*>(hub.GetEncryptionMgr()); },
        [&] { return static_cast<const void*>(hub.GetBvaFeaturesMgr()); },
        [&] { return static_cast<const void*>(hub.GetTranscriptMgr()); },
        [&] { return static_cast<const void*>(hub.GetDocSharePermissionDialogMgr()); },
        [&] { return static_cast<const void*>(hub.GetClinicalNoteMgr()); },
        [&] { return static_cast<const void*>(hub.GetLanguageMgr()); },
        [&] { return static_cast<const void*>(hub.GetLowerThirdSettingsMgr()); },
    };
    for (std::size_t i = 0; i < getters.size(); ++i) EXPECT_EQ(getters[i](), nullptr) << "getter " << i;
    EXPECT_EQ(CLowerThirdSettingsMgr::Instance(), nullptr);

    hub.Init();
    for (std::size_t i = 0; i < getters.size(); ++i) EXPECT_NE(getters[i](), nullptr) << "getter " << i;
    // The static instance and the hub's getter must name the same object, since code may reach the
    // manager by either way.
    EXPECT_EQ(CLowerThirdSettingsMgr::Instance(), hub.GetLowerThirdSettingsMgr());

    // A second Init creates and registers nothing new.
    const void* alertBefore = getters[0]();
    // With the first Init's entries gone, an empty journal after the second Init proves that it
    // neither added nor removed a sink. The unchanged alert pointer shows that the manager was not
    // created again.
    uui.Journal().Clear();
    hub.Init();
    EXPECT_EQ(getters[0](), alertBefore);
    EXPECT_TRUE(uui.Journal().Entries().empty());

    hub.Uninit();
    for (std::size_t i = 0; i < getters.size(); ++i) EXPECT_EQ(getters[i](), nullptr) << "getter " << i;
    EXPECT_EQ(CLowerThirdSettingsMgr::Instance(), nullptr);
    hub.Uninit();  // already released: nothing more to remove
    // The journal was last emptied before the second Init, so it now holds the removes of both
    // Uninit calls. One full set of fifteen means that the second call removed nothing.
    EXPECT_EQ(uui.Journal().Areas("remove").size(), kAllRemoves.size());
}

// The free accessor functions look up the hub owned by the client manager, not any hub that
// happens to exist. They must give null while the client manager has none, and again once it has
// let its hub go.
TEST_F(HubTest, AccessorsFollowTheClientManagersHub) {
    auto* client = HUIClientMgr::getInstance();
    EXPECT_EQ(GetMeetingSettingMgr(), nullptr);
    EXPECT_EQ(GetMeetingLanguageMgr(), nullptr);
    EXPECT_EQ(GetMeetingHostControlMgr(), nullptr);
    EXPECT_EQ(GetMeetingInfoMgr(), nullptr);

    client->InitVideoMgrHub();
    IHuiVideoMgrHub* hub = client->GetVideoMgrHub();
    ASSERT_NE(hub, nullptr);
    // The accessor gives the concrete class and the hub gives the interface, so the concrete
    // pointer is converted first and both sides are compared as the same base.
    EXPECT_EQ(static_cast<IHUIMeetingSettingMgr*>(GetMeetingSettingMgr()), hub->GetSettingMgr());
    EXPECT_EQ(static_cast<IHUIMeetingLanguageMgr*>(GetMeetingLanguageMgr()), hub->GetLanguageMgr());
    EXPECT_EQ(static_cast<IHUIMeetingHostControlMgr*>(GetMeetingHostControlMgr()), hub->GetHostControlMgr());
    EXPECT_EQ(static_cast<IHUIMeetingInfoMgr*>(GetMeetingInfoMgr()), hub->GetInfoMgr());

    client->UninitVideoMgrHub();
    EXPECT_EQ(GetMeetingSettingMgr(), nullptr);
    EXPECT_EQ(GetMeetingLanguageMgr(), nullptr);
    EXPECT_EQ(GetMeetingHostControlMgr(), nullptr);
    EXPECT_EQ(GetMeetingInfoMgr(), nullptr);
}

// Each missing host interface skips its own registrations and nothing else.
struct MissingCase {
    const char* name;
    // Takes the interface away from the fake service. It has to run before the hub's Init, which
    // is when the managers look for their interfaces.
    std::function<void(fake_host::FakeUniversalUi&)> cut;
    // The add sequence still expected, in order, with the interface gone.
    Areas adds;
};

// Subtracts one list from another, entry by entry, and keeps the order of what stays. A name in
// gone cancels one occurrence, the earliest left: {"meetingInfo"} alone would drop the entry at
// index 8 of kAllAdds and keep the one at index 10. To lose both, the name must be given twice. A
// name that does not occur in all is ignored.
Areas Without(const Areas& all, const Areas& gone) {
    Areas out;
    std::vector<std::string> left = gone;
    for (const std::string& a : all) {
        auto it = std::find(left.begin(), left.end(), a);
        if (it != left.end()) {
            // Used up once matched, so that the next equal entry of all is kept unless gone names
            // it again.
            left.erase(it);
            continue;
        }
        out.push_back(a);
    }
    return out;
}

// Takes away one interface per case and compares the complete add sequence, so a manager that gave
// up too early, or went on too far, would show. The assistant and voice-notes cases expect the
// full list because those two leave no area in it. Without the root interface no add is expected
// at all, yet Init must still create managers.
TEST_F(HubTest, EachMissingInterfaceSkipsOnlyItsOwnSteps) {
    const std::vector<MissingCase> cases = {
        {"leave session", [](auto& u) { u.RemoveLeaveSession(); }, Without(kAllAdds, {"leaveSession"})},
        {"user actions", [](auto& u) { u.RemoveConfUserAction(); }, Without(kAllAdds, {"confUserAction"})},
        {"archive", [](auto& u) { u.RemoveArchive(); }, Without(kAllAdds, {"archive"})},
        // Without the sink registry neither the settings manager (nor the
        // theme) nor the host tools register anything.
        {"meeting-control registry", [](auto& u) { u.RemoveMeetingControlLogic(); },
         Without(kAllAdds, {"meetingControl", "colorMode", "meetingControl", "share", "meetingControl"})},
        {"option store", [](auto& u) { u.RemoveOptionStore(); }, Without(kAllAdds, {"colorMode"})},
        {"share", [](auto& u) { u.RemoveShare(); }, Without(kAllAdds, {"share"})},
        {"meeting info", [](auto& u) { u.RemoveMeetingInfo(); }, Without(kAllAdds, {"meetingInfo", "meetingInfo"})},
        {"transcript", [](auto& u) { u.RemoveTranscript(); }, Without(kAllAdds, {"transcript", "transcript"})},
        {"clinical note", [](auto& u) { u.RemoveClinicalNote(); }, Without(kAllAdds, {"clinicalNote"})},
        {"disclaimer", [](auto& u) { u.RemoveDisclaimer(); }, Without(kAllAdds, {"disclaimer"})},
        {"assistant", [](auto& u) { u.RemoveBva(); }, kAllAdds},
        {"voice notes", [](auto& u) { u.RemoveVoiceNotes(); }, kAllAdds},
        {"root", [](auto& u) { u.RemoveRootInterface(); }, {}},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh service for each case, in place of the fixture's.
        fake_host::FakeUniversalUi& local = host.FreshFamily<fake_host::FakeUniversalUi>();
        c.cut(local);
        HuiVideoMgrHub hub;
        hub.Init();
        EXPECT_EQ(local.Journal().Areas("add"), c.adds);
        // These two managers must exist in every case, even when the root interface is missing and
        // nothing could be registered.
        EXPECT_NE(hub.GetAlertDialogMgr(), nullptr);
        EXPECT_NE(hub.GetDocSharePermissionDialogMgr(), nullptr);
        hub.Uninit();
        // Nothing is left registered on what exists.
        EXPECT_TRUE(local.MeetingControlLogic().SinkList().Sinks().empty());
        EXPECT_TRUE(local.OptionStore().RegisteredSinks().empty());
        EXPECT_TRUE(local.Transcript().SinkList().Sinks().empty());
        EXPECT_TRUE(local.Bva().GetSinksOwner().Sinks().empty());
        EXPECT_EQ(local.VoiceNotes().SinkCount(), 0u);
        EXPECT_TRUE(local.RootSinks().Sinks().empty());
    }
}

// One manager holds the assistant, voice-notes and transcript sinks and keeps a flag for each.
// Losing voice notes must leave the other two in place, so the flags may not be merged into one.
TEST_F(HubTest, TheAssistantAndVoiceNotesRegistrationsAreIndependent) {
    uui.RemoveVoiceNotes();
    HuiVideoMgrHub hub;
    hub.Init();
    auto* bva = static_cast<MeetingBvaFeaturesManager*>(hub.GetBvaFeaturesMgr());
    EXPECT_TRUE(bva->IsBvaSinkAdded());
    EXPECT_FALSE(bva->IsVoiceNotesSinkAdded());
    EXPECT_TRUE(bva->IsTranscriptSinkAdded());
    // The host tools still add their assistant sink.
    EXPECT_EQ(uui.Bva().GetSinksOwner().Sinks().size(), 2u);
    hub.Uninit();
}

struct ConfLookupCase {
    const char* name;
    std::function<void(HubWorld&, fake_host::FakeHost&)> cut;
    const char* message;
};

class ConfLookupTest : public HubWorld {};

// The conference manager is looked up during Init, and a failed lookup must neither stop Init nor
// be remembered as a result. Each case breaks the lookup at a different step and expects that
// step's own message.
TEST_F(ConfLookupTest, AMissingConferenceManagerIsLoggedOncePerInitAndInitGoesOn) {
    // The first case unregisters the conference module itself; the second leaves the module but
    // takes out the interface asked of it. The lambdas reach conf and host through the fixture, so
    // they act on whatever conf points to when they are called.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"fail mq_client", [&] { conf->Unregister(); }},
        {"fail conf_api_", [&] { host.AddModule(kConfAppModuleId)->RemoveInterface(kConfMgrInterfaceId); }},
    };
    for (const auto& [message, cut] : cases) {
        SCOPED_TRACE(message);
        cut();
        HuiVideoMgrHub hub;
        {
            logging::CapturedLogs logs;
            hub.Init();
            EXPECT_EQ(GetCachedConfMgrAPI(), nullptr);
            int lines = 0;
            // A line counts only when it holds both the function's name and the message of this
            // case, so other log lines that mention one of them do not spoil the count.
            for (const std::string& t : logs.Texts())
                if (t.find("GetValueOfConfApi") != std::string::npos && t.find(message) != std::string::npos) ++lines;
            EXPECT_EQ(lines, 1);
            EXPECT_NE(hub.GetLowerThirdSettingsMgr(), nullptr);
        }
        {
            // A second capture, so that the message must come from this Init and cannot be the
            // line the first one wrote.
            logging::CapturedLogs logs;
            hub.Init();  // still null: looked up (and logged) again
            EXPECT_TRUE(logs.Contains(message));
        }
        hub.Uninit();
        // The cut has damaged the conference fake, so the next case gets a new one. Otherwise the
        // second case would start with the module already unregistered and fail at the first
        // case's step.
        conf = &host.FreshFamily<fake_host::FakeConfApp>();
    }
}

// The counterpart of the failed lookup: a pointer once found is kept until Uninit, and a further
// Init does not ask again.
TEST_F(HubTest, ConferenceManagerFoundOnceIsNotLookedUpAgain) {
    HuiVideoMgrHub hub;
    hub.Init();
    ASSERT_EQ(GetCachedConfMgrAPI(), conf);
    // With the module gone, a new lookup would fail and be logged. The quiet log and the unchanged
    // pointer therefore show that none was made.
    conf->Unregister();
    logging::CapturedLogs logs;
    hub.Init();
    EXPECT_FALSE(logs.Contains("GetValueOfConfApi"));
    EXPECT_EQ(GetCachedConfMgrAPI(), conf);
    hub.Uninit();
    EXPECT_EQ(GetCachedConfMgrAPI(), nullptr);
}

// The deepfake interface may appear and vanish while the hub runs, so its sink is added and
// removed by the alert manager's notifications and not by Init.
TEST_F(HubTest, DeepfakeSinkFollowsTheHostsNotificationsAndIsTakenBackAtUninit) {
    HuiVideoMgrHub hub;
    hub.Init();
    auto* alert = static_cast<AlertDialogMgr*>(hub.GetAlertDialogMgr());
    alert->OnUniversalUiApiCreated(3);  // other types change nothing
    EXPECT_TRUE(uui.Deepfake().SinkList().Sinks().empty());
    alert->OnUniversalUiApiCreated(uui::kUniversalUiApiTypeDeepfake);
    EXPECT_TRUE(uui.Deepfake().IsRegistered(alert));
    alert->OnUniversalUiApiDestroyed(uui::kUniversalUiApiTypeDeepfake);
    EXPECT_FALSE(uui.Deepfake().IsRegistered(alert));
    // Registers the sink once more, so that Uninit has something to take back; after the destroy
    // above the final check would hold anyway.
    alert->OnUniversalUiApiCreated(uui::kUniversalUiApiTypeDeepfake);

    hub.Uninit();
    EXPECT_TRUE(uui.Deepfake().SinkList().Sinks().empty());
}

// The values are set before Init because the manager reads them while it is being created. Kind 1
// gives the create text in the primary colour, kind 0 the cancel text in the error colour.
TEST_F(HubTest, ClinicalNoteStatusIsReadAtCreation) {
    uui.ClinicalNote().SetNoteActionKind(1);
    uui.ClinicalNote().SetNoteActionVisible(0);
    HuiVideoMgrHub hub;
    hub.Init();
    auto* note = static_cast<MeetingClinicalNoteManager*>(hub.GetClinicalNoteMgr());
    EXPECT_FALSE(note->noteActionVisible.Get());
    EXPECT_EQ(note->noteStatusColor.Get(), hui::textPrimary);
    EXPECT_EQ(note->noteStatusText.Get(), "Create clinical note");
    EXPECT_TRUE(note->meetingDarkMode.IsState());

    // The test asks for the update itself after changing the kind, and the same manager must then
    // replace both colour and text.
    uui.ClinicalNote().SetNoteActionKind(0);
    note->UpdateNoteStatus();
    EXPECT_EQ(note->noteStatusColor.Get(), hui::textError);
    EXPECT_EQ(note->noteStatusText.Get(), "Ask the host to cancel the clinical note");
    hub.Uninit();
}

// Leaving the block runs the destructor, which must do all that Uninit does, in the same order.
TEST_F(HubTest, AHubDestroyedWithoutUninitTakesItsSinksBack) {
    {
        HuiVideoMgrHub hub;
        hub.Init();
        // Drops the adds of Init, so that only the destructor's work is left to compare.
        uui.Journal().Clear();
    }
    EXPECT_EQ(uui.Journal().Areas("remove"), kAllRemoves);
    EXPECT_TRUE(uui.MeetingControlLogic().SinkList().Sinks().empty());
    EXPECT_FALSE(uui.OptionStore().IsRegistered(hui::ThemeMgr::GetInstance()));
    EXPECT_TRUE(uui.Bva().GetSinksOwner().Sinks().empty());
    EXPECT_EQ(uui.VoiceNotes().SinkCount(), 0u);
    EXPECT_TRUE(uui.RootSinks().Sinks().empty());
    EXPECT_EQ(GetCachedConfMgrAPI(), nullptr);
    EXPECT_EQ(CLowerThirdSettingsMgr::Instance(), nullptr);

    // A hub that was never started, or already stopped, touches nothing.
    uui.Journal().Clear();
    { HuiVideoMgrHub idle; }
    {
        HuiVideoMgrHub stopped;
        stopped.Init();
        stopped.Uninit();
        // Emptied after Uninit and before the closing brace, so the check below sees only what the
        // destructor of a stopped hub does.
        uui.Journal().Clear();
    }
    EXPECT_TRUE(uui.Journal().Entries().empty());
}

}  // namespace
