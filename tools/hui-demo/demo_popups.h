#pragma once
// The main window's small dialogs as the host drives them: the recording
// upload popup (the host's own model), the mobile-app download dialog and the
// about dialog (through the dialog hub) and the marketing notice (the host's
// own window). Every browser navigation, address request, opened URL and
// sink call is printed.
#include <memory>
#include <ostream>
#include <string>

#include <fake_host/login_sink.h>
#include <fake_host/version_dialog_sink.h>
#include <hUIModule/hui_client_events.h>

#include "demo_host.h"

class CUploadRecordPopupModel;
class MarketingNoticeDialogViewModel;
namespace hui {
class HUIWindow;
}

namespace hui_demo {

class DemoPopups {
public:
    DemoPopups(DemoHost& host, std::ostream& out);
    ~DemoPopups();
    DemoPopups(const DemoPopups&) = delete;
    DemoPopups& operator=(const DemoPopups&) = delete;

    static bool HandlesDialog(const std::string& name);
    static const char* Usage();
    // dialog upload | download-app | marketing image|animation|video | version
    void Dialog(const std::string& name, const std::string& args);
    // host upload type N | retry|not-in-meeting|pause on|off | progress I V
    // host version sink on|off
    // host record status N | mic 0|1 | speaker 0|1 | close-all
    // host login tab ID | appearance dark|light
    // host download finish FILE RESULT | foreign RESULT
    bool Execute(const std::string& command, const std::string& rest);

private:
    void Upload(const std::vector<std::string>& words);
    void Marketing(const std::string& kind);

    DemoHost& host_;
    std::ostream& out_;
    std::unique_ptr<CUploadRecordPopupModel> upload_;
    std::shared_ptr<MarketingNoticeDialogViewModel> marketing_;
    std::shared_ptr<hui::HUIWindow> marketingWindow_;
    fake_host::FakeVersionDialogSink versionSink_;
    // The host's record-meeting handler: prints each event it gets.
    class RecordEvents final : public IHuiRecordMeetingEventHandler {
    public:
        explicit RecordEvents(std::ostream& out) : out_(out) {}
        void OnRecordMeetingEvent(HuiRecordMeetingEvent event, const hui::any&) override {
            out_ << "  record event " << static_cast<int>(event) << "\n";
        }

    private:
        std::ostream& out_;
    } recordEvents_{out_};
    fake_host::FakeLoginSink loginSink_;
    bool Record(const std::vector<std::string>& words);
    bool Login(const std::vector<std::string>& words);
    bool Download(const std::vector<std::string>& words);
};

}  // namespace hui_demo
