// The greeting player on the fake host's audio-file player and call-handling API.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone/helper/setting_panel_phone_audio_player_impl.h>

#include "../phone_model/phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the greeting player against the fake host and checks which calls reach the host and which
// reports reach the player's signals. A web address first becomes a RequestAudioFile on the
// call-handling API and plays once a local path is known; other addresses go straight to
// StartPlayFile. Reports posted by the fakes arrive only when the run loop runs, so tests call
// RunPending before they look. The current play id ties both directions together: controls act on
// it, and reports for another id are dropped.
class AudioPlayerTest : public PhoneModelTest {
protected:
    fake_host::FakeSIPAudioFilePlayer& Host() { return pt.AudioFilePlayer(); }
    // Each call becomes its name, play id and, if there is one, path, as in "StartPlayFile 1
    // /a.wav" or "StopPlay 1". The numeric value is left out, so start positions and seeks are
    // checked on Calls directly.
    std::vector<std::string> HostCalls() {
        std::vector<std::string> out;
        for (const auto& c : Host().Calls())
            out.push_back(c.name + " " + std::to_string(c.playId) + (c.path.empty() ? "" : " " + c.path));
        return out;
    }
    std::vector<std::string> AudioFileRequests() {
        std::vector<std::string> out;
        // A request without an address still adds an empty entry, so the number of entries equals
        // the number of requests.
        for (const auto& r : Api().RequestsNamed("RequestAudioFile")) out.push_back(r.args.value_or(std::string()));
        return out;
    }
};

