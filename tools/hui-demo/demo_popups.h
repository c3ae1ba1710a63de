#pragma once
// The main window's small dialogs as the host drives them: the recording
// upload popup (the host's own model), the mobile-app download dialog and the
// about dialog (through the dialog hub) and the marketing notice (the host's
// own window). Every browser navigation, address request, opened URL and
// sink call is printed.
#include <memory>
#include <ostream>
#include <string>

#include <fake_host/version_dialog_sink.h>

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
    bool Execute(const std::string& command, const std::string& rest);
    // Prints what the host received since the last print.
    void PrintNewCalls();

private:
    void Upload(const std::vector<std::string>& words);
    void Marketing(const std::string& kind);

    DemoHost& host_;
    std::ostream& out_;
    std::unique_ptr<CUploadRecordPopupModel> upload_;
    std::shared_ptr<MarketingNoticeDialogViewModel> marketing_;
    std::shared_ptr<hui::HUIWindow> marketingWindow_;
    fake_host::FakeVersionDialogSink versionSink_;
    std::size_t webCallsPrinted_ = 0;
};

}  // namespace hui_demo
