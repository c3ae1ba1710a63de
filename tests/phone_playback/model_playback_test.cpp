// Greeting playback in the phone model: host requests, the player's reports
// per play type, and what stops a playback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone/helper/setting_panel_phone_audio_player_impl.h>
#include <vekbase/logging.h>

#include "../phone_model/phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using halvo_sipcall_app::VekCallHandlingPlayRequest;
using PlayType = CPhoneSettingDataModel::PlayObjType;
using Status = halvo_sipcall_app::SIPAudioFilePlayerStatus;

// Follows greeting playback through the phone model, with the player implementation running on the
// fake host. A request goes out through the call-handling API, its answer reaches
// OnRequestPlayUrlDone, PlayUrl hands the address to the player, and the host's reports come back
// into the model's states. _curPlayType links these steps: it must be set before the address
// arrives, and it decides which states the reports change. The helpers start playbacks directly
// and print the greeting flags of the four routing blocks as one string.
class PlaybackTest : public PhoneModelTest {
protected:
    // Installs the player before any test body runs, since the tests start playbacks and read the
    // host's calls at once.
    PlaybackTest() { Model().InitPhoneAudioPlayer(); }

    fake_host::FakeSIPAudioFilePlayer& Host() { return pt.AudioFilePlayer(); }
    std::vector<VekCallHandlingPlayRequest> PlayRequests() {
        std::vector<VekCallHandlingPlayRequest> out;
        // A request without arguments is kept as a default one, so positions and counts still
        // match what was sent.
        for (const auto& r : Api().RequestsNamed("RequestPlayUrl")) out.push_back(r.args.value_or(VekCallHandlingPlayRequest{}));
        return out;
    }
    std::size_t HostCallsNamed(const std::string& name) {
        return std::count_if(Host().Calls().begin(), Host().Calls().end(), [&](const auto& c) { return c.name == name; });
    }
    // Starts a local file for the given play type, as PlayUrl does after the host's answer.
    unsigned StartLocal(PlayType type) {
        // The type goes first because PlayUrl starts nothing while it is kPlayNone.
        Model()._curPlayType = type;
        Model().PlayUrl("/greetings/a.wav");
        // The id is read from the host, so it belongs to this start only if PlayUrl really started
        // something.
        return Host().LastStartedId();
    }
    // The order is part of the format of Flags: business busy, business unanswered, closed busy,
    // closed unanswered. Changing it changes the meaning of the expected strings in the tests.
    static std::vector<RoutingTypeData*> Blocks() {
        return {&Model().routingBusinessBusy, &Model().routingBusinessUnanswered, &Model().routingClosedBusy,
                &Model().routingClosedUnanswered};
    }
    // Raises both flags on all eight greetings, a state real use need not reach, so that whatever
    // a call clears, or wrongly leaves alone, shows up in Flags.
    static void RaiseAllGreetingFlags() {
        for (auto* b : Blocks())
            for (VoiceSetting* v : {&b->voicemailGreeting, &b->disconnectGreeting}) {
                v->isPlaying.Set(true);
                v->activityIndicator.Set(true);
            }
    }
    // "pa" per greeting (voicemail, disconnect) of each block: p playing, a activity, - clear.
    static std::string Flags() {
        // Each block gives four characters and a space, the last block too, so expected strings
        // end in a space. "pa-- " means the voicemail greeting is playing with activity and the
        // disconnect greeting is clear.
        std::string out;
        for (auto* b : Blocks()) {
            for (VoiceSetting* v : {&b->voicemailGreeting, &b->disconnectGreeting}) {
                out += v->isPlaying.Get() ? 'p' : '-';
                out += v->activityIndicator.Get() ? 'a' : '-';
            }
            out += ' ';
        }
        return out;
    }
};