TEST_F(AudioPlayerTest, WebAddressesAreDownloadedFirstAndEverythingElsePlaysAsAFile) {
    struct Case {
        const char* address;
        bool web;
    };
    // Upper and lower case count the same, and seven characters with one slash are already enough:
    // Http:/x is downloaded, while http:x, one shorter, goes to the host as a file. Another scheme
    // such as ftp is passed on as a file too.
    const Case cases[] = {
        {"HTTPS://files.example/greeting.wav", true},
        {"http://a/b", true},
        {"Http:/x", true},   // seven characters
        {"http:x", false},   // six characters
        {"/var/greetings/a.wav", false},
        {"ftp://files.example/a.wav", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // A new player for each address, so the check for play id 0 is not disturbed by a playback
        // from the case before.
        hui::SettingPanelPhoneAudioPlayerImpl player;
        Api().ClearRequests();
        // The host's call list runs on through the cases, unlike the requests, which are cleared;
        // each case therefore counts from its own start.
        const std::size_t callsBefore = Host().Calls().size();
        player.StartPlay(c.address, 0);
        if (c.web) {
            EXPECT_THAT(AudioFileRequests(), ElementsAre(c.address));
            EXPECT_EQ(Host().Calls().size(), callsBefore) << "nothing plays before the download";
            EXPECT_EQ(player.CurrentPlayId(), 0u);
        } else {
            EXPECT_THAT(AudioFileRequests(), IsEmpty());
            // Stops the test here if nothing was started, because the lines below read the last
            // call.
            ASSERT_EQ(Host().Calls().size(), callsBefore + 1);
            EXPECT_EQ(Host().Calls().back().name, "StartPlayFile");
            EXPECT_EQ(Host().Calls().back().path, c.address);
            EXPECT_NE(player.CurrentPlayId(), 0u);
        }
    }
}

TEST_F(AudioPlayerTest, APathHandedBackAtOncePlaysWithoutWaiting) {
    // The API now answers the request itself with a local path, so playback must start inside
    // StartPlay, with no posted answer and no RunPending.
    Api().SetAudioFileLocalPath(Text("/cache/greeting-7.wav"));
    hui::SettingPanelPhoneAudioPlayerImpl player;
    player.StartPlay("https://files.example/7", 5);
    ASSERT_THAT(HostCalls(), ElementsAre("StartPlayFile 1 /cache/greeting-7.wav"));
    // The second argument of StartPlay reaches the host unchanged as the value of the start call.
    EXPECT_EQ(Host().Calls()[0].value, 5u);
}

TEST_F(AudioPlayerTest, OnlyTheDownloadOfTheLastAddressPlays) {
    hui::SettingPanelPhoneAudioPlayerImpl player;
    player.StartPlay("https://files.example/old", 0);
    player.StartPlay("https://files.example/new", 0);
    // The answer for the first address comes after the second start has replaced it, the usual
    // result of two quick clicks.
    Api().PostAudioFileDone("req-1", "https://files.example/old", "/cache/old.wav");
    host.RunPending();
    EXPECT_THAT(HostCalls(), IsEmpty()) << "an answer for another address is ignored";
    Api().PostAudioFileDone("req-2", "https://files.example/new", "/cache/new.wav");
    host.RunPending();
    // Play id 1 confirms that this is the first playback the host was asked for.
    EXPECT_THAT(HostCalls(), ElementsAre("StartPlayFile 1 /cache/new.wav"));

    // Stopped while the download is on its way: the late answer plays nothing.
    player.StopPlay();
    player.StartPlay("https://files.example/later", 0);
    // Nothing is playing yet, so this stop makes no host call. What it must do is forget the
    // awaited address; otherwise the answer below would start the file.
    player.StopPlay();
    Api().PostAudioFileDone("req-3", "https://files.example/later", "/cache/later.wav");
    host.RunPending();
    EXPECT_THAT(HostCalls(), ElementsAre("StartPlayFile 1 /cache/new.wav", "StopPlay 1"));
}

TEST_F(AudioPlayerTest, StopPauseResumeAndSeekActOnlyOnTheCurrentPlayback) {
    hui::SettingPanelPhoneAudioPlayerImpl player;
    // With no playback current, none of these four may reach the host, and the duration reads as
    // zero.
    player.StopPlay();
    player.PausePlay();
    player.ResumePlay();
    player.ChangePlayProgress(100);
    EXPECT_THAT(HostCalls(), IsEmpty());
    EXPECT_EQ(player.GetDuration(), 0u);

    player.StartPlay("/a.wav", 0);
    player.PausePlay();
    player.ResumePlay();
    player.ChangePlayProgress(1500);
    // The host records a refused stop but the playback goes on. The player must keep its id, so
    // the next stop asks again: three StopPlay calls here give two host calls, both for id 1.
    Host().SetStopAccepted(false);
    player.StopPlay();  // refused: still the current playback
    Host().SetStopAccepted(true);
    player.StopPlay();
    player.StopPlay();  // none left
    EXPECT_THAT(HostCalls(), ElementsAre("StartPlayFile 1 /a.wav", "PausePlay 1", "ResumePlay 1", "SeekPlay 1",
                                         "StopPlay 1", "StopPlay 1"));
    // Entry 3 is the SeekPlay; its position is not part of the strings compared above.
    EXPECT_EQ(Host().Calls()[3].value, 1500u);

    player.StartPlay("/b.wav", 0);  // a new start stops the one before
    // The second file had id 2 and the third gets id 3, so the stop of 2 must come directly before
    // the start of 3.
    player.StartPlay("/c.wav", 0);
    EXPECT_EQ(HostCalls().back(), "StartPlayFile 3 /c.wav");
    EXPECT_EQ(HostCalls()[HostCalls().size() - 2], "StopPlay 2");
}

TEST_F(AudioPlayerTest, ReportsReachTheSignalsForTheCurrentPlayIdOnly) {
    hui::SettingPanelPhoneAudioPlayerImpl player;
    std::vector<std::string> heard;
    auto s = player.OnPlayStatus().connect([&](halvo_sipcall_app::SIPAudioFilePlayerStatus st, unsigned code) {
        heard.push_back("status " + std::to_string(st) + "/" + std::to_string(code));
    });
    auto p = player.OnPlayProgressChanged().connect([&](unsigned pos) { heard.push_back("progress " + std::to_string(pos)); });
    auto t = player.OnPlayTerminated().connect([&] { heard.push_back("end"); });
    // The player registers itself as the host's only sink; without that none of the reports below
    // would arrive.
    ASSERT_THAT(Host().Sinks(), ElementsAre(&player));

    player.StartPlay("/a.wav", 0);
    const unsigned id = player.CurrentPlayId();
    Host().SetDuration(3000);
    Host().SetPosition(1200);
    EXPECT_EQ(player.GetDuration(), 3000u);
    EXPECT_EQ(player.GetCurrentProgress(), 1200u);
    // One report of each kind for an id that is not the current one. Let through, they would add
    // entries to the list or end the playback early.
    Host().PostStatus(id + 7, 3);
    Host().PostProgress(id + 7, 10);
    Host().PostTerminated(id + 7);
    Host().PostStatus(id, 3, 9);
    Host().PostProgress(id, 1200);
    Host().PostTerminated(id);
    // All reports wait in the queue until RunPending and arrive in this order. By the time this
    // one is handled the end has cleared the current id, so 1300 is dropped.
    Host().PostProgress(id, 1300);  // after its end
    host.RunPending();
    EXPECT_THAT(heard, ElementsAre("status 3/9", "progress 1200", "end"));
    // The end clears the play id but not the last status, which still reads 3.
    EXPECT_EQ(player.GetPlayerStatus(), 3u);
    EXPECT_EQ(player.CurrentPlayId(), 0u);
}

TEST_F(AudioPlayerTest, RegisteredWithTheHostWhileItLivesAndQuietWithoutIt) {
    {
        // The inner scope ends the player's life before the checks below, which look at what its
        // destructor left registered.
        hui::SettingPanelPhoneAudioPlayerImpl player;
        EXPECT_THAT(Host().Sinks(), ElementsAre(&player));
        // The cast gives the listener part of the player, which is the type of pointer the list
        // holds. A count of one rules out a double registration.
        EXPECT_EQ(std::count(Api().Listeners().begin(), Api().Listeners().end(),
                             static_cast<halvo_sipcall_app::ICallHandlingSettingsAPI::CallHandlingSettingsListener*>(&player)),
                  1);
    }
    EXPECT_THAT(Host().Sinks(), IsEmpty());
    // Other listeners may stay in the list, so it is searched for a player instead of being
    // expected empty.
    for (auto* l : Api().Listeners()) EXPECT_EQ(dynamic_cast<hui::SettingPanelPhoneAudioPlayerImpl*>(l), nullptr);

    // Both services are taken away before the player is built, so construction, use and
    // destruction all have to manage without them.
    pt.SetSIPAudioFilePlayerV2(nullptr);
    Sip().SetCallHandlingSettingsAPI(nullptr);
    hui::SettingPanelPhoneAudioPlayerImpl player;
    player.StartPlay("https://files.example/a", 0);
    player.StartPlay("/a.wav", 0);
    player.StopPlay();
    EXPECT_EQ(player.GetDuration(), 0u);
    EXPECT_EQ(player.GetCurrentProgress(), 0u);
    EXPECT_THAT(HostCalls(), IsEmpty());
}

TEST_F(AudioPlayerTest, TheFakePlaysAlongTheClock) {
    Host().SetDuration(1000);
    // Progress comes in steps of 400 up to a duration of 1000: 400, 800, then 1000 instead of
    // 1200, followed by the end. RunPending plays all of it through, while AdvanceBy moves only
    // the time given.
    Host().SetPlaysAlongClock(400);
    hui::SettingPanelPhoneAudioPlayerImpl player;
    std::vector<std::string> heard;
    auto s = player.OnPlayStatus().connect(
        [&](halvo_sipcall_app::SIPAudioFilePlayerStatus st, unsigned) { heard.push_back("s" + std::to_string(st)); });
    auto p = player.OnPlayProgressChanged().connect([&](unsigned pos) { heard.push_back(std::to_string(pos)); });
    auto t = player.OnPlayTerminated().connect([&] { heard.push_back("end"); });
    player.StartPlay("/a.wav", 0);
    host.RunPending();
    EXPECT_THAT(heard, ElementsAre("s1", "s3", "400", "800", "1000", "end"));

    heard.clear();
    player.StartPlay("/b.wav", 0);
    Vek::RunLoop::Main().AdvanceBy(400);
    player.PausePlay();
    // Long enough to finish the whole file if the pause did not hold it.
    Vek::RunLoop::Main().AdvanceBy(2000);
    EXPECT_THAT(heard, ElementsAre("s1", "s3", "400"));
    player.ResumePlay();
    // Playback goes on from 400 to 800 after the pause; it does not begin again or repeat its
    // statuses.
    Vek::RunLoop::Main().AdvanceBy(400);
    player.StopPlay();
    // Gives anything still waiting its chance to arrive: after a stop neither more progress nor an
    // end may be heard.
    host.RunPending();
    EXPECT_THAT(heard, ElementsAre("s1", "s3", "400", "800"));
}

}  // namespace
}  // namespace phone_tests
