#pragma once
// The host's sink of the document-share permission dialog, recording every call.
#include <fake_host/call_log.h>
#include <hVideoUIVelum/meeting_component/doc_share_permission/doc_share_permission_dialog_mgr.h>

namespace fake_host {

class RecordingDocSharePermissionSink final : public doc_share_permission::IDocSharePermissionDialogSink,
                                              public CallLog {
public:
    void OnShare(doc_share_permission::DocSharePermissionScope scope, std::uint32_t level, bool keepAccess) override {
        Record("OnShare", static_cast<unsigned>(scope), level, keepAccess);
    }
    void OnCancel() override { Record("OnCancel"); }
};

}  // namespace fake_host