TEST_F(PlaybackTest, AGreetingRequestCarriesItsKindFileIdAndRoutingType) {
    // This call takes the play type from its caller; the next one takes none and sets
    // kPlayRoutingGreeting itself.
    Model().RequestPlayGreeting(halvo_sipcall_app::kRoutingTypeClosedBusy, "file-9", CPhoneSettingDataModel::kPlayUploadPreview, "custom-1");
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayUploadPreview);
    Model().SendIpcEventReqeustPlayGreeting(halvo_sipcall_app::kRoutingTypeBusinessBusy, "", "custom-2");
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayRoutingGreeting);
    Model().RequestPlayTts(halvo_sipcall_app::kRoutingTypeBusinessBusy, {{Text("Hello"), Text("en-US"), Text("v1")}});
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayRoutingGreeting) << "text to speech keeps the type";

    const auto requests = PlayRequests();
    // The entries are read by index below, so a missing request has to end the test here.
    ASSERT_EQ(requests.size(), 3u);
    // The kind follows from what is to be played: 2 for a greeting with a file id, 3 for a
    // greeting without one, 1 for text to speech.
    EXPECT_EQ(requests[0].kind, 2);
    EXPECT_EQ(requests[0].fileId, Text("file-9"));
    EXPECT_EQ(requests[0].customRoutingType, Text("custom-1"));
    EXPECT_FALSE(requests[0].reserved.has_value());
    EXPECT_EQ(requests[1].kind, 3) << "no file id";
    EXPECT_EQ(requests[1].customRoutingType, Text("custom-2"));
    EXPECT_EQ(requests[2].kind, 1);
    ASSERT_EQ(requests[2].messages.size(), 1u);
    EXPECT_EQ(requests[2].messages[0].text, Text("Hello"));

    Sip().SetCallHandlingSettingsAPI(nullptr);
    Model().RequestPlayGreeting(halvo_sipcall_app::kRoutingTypeBusinessBusy, "f", CPhoneSettingDataModel::kPlayRoutingGreeting, "");
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayRoutingGreeting);  // nothing sent, no failure
}

TEST_F(PlaybackTest, AGreetingPlaysFromRequestToEnd) {
    auto& busy = Model().routingBusinessUnanswered;
    // The test raises the flags itself, before the request; below, the model is expected only to
    // lower them as the playback goes on.
    busy.voicemailGreeting.isPlaying.Set(true);
    busy.voicemailGreeting.activityIndicator.Set(true);
    // Clears the other greetings while keeping this one: the voicemail greeting must still count
    // as playing when the host reports below.
    Model().StopPlayOtherGreeting(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    Model().SendIpcEventReqeustPlayGreeting(halvo_sipcall_app::kRoutingTypeBusinessUnanswered, "file-1", "");
    ASSERT_EQ(PlayRequests().size(), 1u);

    // The answer carries the id of the recorded request, as the host's would, along with result 0
    // and the address to play.
    Api().PostPlayUrlDone(Api().RequestsNamed("RequestPlayUrl")[0].id, 0, "", "https://files.example/g1");
    host.RunPending();
    ASSERT_EQ(Api().CountNamed("RequestAudioFile"), 1u) << "the player downloads the address";
    // Set before playback starts, because the model has taken the duration from the player by the
    // time status 3 has been handled.
    Host().SetDuration(2000);
    Api().PostAudioFileDone(Api().RequestsNamed("RequestAudioFile")[0].id, "https://files.example/g1", "/cache/g1.wav");
    host.RunPending();
    ASSERT_EQ(HostCallsNamed("StartPlayFile"), 1u);
    const unsigned id = Host().LastStartedId();

    // Status 3 ends only the waiting: the activity flag goes down while the playing flag stays up
    // until the end is reported.
    Host().PostStatus(id, 3);
    host.RunPending();
    EXPECT_TRUE(busy.voicemailGreeting.isPlaying.Get());
    EXPECT_FALSE(busy.voicemailGreeting.activityIndicator.Get()) << "playback started";
    EXPECT_EQ(Helper().playDuration, 2000u);
    EXPECT_EQ(Model().GetCurrentPlayDuration(), 2000u);

    // The end resets everything the playback had set: playing flag, stored duration and play type.
    Host().PostTerminated(id);
    host.RunPending();
    EXPECT_FALSE(busy.voicemailGreeting.isPlaying.Get());
    EXPECT_EQ(Helper().playDuration, 0u);
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone) << "the end clears the type";
}

