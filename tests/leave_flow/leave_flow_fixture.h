/*
 * Sets up the fakes, starts the manager hub on them and tears it down again around each leave-flow
 * test. A test acts as the host by sending messages through Sink(), lets queued work run with
 * RunDue() or moves the clock, then looks at the managers, the shown windows or the fake sinks.
 * Windows are found by their translated titles and the nodes in them by id.
 */
#pragma once
// The main window started on the fake host with the post-meeting feature on
// and the host's leave-flow object set, as the host runs the leave flow.
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <hUI/hui.h>
#include <vekbase/logging.h>
#include <vekbase/run_loop.h>

#include <hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/hui_ipc_event_handler.h>
#include <hPTUIVelum/LeaveMeeting/feedback_dialog_mgr.h>
#include <hPTUIVelum/LeaveMeeting/leave_msg_dialog_mgr.h>
#include <hPTUIVelum/LeaveMeeting/promote_chat_dialog_mgr.h>
#include <hPTUIVelum/LeaveMeeting/pt_alert_dialog_mgr.h>
#include <hPTUIVelum/PostMeetingPopup/post_meeting_asset_mgr.h>
#include <hPTUIVelum/PTMgrHub/leave_meeting_mgr_hub.h>
#include <hPTUIVelum/PTMgrHub/pt_mgr_hub.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hResString.h>

#include <memory>
#include <string>
#include <vector>

namespace leave_flow_test {

inline std::string Res(const char* key) { return hResString::LoadResString(key); }

class LeaveFlow : public ::testing::Test {
protected:
    // The modules, the option and the profile are in place before the hub starts. The sinks
    // follow, since the managers that take them are reached through the hub.
    LeaveFlow() {
        pt.ConnectStandardModules();
        pt.Account().SetStringOption("enable_hui_post_meeting", "true");
        pt.UserProfile().SetEmail("ada@example.com");
        HUIClientMgr::getInstance()->InitPtMgrHub();
        Hub()->SetParent(&flow);
        Hub()->GetPTAlertDialogMgr()->SetSink(&alertSink);
        Hub()->GetPostMeetingAssetMgr()->SetSink(&postMeetingSink);
        Hub()->GetPromoteChatDialogMgr()->SetSink(&chatSink);
    }
    // The hub goes down in the destructor body, while the sinks it was given by address are still
    // alive; the members are destroyed only afterwards.
    ~LeaveFlow() override { HUIClientMgr::getInstance()->UninitPtMgrHub(); }

    // Null when no hub is running. The shortcuts below do not check for that, so they may be used
    // only between the constructor and the destructor.
    static ILeaveMeetingMgrHub* Hub() {
        IPTMgrHub* hub = HUIClientMgr::getInstance()->GetPTMgrHub();
        return hub ? hub->GetLeaveMeetingMgrHub() : nullptr;
    }
    static IFeedbackDialogMgr* Feedback() { return Hub()->GetFeedbackDialogMgr(); }
    static IPTAlertDialogMgr* Alerts() { return Hub()->GetPTAlertDialogMgr(); }
    // An unchecked downcast: it relies on the hub's manager really being a PostMeetingAssetMgr.
    static PostMeetingAssetMgr* PostMeeting() { return static_cast<PostMeetingAssetMgr*>(Hub()->GetPostMeetingAssetMgr()); }
    static IPromoteChatDialogMgr* ChatPromotion() { return Hub()->GetPromoteChatDialogMgr(); }
    static ILeaveMsgDialogMgr* LeaveMessage() { return Hub()->GetLeaveMsgDialogMgr(); }
    static PendingFeedbackRecord* Pending() { return PendingFeedbackRecord::Current(); }
    static MeetingStatusHelper* CallRecord() { return MeetingStatusHelper::Current(); }

    // Runs what is due now; the clock stands still (countdowns wait for Advance).
    static void RunDue() { Vek::RunLoop::Main().RunDue(); }

    // The sink as the host holds it.
    IKTPTAppSink* Sink() { return pt.MeetingStatus().PTAppSink(); }

    // With the gate closed this leaves the pending record as it is. The information lives on this
    // stack frame, so it is valid only during the call.
    void PendFeedback(const std::string& detail, int commentFlag = 1, const std::string& notice = "") {
        FeedbackInformation info;
        info.detail = detail;
        info.commentFlag = commentFlag;
        info.notice = notice;
        Sink()->OnPTAppMessage(32, 0, &info);
    }

    // Only the reason varies between tests; the other values are fixed so that a test can
    // recognise them when they come back.
    IKTPTAppSink::ConfirmConfLeaveParam_s LeaveParam(const std::string& reason) {
        IKTPTAppSink::ConfirmConfLeaveParam_s param;
        param.reason = reason;
        param.orchestrate = 1;
        param.completeValue = 77;
        param.otherMeetingNumber = "123456789";
        return param;
    }

    // Sends message 9 with the parameters, which last only for the call. Dialogs may open from
    // queued work, so tests call RunDue() before looking for them.
    void Leave(const std::string& reason) {
        auto param = LeaveParam(reason);
        Sink()->OnPTAppMessage(9, 0, &param);
    }

    // Shown windows with that title.
    static std::vector<std::shared_ptr<hui::HUIWindow>> ShownTitled(const std::string& title) {
        // The windows keep the order of the live list, and the lookups below depend on that by
        // taking the last one.
        std::vector<std::shared_ptr<hui::HUIWindow>> out;
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible() && w->GetTitle() == title) out.push_back(w);
        return out;
    }
    static std::shared_ptr<hui::HUIWindow> FeedbackWindow() {
        auto shown = ShownTitled(Res("LN_How_Was_Your_Experience_130995"));
        // Null when none is shown, so a test can also use this to see that the dialog is gone.
        return shown.empty() ? nullptr : shown.back();
    }
    static std::shared_ptr<hui::HUIWindow> BadExperienceWindow() {
        auto shown = ShownTitled(Res("What went wrong?"));
        return shown.empty() ? nullptr : shown.back();
    }
    // Titles of the shown windows that are not feedback dialogs.
    static std::vector<std::string> AlertTitles() {
        // Sorted out by title alone: any visible window other than the two feedback dialogs is
        // listed, whichever manager opened it.
        std::vector<std::string> out;
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible() && w->GetTitle() != Res("LN_How_Was_Your_Experience_130995") &&
                w->GetTitle() != Res("What went wrong?"))
                out.push_back(w->GetTitle());
        return out;
    }
    // Null for a missing window, missing content or an unknown id, which lets tests check that a
    // control is absent. A test that clicks the result directly needs the node to exist.
    static hui::Node* In(const std::shared_ptr<hui::HUIWindow>& w, const std::string& id) {
        return w && w->Content() ? w->Content()->FindById(id) : nullptr;
    }

    // Declared first, so the host exists before the other fakes are built and outlives them.
    fake_host::FakeHost host;
    fake_host::FakePTApp pt;
    fake_host::FakeLeaveFlowSink flow;
    fake_host::FakePTAlertDialogSink alertSink;
    fake_host::FakePostMeetingAssetSink postMeetingSink;
    fake_host::FakePromoteChatDialogSink chatSink;
    fake_host::FakeTelemetryBiz telemetry;
};

}  // namespace leave_flow_test
