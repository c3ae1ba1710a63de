/*
 * Backs the upload popup: it turns the upload type and its flags into icon, title and description,
 * and owns the window that shows them. Once the state handlers are installed, a change of type or
 * flag recomputes the texts, and a change of isPaused is passed on to the unfinished recordings.
 * Progress is written into states shared with the rows, so the list need not be replaced. Each
 * show makes a new window, with the model as its event sink.
 */
#include "hChatUIVelum/UploadRecord/upload_record_popup_model.h"

#include "hChatUIVelum/UploadRecord/upload_record_popup_view.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_dialog_window.h"

namespace {

constexpr std::uint32_t kUploadPopupStyle = 0x10100;

struct UploadTexts {
    const char* icon;
    const char* titleKey;
    const char* descriptionKey;
    bool uploading;
};

// Each flag counts for one type only: canRetry picks the description of a failed upload,
// notInMeeting that of a running one. An unknown type such as 7 falls to the default and reads as
// uploading.
UploadTexts TextsFor(UploadRecordType type, bool canRetry, bool notInMeeting) {
    switch (type) {
        case kUploadRecordFailed:
            return {"UploadFailed.svg", "LN_HUI_Upload_Failed_Title_1066814",
                    canRetry ? "LN_HUI_Upload_Failed_Desc_Retry_1066814" : "LN_HUI_Upload_Failed_Desc_1066814", false};
        case kUploadRecordSuccess:
            return {"UploadSuccess.svg", "LN_HUI_Upload_Success_Title_1066814", "LN_HUI_Upload_Success_Desc_1066814",
                    false};
        default:
            return {"UploadingRecord.svg", "LN_HUI_Uploading_Title_1066814",
                    notInMeeting ? "LN_HUI_Uploading_Not_In_Meeting_Desc_1066814" : "LN_HUI_Uploading_Desc_1066814",
                    true};
    }
}

}  // namespace

CUploadRecordPopupModel::CUploadRecordPopupModel() = default;

CUploadRecordPopupModel::~CUploadRecordPopupModel() {
    // The callbacks capture this, so they are removed before the members go; a state changed
    // during teardown then cannot call back into the model.
    uploadType.SetUpdate(nullptr);
    canRetry.SetUpdate(nullptr);
    notInMeeting.SetUpdate(nullptr);
    isPaused.SetUpdate(nullptr);
    // The window's views point at this model: nothing of it may outlive it.
    hui_dialog::ReleaseWindow(window_);
}

void CUploadRecordPopupModel::initializeState() { UpdateData(); }

void CUploadRecordPopupModel::initializeStateHandler() {
    uploadType.SetUpdate([this] { UpdateData(); });
    canRetry.SetUpdate([this] { UpdateData(); });
    notInMeeting.SetUpdate([this] { UpdateData(); });
    isPaused.SetUpdate([this] { UpdatePausedState(); });
}

void CUploadRecordPopupModel::UpdateData() {
    const UploadTexts t = TextsFor(uploadType.Get(), canRetry.Get(), notInMeeting.Get());
    iconName = std::string(t.icon);
    title = hResString::LoadResString(t.titleKey);
    description = hResString::LoadResString(t.descriptionKey);
    isUploading = t.uploading;
    // A window that is already open keeps its own title, so it has to be given the new one here.
    if (window_) window_->SetTitle(title.Get());
}

CUploadRecordPopupModel::ProgressData CUploadRecordPopupModel::ItemOf(const hui::any& element) {
    // Returns a copy, but its progress and paused states are still those of the list's element.
    if (const ProgressData* item = element.get_if<ProgressData>()) return *item;
    return ProgressData{};
}

void CUploadRecordPopupModel::UpdatePausedState() {
    const bool paused = isPaused.Get();
    for (const hui::any& element : progressList.Get()) {
        const ProgressData* item = element.get_if<ProgressData>();
        // Finished recordings keep their paused state: with progress 1.0 and 0.4 in the list, only
        // the second is changed.
        if (!item || item->progress.Get() >= 1.f) continue;
        ProgressData shared = *item;  // shares the item's states
        shared.paused = paused;
    }
}

void CUploadRecordPopupModel::UpdateProgressValue(int index, float value) {
    const std::vector<hui::any>& list = progressList.Get();
    // With three items, indexes 0 to 2 pass; -1 and 3 return. The sign is tested first because the
    // cast would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    const ProgressData* item = list[static_cast<std::size_t>(index)].get_if<ProgressData>();
    if (!item) return;
    // The element is const, so the value is set through a copy that shares its state. The raw
    // number is stored; the row holds it to 0..1 for display.
    ProgressData shared = *item;
    shared.progress = value;
}

void CUploadRecordPopupModel::ShowDialog() {
    hui_dialog::ReleaseWindow(window_);
    window_ = hui_dialog::CreateContentSizedWindow(kUploadPopupStyle, nullptr);
    if (!window_) return;
    // Takes the title as it stands now; later changes reach the window through UpdateData.
    window_->SetTitle(title.Get());
    window_->SetContent(UploadRecordPopupView(this));
    window_->SetEventSink(this);
    window_->Show();
    window_->Center(hui::kCenterOnVisibleArea);
}

void CUploadRecordPopupModel::HideDialog() {
    if (window_) window_->Hide();
}

void CUploadRecordPopupModel::CloseDialog() {
    if (!window_) return;
    // window_ is kept after the close and is cleared only when OnWndHandleDestroyed reports this
    // window's end.
    window_->Hide();
    window_->Close();
}

bool CUploadRecordPopupModel::IsDialogVisible() { return window_ && window_->IsVisible(); }

void CUploadRecordPopupModel::OnWndHandleDestroyed(unsigned long nativeId) {
    // The id check keeps a late report from a replaced window from clearing the new one.
    if (window_ && window_->GetNativeId() == nativeId) window_.reset();
}
