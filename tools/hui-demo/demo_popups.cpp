/*
 * Opens a handful of dialogs from text commands and lets further commands play the host's part
 * toward them. Dialog shows a dialog by name; Execute takes lines that begin with "host" and
 * passes them to Upload, Record, Login or Download, or switches the version sink itself. The
 * upload and marketing models are held here, while the other dialogs are reached through shared
 * managers. The constructor gives those managers sinks and callbacks that point into this object
 * and print to out_, so the destructor has to take them back.
 */
#include "demo_popups.h"

#include <climits>
#include <vector>

#include <hChatUIVelum/RecordMeeting/IMRecordMeetingHuiMgr.h>
#include <hChatUIVelum/UploadRecord/upload_record_popup_model.h>
#include <hPTUIVelum/Login/hui_login_mgr.h>
#include <hPTUIVelum/Login/hui_login_tabs_introduction_view.h>
#include <hPTUIVelum/DownloadMobileApp/download_mobile_app_controller.h>
#include <hPTUIVelum/MarketingNotice/marketing_notice_dialog.h>
#include <hPTUIVelum/PTMgrHub/pt_mgr_hub.h>
#include <hPTUIVelum/VersionDialog/version_dialog_controller.h>
#include <hUI/environment.h>
#include <hUI/print_escape.h>
#include <hUIModule/HUIClientMgr.h>

#include "demo_input.h"

namespace hui_demo {

namespace {

// Asked for anew at each use and null when there is no main hub, so every caller tests the result.
IPTDialogHub* DialogHub() {
    IPTMgrHub* hub = HUIClientMgr::getInstance()->GetPTMgrHub();
    return hub ? hub->GetPTDialogHub() : nullptr;
}

// Writes *value only for a good word. That lets Upload use it as the last test of a condition:
// "retry maybe" fails here and runs on to the usage line.
bool OnOff(const std::string& word, bool* value) {
    if (word != "on" && word != "off") return false;
    *value = word == "on";
    return true;
}

// The progress is set without notifying because the item is still a local value that no view is
// bound to.
CUploadRecordPopupModel::ProgressData Recording(const std::string& name, float progress) {
    CUploadRecordPopupModel::ProgressData item;
    item.name = name;
    item.progress.SetWithoutNotify(progress);
    return item;
}

}  // namespace

DemoPopups::DemoPopups(DemoHost& host, std::ostream& out) : host_(host), out_(out) {
    loginSink_.SetListener([this](const std::string& call) { out_ << "  login sink: " << hui::EscapeForPrint(call) << "\n"; });
    if (IPTMgrHub* pt = HUIClientMgr::getInstance()->GetPTMgrHub()) pt->GetLoginMgr()->SetSink(&loginSink_);
    IMRecordMettingHuiMgr::GetInstance()->RegisterEventHandler(&recordEvents_);
    // Only the listener is set here. The sink itself reaches the about dialog's controller with
    // "host version sink on", so until then that dialog runs without it.
    versionSink_.SetListener([this](const std::string& call) { out_ << "  version sink: " << hui::EscapeForPrint(call) << "\n"; });
    // The callback captures this and is kept by a process-wide object, which is why the destructor
    // registers nullptr in its place.
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl, [this](const std::string& url) {
        out_ << "  open url " << hui::QuoteForPrint(url) << "\n";
    });
}

// The login and version sinks are cleared only if they are still the ones of this object, so a
// sink installed later by someone else stays. The record handler and the URL callback are reset
// without such a test. The marketing window is closed because its model's callbacks capture this.
DemoPopups::~DemoPopups() {
    IMRecordMettingHuiMgr::GetInstance()->RegisterEventHandler(nullptr);
    if (IPTMgrHub* pt = HUIClientMgr::getInstance()->GetPTMgrHub())
        if (pt->GetLoginMgr()->GetSink() == &loginSink_) pt->GetLoginMgr()->SetSink(nullptr);
    if (IPTDialogHub* hub = DialogHub())
        if (hub->GetVersionDialogController()->GetSink() == &versionSink_) hub->GetVersionDialogController()->SetSink(nullptr);
    if (marketingWindow_) marketingWindow_->Close();
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl, nullptr);
}

