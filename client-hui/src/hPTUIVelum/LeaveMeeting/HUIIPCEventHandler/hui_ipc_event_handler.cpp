/*
 * Receives host callbacks and other processes' messages and routes them to the leave-meeting
 * parts. Each callback first checks the feature gate and the parent, then acts on the numbers it
 * knows and ignores others. A call start refreshes the call record and a feedback request fills
 * the pending record; the later leave confirmation goes to the orchestrator, which finds both
 * records through their process-wide pointers. A request must therefore arrive before the
 * confirmation that is to offer it. Uninit cuts the raw pointers and empties the records.
 */
#include "hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/hui_ipc_event_handler.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <hUI/environment.h>
#include <vekbase/logging.h>
#include <vekbiz/app_services.h>

#include "hPTUIVelum/LeaveMeeting/feedback_dialog_mgr.h"
#include "hPTUIVelum/LeaveMeeting/leave_msg_dialog_mgr.h"
#include "hPTUIVelum/PTMgrHub/leave_meeting_mgr_hub.h"
#include "hPTUIVelum/PTMgrHub/pt_mgr_hub.h"
#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hUIModule/hui_safe_link.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {
// Neither pointer owns its object. The record registers itself on construction, whereas the
// handler has to be registered through SetCurrent.
PendingFeedbackRecord* g_pendingFeedback = nullptr;
HUIIPCEventHandler* g_handler = nullptr;

ILeaveMeetingMgrHub* IpcLeaveHub() {
    IPTMgrHub* hub = HUIClientMgr::getInstance()->GetPTMgrHub();
    return hub ? hub->GetLeaveMeetingMgrHub() : nullptr;
}

// The size check comes first because std::equal with three iterators would read past the end of a
// shorter second string. The casts matter too: std::tolower is undefined for negative char values.
bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr const char kPostMeetingToggle[] = "enable_hui_post_meeting";

}  // namespace

// Closed unless a value says otherwise: a missing account service or any text but "true" gives
// false. Letter case is ignored, so "TRUE" opens the gate and "1" does not.
bool IsPostMeetingEnabled() {
    IPTAccountService* account = GetModuleInterface5(GetPTAppModule4());
    if (!account) return false;
    Vek::CStringT<char> value("false");
    // The feature source decides where the value comes from; the start value "false" matters for
    // the toggle query, as the other branch overwrites it.
    if (account->GetFeatureSource() == 1) {
        Vek::QueryFeatureToggle(kPostMeetingToggle, "web", value);
    } else {
        value = account->GetStringOption(kPostMeetingToggle);
    }
    return EqualsNoCase(Vek::ToStd(value), "true");
}

bool IsFeedbackOrBadExperienceVisible() {
    ILeaveMeetingMgrHub* hub = IpcLeaveHub();
    IFeedbackDialogMgr* feedback = hub ? hub->GetFeedbackDialogMgr() : nullptr;
    if (!feedback) return false;
    return feedback->IsBadExperienceVisible() || feedback->IsFeedbackDialogVisible();
}

PendingFeedbackRecord::PendingFeedbackRecord() { g_pendingFeedback = this; }

PendingFeedbackRecord::~PendingFeedbackRecord() {
    // If a newer record has registered itself meanwhile, its registration must survive the end of
    // this one.
    if (g_pendingFeedback == this) g_pendingFeedback = nullptr;
}

PendingFeedbackRecord* PendingFeedbackRecord::Current() { return g_pendingFeedback; }

void PendingFeedbackRecord::Clear() {
    pending = false;
    info.detail.Empty();
    info.notice.Empty();
}

HUIIPCEventHandler::HUIIPCEventHandler(std::unique_ptr<MeetingStatusHelper> callRecord,
                                       std::unique_ptr<PendingFeedbackRecord> pendingFeedback,
                                       std::unique_ptr<ConfLeaveOrchestrator> orchestrator)
    : callRecord_(std::move(callRecord)),
      pendingFeedback_(std::move(pendingFeedback)),
      orchestrator_(std::move(orchestrator)) {}

// Runs while the members still exist, so the records can be cleared and the sink detached before
// they are destroyed.
HUIIPCEventHandler::~HUIIPCEventHandler() { Uninit(); }

