/*
 * Carries a test from seeded records to a window whose nodes can be searched. Records are filled
 * before the library starts, so the manager finds them on its first read. Tests then change a
 * record, raise a notice or call the manager, and read the outcome from its states, the sink's
 * recorded calls or the node tree. The tree exists only while the manager has a window, so Show()
 * comes before node checks.
 */
#pragma once
// A meeting whose information the fake host describes: a number, topic, host,
// passcodes and links, the library started on it and the host's sink of the
// information window installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/meeting_info_sink.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/mount.h>
#include <hUI/window.h>
#include <hUIModule/hResString.h>
#include <hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h>
#include <vekbase/run_loop.h>

namespace meeting_info_test {

using Calls = std::vector<std::string>;

// Flags not set here, such as host, webinar and powered-by, keep the fake's defaults; tests switch
// them on themselves.
inline void SeedMeeting(fake_host::FakeMeetingInfoDataApi& data) {
    auto& info = data.Info();
    info.meetingNumber = Vek::CStringT<char>("1234567890");
    info.topic = Vek::CStringT<char>("Weekly sync");
    info.hostName = Vek::CStringT<char>("Ada Host");
    info.participantId = 4242;
    info.showMeetingId = 1;
    info.showParticipantId = 1;
    info.topicEditable = 1;
    auto& codes = data.Passcode();
    codes.passcode = Vek::CStringT<char>("s3cret");
    codes.numericPasscode = Vek::CStringT<char>("998877");
    codes.showPasscode = 1;
    codes.showNumericPasscode = 1;
    auto& links = data.Link();
    links.inviteLink = Vek::CStringT<char>("https://example.test/j/1234567890");
    links.eventPageLink = Vek::CStringT<char>("https://example.test/e/77");
    links.showInviteLink = 1;
    links.showEventPage = 1;
}

class MeetingInfoTest : public ::testing::Test {
protected:
    // The conference gets the same topic as the record, because saving compares with the
    // conference's. The manager is fetched last, since it exists only while the library runs.
    MeetingInfoTest() : uui(host.UniversalUi()), conf(host.ConfApp()), data(uui.MeetingInfo().Data()) {
        SeedMeeting(data);
        conf.DefaultInst().SetTopic("Weekly sync");
        host.SeedBool(686, false);  // meetings not always dark
        host.StartLibrary();
        mgr = GetMeetingInfoMgr();
        if (mgr) mgr->SetSink(&sink);
    }
    // Runs before the members are destroyed, so the windows close while host and sink still exist.
    ~MeetingInfoTest() override { hui::HUIWindow::CloseAll(); }

    static std::string L(const char* key) { return hResString::LoadResString(key); }
    hui::HUIWindow* Window() { return mgr && mgr->Window() ? mgr->Window().get() : nullptr; }
    hui::MountedTree* Tree() { return Window() ? Window()->Content() : nullptr; }
    hui::Node* ByText(const std::string& text) { return Tree() ? Tree()->FindByText(text) : nullptr; }
    // Finds hidden nodes too, so callers check IsShown() separately.
    hui::Node* Named(const std::string& name) {
        if (!Tree()) return nullptr;
        return Tree()->Root()->FindFirst(
            [&](const hui::Node& n) { return n.Get(hui::props::kAccessibilityName) == name; });
    }
    // Shows the window and lets the loop settle.
    void Show() {
        mgr->ShowWindow(0x51);
        Vek::RunLoop::Main().RunUntilIdle();
    }

    // Declared before the host and so destroyed after it: the manager's pointer to the sink stays
    // valid while the host goes. The references below depend on the host and on this order.
    fake_host::RecordingMeetingInfoMgrSink sink;
    fake_host::FakeHost host;
    fake_host::FakeUniversalUi& uui;
    fake_host::FakeConfApp& conf;
    fake_host::FakeMeetingInfoDataApi& data;
    CMeetingInfoMgr* mgr = nullptr;
};

}  // namespace meeting_info_test