// The names here have to match the branches of Dialog: the session asks this first, so a name
// added to Dialog alone would be answered as unknown.
bool DemoPopups::HandlesDialog(const std::string& name) {
    return name == "upload" || name == "download-app" || name == "marketing" || name == "version" ||
           name == "recording-first-experience";
}

const char* DemoPopups::Usage() {
    return "upload, download-app, marketing image|animation|video, version, recording-first-experience";
}

// Without a hub, "download-app" and "version" match no branch and nothing happens.
void DemoPopups::Dialog(const std::string& name, const std::string& args) {
    IPTDialogHub* hub = DialogHub();
    if (name == "upload") {
        // Built on the first "dialog upload" and kept, so a later one shows the same model again
        // rather than three new sample recordings. Upload also relies on it being there.
        if (!upload_) {
            upload_ = std::make_unique<CUploadRecordPopupModel>();
            upload_->progressList = std::vector<hui::any>{Recording("Design review.mp4", 0.42f),
                                                          Recording("Standup.mp4", 0.9f), Recording("Kickoff.mp4", 1.f)};
            upload_->primaryButton.text = std::string("Hide");
            upload_->primaryButton.onClick = [this] { upload_->HideDialog(); };
            upload_->secondaryButton.text = std::string("Cancel upload");
            // This only reports the click; the popup stays open until it is hidden by the other
            // button.
            upload_->secondaryButton.onClick = [this] { out_ << "  upload: the host cancels the upload\n"; };
        }
        upload_->ShowDialog();
    } else if (name == "download-app" && hub) {
        hub->GetDownloadMobileAppController()->ShowDialog(nullptr);
    } else if (name == "version" && hub) {
        // Set before ShowDialog, so the process info already holds the text when the dialog opens.
        host_.Host().ProcessInfo().SetDisplayVersion("6.2.0 (25120)");
        hub->GetVersionDialogController()->ShowDialog(nullptr);
    } else if (name == "marketing") {
        Marketing(args);
    } else if (name == "recording-first-experience") {
        IMRecordMettingHuiMgr::GetInstance()->ShowFirstExperienceDialog();
        if (!IMRecordMettingHuiMgr::GetInstance()->Window()) out_ << "  (no window: the host has no audio settings)\n";
    }
}

// An empty kind keeps the default image type. An unknown word returns before anything is replaced,
// so a notice that is already open stays as it is.
void DemoPopups::Marketing(const std::string& kind) {
    MarketingNoticeMediaType type = kMarketingNoticeDefaultImage;
    if (kind == "image") {
        type = kMarketingNoticeImage;
    } else if (kind == "animation") {
        type = kMarketingNoticeAnimation;
    } else if (kind == "video") {
        type = kMarketingNoticeVideo;
    } else if (!kind.empty()) {
        out_ << "  dialog marketing image|animation|video\n";
        return;
    }
    // A new model for each notice, so no text or callback of the previous one carries over.
    marketing_ = std::make_shared<MarketingNoticeDialogViewModel>();
    marketing_->title = std::string("Meet the new whiteboard");
    marketing_->content = std::string("Draw, write and plan together in every meeting.");
    marketing_->footnoteText = std::string("Available on every plan.");
    marketing_->footnoteVisible = true;
    marketing_->primaryButtonText = std::string("Try it");
    marketing_->primaryButtonVisible = true;
    marketing_->secondaryButtonText = std::string("Later");
    marketing_->secondaryButtonVisible = true;
    marketing_->mediaType = type;
    marketing_->defaultImagePath = std::string("marketing_default.png");
    // The paths are filled in for each type alike; this is the one that depends on it,
    // "whiteboard.gif" for an animation and "whiteboard.png" otherwise.
    marketing_->mediaImagePath = std::string(type == kMarketingNoticeAnimation ? "whiteboard.gif" : "whiteboard.png");
    marketing_->videoCoverPath = std::string("whiteboard_cover.png");
    marketing_->videoPath = std::string("whiteboard.mp4");
    marketing_->onPrimaryClick = [this] { out_ << "  marketing: primary clicked\n"; };
    marketing_->onSecondaryClick = [this] { out_ << "  marketing: secondary clicked\n"; };
    // The host's own window goes from the close callback.
    marketing_->onClose = [this] {
        out_ << "  marketing: close clicked\n";
        // marketingWindow_ keeps its reference after Close, so the window object is not destroyed
        // while its own callback is still running.
        if (marketingWindow_) marketingWindow_->Close();
    };
    // At most one notice is open at a time: the previous window closes before the next is created.
    if (marketingWindow_) marketingWindow_->Close();
    hui::HUIWindow::WindowData data;
    data.styleFlags = 0x10000;
    marketingWindow_ = hui::HUIWindow::Create(data);
    // Create may return no window; the model is then kept, but nothing is shown.
    if (!marketingWindow_) return;
    marketingWindow_->SetTitle("Marketing notice");
    marketingWindow_->SetContent(MarketingNoticeDialogView(marketing_));
    marketingWindow_->Show();
}

