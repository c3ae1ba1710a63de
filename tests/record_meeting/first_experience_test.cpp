// The face-to-face recording first experience as the host and the user meet
// it: the dialog over its parent, the permission check, setting 643 and the
// host's events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <hUI/hui.h>

#include <hChatUIVelum/RecordMeeting/IMRecordMeetingHuiMgr.h>
#include <hPTUIVelum/PTMgrHub/pt_mgr_hub.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hResString.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the dialog manager against a fake host that records events and policy writes. The manager
// is a singleton, so the fixture connects it to its own host for each test.
class FirstExperience : public ::testing::Test {
public:
    // Registers this host's recorder as the event handler. It also replaces the null handler that
    // one of the tests leaves behind.
    FirstExperience() {
        host.StartLibrary();
        Mgr()->RegisterEventHandler(&host.RecordEvents());
    }
    ~FirstExperience() override { host.StopLibrary(); }

    static IMRecordMettingHuiMgr* Mgr() { return IMRecordMettingHuiMgr::GetInstance(); }
    // The answer must be set first, because the manager reads the microphone status while showing
    // the dialog.
    void Show(int status) {
        host.ConfApp().DefaultInst().Audio().SetAnswer("GetMicPermissionStatus", status);
        Mgr()->ShowFirstExperienceDialog();
    }
    // Looks the window up again on each call, since the manager may have closed or replaced it. A
    // missing window or content gives null.
    hui::Node* Node(const std::string& id) {
        auto w = Mgr()->Window();
        return w && w->Content() ? w->Content()->FindById(id) : nullptr;
    }
    bool Open() { return Mgr()->Window() && Mgr()->Window()->IsVisible(); }
    bool WarningShown() { return Node("firstExperience.warning") && Node("firstExperience.warning")->IsShown(); }
    std::vector<int> HostEvents() {
        std::vector<int> out;
        for (const auto& e : host.RecordEvents().Events()) out.push_back(e.event);
        return out;
    }
    // The first write to 643 decides, and no write means not completed. Tests that show the dialog
    // repeatedly therefore clear the recorded writes before each run.
    bool Completed() {
        for (const auto& t : host.PolicyWriteTexts())
            if (t.first == 643) return t.second == "1" || t.second == "true";
        return false;
    }

    fake_host::FakeHost host;
};