TEST_F(PlaybackTest, AnErrorAnswerShowsTheErrorAndEndsThePlayback) {
    for (PlayType type : {CPhoneSettingDataModel::kPlayRoutingGreeting, CPhoneSettingDataModel::kPlayPeerGreeting,
                          CPhoneSettingDataModel::kPlayRecordingPreview}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Raised anew for each type, since the greeting types clear all of these flags.
        RaiseAllGreetingFlags();
        // A value other than 0, so that the reset expected for the recording preview can be seen.
        Model().playStatus4.Set(Status(3));
        Model()._curPlayType = type;
        // Result 5 comes with a usable address, so only the error can be what keeps the player
        // from starting.
        Model().OnRequestPlayUrlDone("req-x", 5, "The greeting is not available", "https://files.example/g");
        // The window is opened by the error and is read on the next line, so the test cannot go on
        // without it.
        ASSERT_TRUE(Helper().errorWindow);
        EXPECT_THAT(Helper().errorWindow->Content()->Print(), HasSubstr("The greeting is not available"));
        EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone);
        EXPECT_EQ(Api().CountNamed("RequestAudioFile"), 0u) << "nothing plays";
        // An error clears only what belongs to the type: the recording preview resets its own
        // status and leaves the greeting flags raised, while both greeting types lower all of
        // them.
        if (type == CPhoneSettingDataModel::kPlayRecordingPreview) {
            EXPECT_EQ(Model().playStatus4.Get(), 0u);
            EXPECT_EQ(Flags(), "papa papa papa papa ");
        } else {
            EXPECT_EQ(Flags(), "---- ---- ---- ---- ");
        }
    }
}

TEST_F(PlaybackTest, SuccessfulAnswersPlayByPlayType) {
    // Without a play type the answer has no receiver, so even a good address is not downloaded.
    Model()._curPlayType = CPhoneSettingDataModel::kPlayNone;
    Model().OnRequestPlayUrlDone("r", 0, "", "https://files.example/a");
    EXPECT_EQ(Api().CountNamed("RequestAudioFile"), 0u) << "nobody asked";

    Model()._curPlayType = CPhoneSettingDataModel::kPlayPeerGreeting;
    Model().OnRequestPlayUrlDone("r", 0, "", "https://files.example/a");
    EXPECT_EQ(Api().CountNamed("RequestAudioFile"), 0u) << "the peer plays it";
    // The type is cleared although nothing was played here, so a second answer would find nobody
    // waiting.
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone);

    Model()._curPlayType = CPhoneSettingDataModel::kPlayIvrGreeting;
    // The empty address leaves the play type in place: the next answer plays without the type
    // being set again.
    Model().OnRequestPlayUrlDone("r", 0, "", "");
    EXPECT_EQ(Api().CountNamed("RequestAudioFile"), 0u) << "an empty address plays nothing";
    Model().OnRequestPlayUrlDone("r", 0, "", "https://files.example/a");
    // Requests are counted from the start of the test, so 1 also confirms that the three answers
    // before this one asked for none.
    EXPECT_EQ(Api().CountNamed("RequestAudioFile"), 1u);
}