// Changes the model that Dialog made, so "dialog upload" has to come first. A line that fits no
// form prints the usage text and changes nothing.
void DemoPopups::Upload(const std::vector<std::string>& w) {
    if (!upload_) {
        out_ << "  (no upload popup: dialog upload)\n";
        return;
    }
    bool flag = false;
    if (w.size() == 2 && w[0] == "type") {
        int type = 0;
        // The limits are those of int, so the number is not compared with the types the enum
        // names.
        if (!ParseInt(w[1], INT_MIN, INT_MAX, type)) {
            out_ << "  host upload type N\n";
            return;
        }
        upload_->uploadType = UploadRecordType(type);
    } else if (w.size() == 2 && w[0] == "retry" && OnOff(w[1], &flag)) {
        upload_->canRetry = flag;
    } else if (w.size() == 2 && w[0] == "not-in-meeting" && OnOff(w[1], &flag)) {
        upload_->notInMeeting = flag;
    } else if (w.size() == 2 && w[0] == "pause" && OnOff(w[1], &flag)) {
        upload_->isPaused = flag;
    } else if (w.size() == 3 && w[0] == "progress") {
        // stoi and stof throw for text that does not start with a number and for one out of range;
        // both cases end in the usage line. They stop at the first character that does not fit, so
        // "1x" counts as 1.
        try {
            upload_->UpdateProgressValue(std::stoi(w[1]), std::stof(w[2]));
        } catch (...) {
            out_ << "  host upload progress I V\n";
        }
    } else {
        out_ << "  host upload type N | retry|not-in-meeting|pause on|off | progress I V\n";
    }
}

// False means that the line is not for this object, and the session goes on to its next handler.
// That includes "host" with a second word not listed here. Once the second word has matched, the
// result is true even for a wrong form, so the user sees one usage line and not the "unknown
// command" text as well.
bool DemoPopups::Execute(const std::string& command, const std::string& rest) {
    if (command != "host") return false;
    const std::vector<std::string> w = Words(rest);
    if (w.empty()) return false;
    if (w[0] == "upload") {
        Upload(std::vector<std::string>(w.begin() + 1, w.end()));
        return true;
    }
    if (w[0] == "record") return Record(std::vector<std::string>(w.begin() + 1, w.end()));
    if (w[0] == "login") return Login(std::vector<std::string>(w.begin() + 1, w.end()));
    if (w[0] == "download") return Download(std::vector<std::string>(w.begin() + 1, w.end()));
    if (w[0] == "version") {
        bool on = false;
        IPTDialogHub* hub = DialogHub();
        if (w.size() == 3 && w[1] == "sink" && OnOff(w[2], &on) && hub) {
            hub->GetVersionDialogController()->SetSink(on ? &versionSink_ : nullptr);
        } else {
            out_ << "  host version sink on|off\n";
        }
        return true;
    }
    return false;
}