TEST_F(FirstExperience, SequencesOfStatusContinueAndAnswers) {
    using Step = std::function<void()>;
    // The answers are wrapped as steps so that the table can list them in order; they run later,
    // after the click on Continue.
    auto mic = [](int v) -> Step { return [v] { Mgr()->SetMicPermission(v); }; };
    auto spk = [](int v) -> Step { return [v] { Mgr()->SetSpkPermission(v); }; };
    struct Case {
        const char* name;
        int status;
        std::vector<Step> answers;  // after Continue
        bool completed, open, warning;
    };
    // Status 0 starts a check in which both devices must answer. The microphone decides the
    // outcome, while the speaker may refuse and the experience still completes. The first answer
    // of a device stands: after mic(1), the later mic(0) is ignored and spk(1) completes it.
    const std::vector<Case> cases = {
        {"granted: Continue completes", 2, {}, true, false, false},
        {"not granted: Continue completes", 1, {}, true, false, true},
        {"unknown status: Continue does nothing", 3, {}, false, true, true},
        {"check: speaker then microphone granted", 0, {spk(1), mic(1)}, true, false, false},
        {"check: microphone granted waits for the speaker", 0, {mic(1)}, false, true, false},
        {"check: microphone granted, speaker refused", 0, {mic(1), spk(0)}, true, false, false},
        {"check: a repeated answer counts once", 0, {mic(1), mic(0), spk(1)}, true, false, false},
        {"check: microphone refused, then the speaker", 0, {mic(0), spk(1)}, false, true, true},
        {"check: the speaker, then the microphone refused", 0, {spk(1), mic(0)}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One host serves all rows, so the writes and events of the previous row must go before
        // the dialog is shown.
        host.ClearPolicyWrites();
        host.RecordEvents().Clear();
        Show(c.status);
        ASSERT_TRUE(Open());
        ASSERT_TRUE(Node("firstExperience.continue")->Click());
        for (const Step& step : c.answers) step();
        // Lets queued work finish, so that the checks see the final state and not one halfway
        // through closing.
        host.RunPending();
        EXPECT_EQ(Completed(), c.completed);
        EXPECT_EQ(Open(), c.open);
        // The warning is read from the window's nodes, so its column counts only in rows where the
        // dialog stays open.
        if (c.open) {
            EXPECT_EQ(WarningShown(), c.warning);
        }
        // A completed experience closes quietly.
        EXPECT_THAT(HostEvents(), IsEmpty());
        // Closing what is still open is a dismissal and gives event 1. After a completion there is
        // nothing left to close, so the list stays empty.
        Mgr()->CloseFirstExperienceDialog();
        host.RunPending();
        EXPECT_EQ(HostEvents(), c.open ? std::vector<int>{1} : std::vector<int>{});
    }
}

// Three ways out must end alike: window gone, model released, one event 1 and setting 643 not
// written as done.
TEST_F(FirstExperience, DismissalsEndWithEventOneOnceTheWindowIsGone) {
    const std::vector<std::pair<const char*, std::function<void(FirstExperience&)>>> ways = {
        {"Skip for now", [](FirstExperience& t) { ASSERT_TRUE(t.Node("firstExperience.skip")->Click()); }},
        {"title-bar close", [](FirstExperience&) { Mgr()->Window()->UserClose(); }},
        {"the hub's close-all",
         [](FirstExperience&) { HUIClientMgr::getInstance()->GetPTMgrHub()->GetPTDialogHub()->CloseAllDialogs(); }},
    };
    // A completion while no dialog is open has no window to silence: the next
    // dialog still reports its dismissal.
    for (const bool completedWithoutDialog : {false, true}) {
        for (const auto& [name, dismiss] : ways) {
            SCOPED_TRACE(testing::Message() << name << (completedWithoutDialog ? ", after a completion" : ""));
            // This completion writes the setting itself, so it has to come before the clearing
            // below; otherwise the last check would see its write.
            if (completedWithoutDialog) Mgr()->RequestStartMeeting(0);
            host.ClearPolicyWrites();
            host.RecordEvents().Clear();
            Show(0);
            dismiss(*this);
            host.RunPending();
            EXPECT_FALSE(Open());
            EXPECT_EQ(Mgr()->Model(), nullptr);
            EXPECT_THAT(HostEvents(), ElementsAre(1));
            EXPECT_FALSE(Completed());
        }
    }
}

// The link is clicked twice, first with a handler and then without one. The click itself still
// succeeds the second time, but the event list must not grow.
TEST_F(FirstExperience, TheWarningLinkReachesTheHostOnlyWithAHandler) {
    Show(1);
    EXPECT_TRUE(WarningShown());
    ASSERT_TRUE(Node("firstExperience.warningLink")->ClickLink(0));
    EXPECT_THAT(HostEvents(), ElementsAre(5));
    Mgr()->RegisterEventHandler(nullptr);
    ASSERT_TRUE(Node("firstExperience.warningLink")->ClickLink(0));
    EXPECT_THAT(HostEvents(), ElementsAre(5));
}

TEST_F(FirstExperience, ASecondShowReusesTheWindowAndANewParentMakesANewOne) {
    Show(0);
    auto first = Mgr()->Window();
    // The window is kept, but the status is read again, so the model moves from 0 to 2.
    Show(2);
    EXPECT_EQ(Mgr()->Window(), first);
    EXPECT_EQ(Mgr()->Model()->micPermissionStatus, 2);

    // Only the address of this variable matters; it stands as a parent handle that can be
    // recognised in the window data.
    int parentToken = 0;
    Mgr()->SetParentWindow(&parentToken);
    Show(0);
    auto second = Mgr()->Window();
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_EQ(second->Data().parentNativeWindow, &parentToken);
    // The end of the first window may arrive after the second is open. Running the queue here
    // proves that this late end leaves the new model alone.
    host.RunPending();
    // The old window's end released nothing of the new one and told the host nothing.
    EXPECT_NE(Mgr()->Model(), nullptr);
    EXPECT_TRUE(Open());
    EXPECT_THAT(HostEvents(), IsEmpty());
}

TEST_F(FirstExperience, TheCardAndTheHostCalls) {
    Show(0);
    const std::string title = hResString::LoadResString("LN_Enable_audio_for_full_experience_1035096");
    EXPECT_EQ(Mgr()->Window()->GetTitle(), title);
    for (const char* id : {"firstExperience.skip", "firstExperience.continue"})
        EXPECT_EQ(Node(id)->Get(hui::props::kAccessibilityDescription), title) << id;
    EXPECT_FALSE(WarningShown());
    // The host's call completes like the dialog's Continue.
    Mgr()->RequestStartMeeting(7);
    host.RunPending();
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(Open());
    Mgr()->StartF2FMeeting();
    // The answer is true although no window is open, so it must not be read as a test for a
    // visible dialog.
    EXPECT_TRUE(Mgr()->IsFirstExperienceDialogShown());
}

// Without the audio settings the manager has no status to read, so it opens no window. Answers
// that arrive anyway must be ignored and must not complete anything.
TEST_F(FirstExperience, WithoutTheHostsAudioSettingsNoDialogOpens) {
    host.ConfApp().DefaultInst().SetAudioSettingAPI(nullptr);
    Mgr()->ShowFirstExperienceDialog();
    EXPECT_EQ(Mgr()->Window(), nullptr);
    // Answers without a model change nothing.
    Mgr()->SetMicPermission(1);
    Mgr()->SetSpkPermission(1);
    EXPECT_FALSE(Completed());
}

// Nothing was shown or stored beforehand, yet the answer is true, and asking must not write the
// setting.
TEST_F(FirstExperience, IsShownAnswersTrueWithoutTheSetting) {
    EXPECT_TRUE(Mgr()->IsFirstExperienceDialogShown());
    EXPECT_FALSE(Completed());
}

}  // namespace