TEST_F(PlaybackTest, EachPlayTypeUpdatesItsOwnStates) {
    // The pointers name the states a type may write. The checks compare them with each state in
    // turn, so both a missing write and a write to the wrong state are found.
    struct Case {
        PlayType type;
        hui::State<Status>* status;          // null: no status state of its own
        hui::State<float>* progress;         // null: no progress state
    };
    auto& m = Model();
    // The two greeting types have no status state and show themselves through the greeting flags.
    // The message preview and the IVR greeting have a status but no progress.
    const Case cases[] = {
        {CPhoneSettingDataModel::kPlayRoutingGreeting, nullptr, nullptr},
        {CPhoneSettingDataModel::kPlayPeerGreeting, nullptr, nullptr},
        {CPhoneSettingDataModel::kPlayUploadPreview, &m.playStatus3, &m.playProgress3},
        {CPhoneSettingDataModel::kPlayRecordingPreview, &m.playStatus4, &m.playProgress4},
        {CPhoneSettingDataModel::kPlayTtsMessagePreview, &m.playStatus5, nullptr},
        {CPhoneSettingDataModel::kPlayTtsAllPreview, &m.playStatus6, &m.playProgress6},
        {CPhoneSettingDataModel::kPlayIvrGreeting, &m.playStatus7, nullptr},
    };
    hui::State<Status>* statuses[] = {&m.playStatus3, &m.playStatus4, &m.playStatus5, &m.playStatus6, &m.playStatus7};
    hui::State<float>* progresses[] = {&m.playProgress3, &m.playProgress4, &m.playProgress6};
    // With a duration of 4000 the report at 1000 below must give a progress of 0.25.
    Host().SetDuration(4000);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        for (auto* s : statuses) s->Set(Status(0));
        // Progress is a fraction of the duration, so -1 cannot come from a report and marks a
        // state nobody has written.
        for (auto* p : progresses) p->Set(-1.0f);
        RaiseAllGreetingFlags();
        const unsigned id = StartLocal(c.type);

        Host().PostStatus(id, 3);
        Host().PostProgress(id, 1000);
        host.RunPending();
        // Status 3 must appear in the type's own state alone; for the greeting types no pointer
        // matches and all five have to stay 0.
        for (auto* s : statuses) EXPECT_EQ(s->Get(), s == c.status ? 3u : 0u);
        for (auto* p : progresses) EXPECT_FLOAT_EQ(p->Get(), p == c.progress ? 0.25f : -1.0f);
        // A row without a status state is a greeting type, and only those may touch the flags.
        const bool greeting = c.status == nullptr;
        EXPECT_EQ(Flags(), greeting ? "p-p- p-p- p-p- p-p- " : "papa papa papa papa ") << "status 3 ends the activity";

        Host().PostTerminated(id);
        host.RunPending();
        for (auto* s : statuses) EXPECT_EQ(s->Get(), 0u);
        if (c.progress) {
            EXPECT_FLOAT_EQ(c.progress->Get(), 0.25f) << "progress keeps its last value";
        }
        // The end lowers the playing flags for greeting types only; for previews all flags must
        // stay as they were raised.
        EXPECT_EQ(Flags(), greeting ? "---- ---- ---- ---- " : "papa papa papa papa ");
        EXPECT_EQ(Helper().playDuration, 0u);
    }
}

TEST_F(PlaybackTest, ProgressFetchesTheDurationOnceAndWaitsWhileItIsZero) {
    const unsigned id = StartLocal(CPhoneSettingDataModel::kPlayRecordingPreview);
    // The fake host has no duration yet. Dividing by zero would give no usable fraction, so the
    // progress must keep its starting value of -1.
    Host().PostProgress(id, 500);
    host.RunPending();
    EXPECT_FLOAT_EQ(Model().playProgress4.Get(), -1.0f) << "no duration yet";

    Host().SetDuration(2000);
    // The same position again, now with a duration of 2000: 500 / 2000 gives 0.25, so the earlier
    // zero was not kept as the answer.
    Host().PostProgress(id, 500);
    host.RunPending();
    EXPECT_FLOAT_EQ(Model().playProgress4.Get(), 0.25f);
    Host().SetDuration(1000);  // not asked again
    // 1000 / 2000 gives 0.5 with the stored duration; had the model asked again, 1000 / 1000 would
    // give 1.
    Host().PostProgress(id, 1000);
    host.RunPending();
    EXPECT_FLOAT_EQ(Model().playProgress4.Get(), 0.5f);
}