// "status" only prepares the answer the fake audio object gives when asked, while "mic" and
// "speaker" call the manager at once, as the system's reply to a prompt would.
bool DemoPopups::Record(const std::vector<std::string>& w) {
    IMRecordMettingHuiMgr* mgr = IMRecordMettingHuiMgr::GetInstance();
    int value = 0;
    if (w.size() == 2 && w[0] == "status" && ParseInt(w[1], INT_MIN, INT_MAX, value)) {
        host_.ConfApp().DefaultInst().Audio().SetAnswer("GetMicPermissionStatus", value);
    } else if (w.size() == 2 && w[0] == "mic" && ParseInt(w[1], INT_MIN, INT_MAX, value)) {
        mgr->SetMicPermission(value);
    } else if (w.size() == 2 && w[0] == "speaker" && ParseInt(w[1], INT_MIN, INT_MAX, value)) {
        mgr->SetSpkPermission(value);
    } else if (w.size() == 1 && w[0] == "close-all") {
        if (IPTDialogHub* hub = DialogHub()) hub->CloseAllDialogs();
    } else {
        out_ << "  host record status N | mic 0|1 | speaker 0|1 | close-all\n";
        return true;
    }
    // Only writes to id 643 are printed, but the whole record of writes is cleared afterwards, so
    // the next command does not print the same write again.
    for (const auto& write : host_.Host().PolicyWriteTexts())
        if (write.first == 643) out_ << "  setting 643 = " << write.second << "\n";
    host_.Host().ClearPolicyWrites();
    return true;
}

bool DemoPopups::Login(const std::vector<std::string>& w) {
    IPTMgrHub* pt = HUIClientMgr::getInstance()->GetPTMgrHub();
    // Null when there is no hub or when the manager is of another class; the command is then taken
    // without any output.
    auto* tabs = pt ? dynamic_cast<CLoginTabsIntroductionMgr*>(pt->GetLoginMgr()->GetLoginTabsIntroductionMgr()) : nullptr;
    if (!tabs) return true;
    if (w.size() == 2 && w[0] == "tab") {
        tabs->onCurrentTabChange(w[1]);
    } else if (w.size() == 2 && w[0] == "appearance" && (w[1] == "dark" || w[1] == "light")) {
        // The flag has to change before the theme check that reads it. The view is a temporary one
        // around the same manager, made just to run that check.
        host_.Host().Application().SetIsDarkMode(w[1] == "dark" ? 1 : 0);
        HUILoginTabsIntroductionView(tabs).CheckAndUpdateSystemTheme();
    } else {
        out_ << "  host login tab ID | appearance dark|light\n";
        return true;
    }
    out_ << "  card: picture " << hui::QuoteForPrint(tabs->backgroundImage.Get()) << ", icon "
         << hui::QuoteForPrint(tabs->icon.Get()) << ", sentence " << hui::QuoteForPrint(tabs->description.Get()) << "\n";
    return true;
}

// A finished download gets contents only for result 0; any other result passes null. The number is
// read as an int and then cast, so -1 arrives as 4294967295.
bool DemoPopups::Download(const std::vector<std::string>& w) {
    int result = 0;
    auto& downloader = host_.PTApp().Downloader();
    if (w.size() == 3 && w[0] == "finish" && ParseInt(w[2], INT_MIN, INT_MAX, result)) {
        const std::string contents = "picture";
        if (!downloader.Finish(w[1], static_cast<std::uint32_t>(result), result == 0 ? &contents : nullptr))
            out_ << "  no pending download of " << hui::QuoteForPrint(w[1]) << "\n";
    } else if (w.size() == 2 && w[0] == "foreign" && ParseInt(w[1], INT_MIN, INT_MAX, result)) {
        downloader.FinishForeign(static_cast<std::uint32_t>(result));
    } else {
        out_ << "  host download finish FILE RESULT | foreign RESULT\n";
        return true;
    }
    // The count shows whether the call above used up a request: it should drop after "finish" for
    // a pending file.
    out_ << "  downloads pending: " << downloader.Pending().size() << "\n";
    return true;
}

}  // namespace hui_demo