HUIIPCEventHandler* HUIIPCEventHandler::Current() { return g_handler; }

void HUIIPCEventHandler::SetCurrent(HUIIPCEventHandler* handler) { g_handler = handler; }

// May run more than once, for example explicitly and then from the destructor: it only sets null
// pointers and empties records, and skips members that are null.
void HUIIPCEventHandler::Uninit() {
    // Only this handler's own registration: a newer handler stays attached.
    if (g_handler == this) g_handler = nullptr;
    parent_ = nullptr;
    if (orchestrator_) orchestrator_->SetLeaveFlowSink(nullptr);
    if (pendingFeedback_) pendingFeedback_->Clear();
    if (callRecord_) callRecord_->Reset();
}

void HUIIPCEventHandler::OnPTAppEvent(int event, int result) {
    if (!IsPostMeetingEnabled()) return;
    // Both numbers must match; the event with another result leaves the record of the previous
    // call untouched.
    if (result == kPTAppResultCallStarted && event == kPTAppEventCallStarted && parent_ && callRecord_) {
        callRecord_->OnCallStarted();
    }
}

void HUIIPCEventHandler::OnIPCMessage(int type, const char* data, unsigned length) {
    if (!IsPostMeetingEnabled() || !data || type != kIPCMessageOpenLink || !parent_) return;
    // Bytes from another process: checked for size before they are read.
    if (length > kMaxWebLinkLength) {
        HUI_LOG(logging::LOG_WARNING) << "[HUIIPCEventHandler::OnIPCMessage] link dropped, length=" << length;
        return;
    }
    // Built from pointer and length, so the message needs no terminating zero.
    const std::string url(data, length);
    if (!IsSafeWebLink(url)) {
        HUI_LOG(logging::LOG_WARNING) << "[HUIIPCEventHandler::OnIPCMessage] link dropped, not a web address";
        return;
    }
    hui::Environment::Instance().OpenUrlWithDefaultBrowser(url);
}

void HUIIPCEventHandler::OnPTAppMessage(int event, int, const void* data) {
    if (!IsPostMeetingEnabled() || !parent_) return;
    switch (event) {
        case kPTAppMessageConfirmLeave:
            // The cast relies on the event number alone to tell the data's type, so a new case
            // must use the structure belonging to its own event.
            if (data && orchestrator_) {
                orchestrator_->HandleLeaveOrchestration(*static_cast<const ConfirmConfLeaveParam_s*>(data), 0);
            }
            break;
        case kPTAppMessageFeedbackIPC: {
            const auto* record = static_cast<const PTIPCKeyValue*>(data);
            // The message carries a key and a value; other keys are ignored, and the value becomes
            // the text given to the leave-message dialog.
            if (!record || !EqualsNoCase(Vek::ToStd(record->key), "IPC_SendFeedback_Key")) break;
            ILeaveMeetingMgrHub* hub = IpcLeaveHub();
            if (ILeaveMsgDialogMgr* msg = hub ? hub->GetLeaveMsgDialogMgr() : nullptr) {
                msg->ShowLeaveMsgDialog(Vek::ToStd(record->value));
            }
            break;
        }
        case kPTAppMessagePendingFeedback: {
            if (!pendingFeedback_) break;
            // Lowered first, so each early exit below also cancels an earlier request: null data
            // and an installable update both leave nothing pending.
            pendingFeedback_->pending = false;
            if (!data) break;
            std::string version;
            if (IPTUpdateService* update = GetModuleInterface48(GetPTAppModule40())) {
                // The null check is needed because assigning a null pointer to a std::string is
                // undefined.
                if (const char* text = update->GetUpdateVersion()) version = text;
            }
            // An update that may be installed now takes the place of the feedback.
            if (!version.empty() && Vek::IsAllowUpdateVersion(version)) break;
            pendingFeedback_->pending = true;
            pendingFeedback_->info = *static_cast<const FeedbackInformation*>(data);
            break;
        }
        case kPTAppMessageLeaveFlowNotice:
            parent_->OnLeaveFlowNotice();
            break;
        default:
            break;
    }
}