TEST_F(PlaybackTest, StopPlayOtherGreetingKeepsOnlyWhatTheChosenTypePlays) {
    auto& m = Model();
    // Type 1 forwards to voicemail, type 3 plays a message then disconnects, type 4 disconnects.
    m.routingBusinessBusy.routingActions.Set({halvo_sipcall_app::kRoutingActionForwardToVoicemail});
    m.routingClosedBusy.routingActions.Set({halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect});
    m.routingClosedUnanswered.routingActions.Set({halvo_sipcall_app::kRoutingActionDisconnect});
    struct Case {
        halvo_sipcall_app::RoutingType type;
        const char* flags;
    };
    // Only the chosen block may keep flags, and its routing action decides which: voicemail keeps
    // the first pair, a message before disconnecting the second, a plain disconnect both. A type
    // without a block clears all four.
    const Case cases[] = {
        {halvo_sipcall_app::kRoutingTypeBusinessBusy, "pa-- ---- ---- ---- "},
        {halvo_sipcall_app::kRoutingTypeClosedBusy, "---- ---- --pa ---- "},
        {halvo_sipcall_app::kRoutingTypeClosedUnanswered, "---- ---- ---- papa "},
        {halvo_sipcall_app::kRoutingTypeNone, "---- ---- ---- ---- "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The call only lowers flags, so each case has to start with all of them raised.
        RaiseAllGreetingFlags();
        m.StopPlayOtherGreeting(c.type);
        EXPECT_EQ(Flags(), c.flags);
    }
    RaiseAllGreetingFlags();
    // Lowers the activity flags and nothing else: greetings that are playing still count as
    // playing.
    m.ResetPlayGreetingActivityIndicator();
    EXPECT_EQ(Flags(), "p-p- p-p- p-p- p-p- ");
}

TEST_F(PlaybackTest, UnselectingThePageStopsOnlyGreetingPlayback) {
    StartLocal(CPhoneSettingDataModel::kPlayRecordingPreview);
    // A recording preview is not greeting playback, so leaving the page neither stops it nor
    // clears its type.
    Model().OnUnSelect();
    EXPECT_EQ(HostCallsNamed("StopPlay"), 0u);
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayRecordingPreview);

    RaiseAllGreetingFlags();
    const unsigned id = StartLocal(CPhoneSettingDataModel::kPlayRoutingGreeting);  // stops the preview first
    // Counted after the start above, which already stopped the preview; otherwise that stop would
    // be taken for the one from OnUnSelect.
    const std::size_t stops = HostCallsNamed("StopPlay");
    // A value no playback here produces, so the zero below can only come from the reset.
    Helper().playDuration = 1234;
    Model().OnUnSelect();
    ASSERT_EQ(HostCallsNamed("StopPlay"), stops + 1);
    // The stop must name the greeting's own play id, not that of the preview before it.
    EXPECT_EQ(Host().Calls().back().playId, id);
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone);
    EXPECT_EQ(Helper().playDuration, 0u);
    EXPECT_EQ(Flags(), "---- ---- ---- ---- ");
}

TEST_F(PlaybackTest, PlayUrlNeedsAnAddressAndAPlayTypeAndLogsTheAddressMarked) {
    // The trace switch outlives the test, so it is put back at the end. Checks in between should
    // stay EXPECT: a failed ASSERT would return early and leave tracing on.
    const bool trace = logging::IsTraceLogEnabled();
    logging::SetTraceLogEnabled(true);
    // Has to exist before the calls whose lines are searched below.
    logging::CapturedLogs logs;
    // Two refusals: an address without a play type, then a play type without an address. Neither
    // may reach the host.
    Model()._curPlayType = CPhoneSettingDataModel::kPlayNone;
    Model().PlayUrl("/a.wav");
    Model()._curPlayType = CPhoneSettingDataModel::kPlayIvrGreeting;
    Model().PlayUrl("");
    EXPECT_EQ(HostCallsNamed("StartPlayFile"), 0u);
    Model().PlayUrl("https://files.example/g?token=secret");
    // The address stands between {E} and {/E} in the log, and the type is written as its number, 7
    // for the IVR greeting.
    EXPECT_TRUE(logs.Contains("CPhoneSettingDataModel::PlayUrl, url={E}https://files.example/g?token=secret{/E}, _curPlayType=7"));
    // The captured lines are searched as a whole, not only those of PlayUrl: a line that mentions
    // the token must show the address with its marks.
    for (const auto& line : logs.Texts())
        if (line.find("token=secret") != std::string::npos) {
            EXPECT_THAT(line, HasSubstr("{E}https://files.example/g?token=secret{/E}"));
        }
    logging::SetTraceLogEnabled(trace);
}

