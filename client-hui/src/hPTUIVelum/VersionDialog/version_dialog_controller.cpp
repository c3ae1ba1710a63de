/*
 * Composes the version line, opens and releases the dialog window, and passes the line to the
 * host's sink when the user copies it. ShowDialog and GetView refresh the line before they make a
 * view, because the view takes the text in its constructor. The copied flag is state shared with
 * the view: CopyVersion raises it and starts the timer, and OnTimer lowers it again.
 */
#include "hPTUIVelum/VersionDialog/version_dialog_controller.h"

#include <vekbiz/app_services.h>

#include "hPTUIVelum/VersionDialog/version_dialog_view.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_dialog_window.h"

namespace {
constexpr std::uint32_t kVersionDialogStyle = 0x10000;
constexpr const char kVersionDialogTitle[] = "About Halvo Suite";
}  // namespace

CVersionDialogController::CVersionDialogController(const std::string& logoImage) : logo_(logoImage) {}

CVersionDialogController::~CVersionDialogController() {
    copyFeedbackTimer_.Stop();
    CloseDialog();
    view_.reset();
}

std::string CVersionDialogController::FormatVersionText(std::string pattern, const std::string& version) {
    // With the pattern "Version:%@" and the version "1.2.3", the two placeholder characters at
    // index 8 give way and the result is "Version:1.2.3".
    const std::size_t at = pattern.find("%@");
    if (at != std::string::npos) pattern.replace(at, 2, version);
    return pattern;
}

void CVersionDialogController::UpdateVersionText() {
    versionText_ = FormatVersionText(hResString::LoadResString("Version:%@"), Vek::ToStd(Vek::GetDisplayVersion()));
    // CloseDialog stops the feedback timer without clearing this flag, so a confirmation cut short
    // would otherwise still show in the next view.
    copied_ = false;
}

void CVersionDialogController::ShowDialog(void* parent) {
    UpdateVersionText();
    CloseDialog();
    window_ = hui_dialog::CreateContentSizedWindow(kVersionDialogStyle, parent);
    if (!window_) return;
    window_->SetTitle(kVersionDialogTitle);
    window_->SetContent(VersionDialogView(this));
    window_->Show();
}

void CVersionDialogController::HideDialog() {
    if (window_) window_->Hide();
}

void CVersionDialogController::CloseDialog() {
    copyFeedbackTimer_.Stop();
    hui_dialog::ReleaseWindow(window_);
}

bool CVersionDialogController::IsDialogVisible() { return window_ && window_->IsVisible(); }

void* CVersionDialogController::GetNativeDialogHandle() { return window_ ? window_->GetNativeHandle() : nullptr; }

std::shared_ptr<VersionDialogView> CVersionDialogController::GetView() {
    UpdateVersionText();
    view_ = std::make_shared<VersionDialogView>(this);
    return view_;
}

void CVersionDialogController::ReleaseView() { view_.reset(); }

bool CVersionDialogController::CopyVersion() {
    if (!sink_) return false;
    sink_->OnCopyVersion(versionText_);
    copied_ = true;
    copyFeedbackTimer_.Start(kCopyFeedbackMs);
    return true;
}

void CVersionDialogController::OnTimer(unsigned int timerId) {
    if (timerId != kCopyFeedbackTimerId) return;
    // Stopped on its first tick, so one copy ends in one reset.
    copyFeedbackTimer_.Stop();
    copied_ = false;
}

int OpenSourceLanguageIndex(unsigned int languageId) {
    struct Entry {
        unsigned int languageId;
        int index;
    };
    // Language 0, the client manager's value before InitLanguage, shares index 1 with 1033. For
    // example, 1041 gives 4, while 1054 has no entry and gives 0.
    static constexpr Entry kTable[] = {
        {0, 1},     {1033, 1},  {2052, 2},  {3076, 3},  {1041, 4},  {3082, 5},  {1036, 6},  {1031, 7},  {2070, 8},
        {1049, 9},  {1042, 10}, {1040, 11}, {1066, 12}, {1055, 13}, {1045, 14}, {1057, 15}, {1043, 16}, {1053, 17},
    };
    for (const Entry& e : kTable)
        if (e.languageId == languageId) return e.index;
    return 0;
}