TEST_F(PlaybackTest, ANewPageBuildStopsTheOldPlayersPlaybackAndReplacesIt) {
    // This second reference keeps the old player alive after the model lets go of it, so the
    // comparison of old and new below is between two living objects.
    auto old = std::dynamic_pointer_cast<hui::SettingPanelPhoneAudioPlayerImpl>(Model()._phoneAudioPlayer);
    ASSERT_TRUE(old);
    const unsigned oldId = StartLocal(CPhoneSettingDataModel::kPlayUploadPreview);
    Host().PostStatus(oldId, 3);
    host.RunPending();
    ASSERT_EQ(Model().playStatus3.Get(), 3u);
    // Building the page again replaces the player while the preview still runs, so the old
    // playback must be stopped and its states reset first.
    Model().RequestAllCallHandlingSetting();  // what each page build does
    ASSERT_NE(Model()._phoneAudioPlayer, old);
    // The host lists its sinks by this interface, so the new player is cast to it for the
    // comparison below.
    auto* fresh = dynamic_cast<halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2*>(Model()._phoneAudioPlayer.get());
    // The last call is read next, which needs a list that is not empty.
    ASSERT_FALSE(Host().Calls().empty());
    EXPECT_EQ(Host().Calls().back().name, "StopPlay");
    EXPECT_EQ(Host().Calls().back().playId, oldId);
    EXPECT_EQ(Model().playStatus3.Get(), 0u) << "the preview ended with it";
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone);

    // A late report of the stopped playback reaches neither player nor model.
    Host().PostStatus(oldId, 3);
    host.RunPending();
    // The old player is still alive here through the local pointer, so the report is dropped
    // because its playback is over, not for want of a receiver.
    EXPECT_EQ(Model().playStatus3.Get(), 0u);
    std::weak_ptr<hui::SettingPanelPhoneAudioPlayerImpl> watch = old;
    // Releases the test's own reference. If anything else still held the old player, the weak
    // pointer would not expire.
    old.reset();
    EXPECT_TRUE(watch.expired()) << "the model held the only other reference";
    // Checked after the release, because the old player leaves the host's list only when it is
    // destroyed.
    EXPECT_THAT(Host().Sinks(), ElementsAre(fresh)) << "the old player unregistered as it went";

    // The new player must take over fully: a start and its report have to reach the same state as
    // before.
    const unsigned id = StartLocal(CPhoneSettingDataModel::kPlayUploadPreview);
    Host().PostStatus(id, 3);
    host.RunPending();
    EXPECT_EQ(Model().playStatus3.Get(), 3u);
}

TEST_F(PlaybackTest, ClosingTheGreetingDialogsStopsTheirPreviews) {
    struct Case {
        PlayType type;
        hui::DialogType dialog;
        bool stops;
    };
    // Each dialog stops only the previews that belong to it. The IVR greeting shows both sides:
    // closing the add-greeting dialog leaves it playing, closing the IVR menu options stops it.
    const Case cases[] = {
        {CPhoneSettingDataModel::kPlayUploadPreview, hui::kDialogAddGreeting, true},
        {CPhoneSettingDataModel::kPlayTtsAllPreview, hui::kDialogAddGreeting, true},
        {CPhoneSettingDataModel::kPlayIvrGreeting, hui::kDialogAddGreeting, false},
        {CPhoneSettingDataModel::kPlayIvrGreeting, hui::kDialogIvrMenuOptions, true},
        {CPhoneSettingDataModel::kPlayRecordingPreview, hui::kDialogIvrMenuOptions, false},
        {CPhoneSettingDataModel::kPlayRoutingGreeting, hui::kDialogAddGreeting, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The dialog has to be open before the playback starts, so that CloseDialog has a window
        // to close.
        Model().PopupDialog(c.dialog, {1, 0});
        StartLocal(c.type);
        // Counted after the start, since StartLocal may itself stop a playback left by the case
        // before: row three leaves the IVR greeting playing and row four's start stops it.
        const std::size_t stopsBefore = HostCallsNamed("StopPlay");
        Model().CloseDialog(c.dialog);
        EXPECT_EQ(HostCallsNamed("StopPlay"), stopsBefore + (c.stops ? 1 : 0));
        // Where the dialog does not own the playback its type must survive, or later reports would
        // no longer reach the right states.
        EXPECT_EQ(Model()._curPlayType, c.stops ? CPhoneSettingDataModel::kPlayNone : c.type);
        // The window goes away in either case; only the stop depends on the play type.
        EXPECT_FALSE(Model().DialogWindow(c.dialog));
    }
}

}  // namespace
}  // namespace phone_tests
