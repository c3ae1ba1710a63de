#pragma once
// The recording upload popup: the host creates the model, fills its states
// (upload type, flags, the list of recordings, the two buttons) and shows,
// hides or closes the window through it. The window's views hold a raw
// pointer to the model, so the model hides and closes its window before it
// goes and before it makes a new one.
#include <memory>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/state.h>
#include <hUI/window.h>

#include "hUIModule/IInitializable.h"
#include "hUIModule/dialog_states.h"

// 1 success, 2 failed; 0 and every other value mean uploading.
enum UploadRecordType : int { kUploadRecordUploading = 0, kUploadRecordSuccess = 1, kUploadRecordFailed = 2 };

class CUploadRecordPopupModel : public IInitializable, public hui::IHUIWindowEventSink {
public:
    // One recording of the list. Copies share the states, so a progress set
    // through any copy reaches every row bound to the item.
    struct ProgressData {
        std::string name;
        hui::State<float> progress{0.f};  // 1.0 or more: done
        hui::State<bool> paused{false};
    };

    CUploadRecordPopupModel();
    ~CUploadRecordPopupModel() override;
    CUploadRecordPopupModel(const CUploadRecordPopupModel&) = delete;
    CUploadRecordPopupModel& operator=(const CUploadRecordPopupModel&) = delete;

    void initializeState() override;
    void initializeStateHandler() override;
    void OnWndHandleDestroyed(unsigned long nativeId) override;

    // Texts, icon and list visibility from the type and flags.
    void UpdateData();
    // Pauses or resumes the unfinished items.
    void UpdatePausedState();
    // An index outside the list does nothing.
    void UpdateProgressValue(int index, float value);

    void ShowDialog();
    void HideDialog();
    void CloseDialog();
    bool IsDialogVisible();

    // An element that holds no ProgressData reads as an empty item.
    static ProgressData ItemOf(const hui::any& element);

    hui::State<UploadRecordType> uploadType{kUploadRecordUploading};
    hui::State<bool> canRetry{false};
    hui::State<bool> isPaused{false};
    hui::State<bool> notInMeeting{false};
    DialogButtonState secondaryButton;
    DialogButtonState primaryButton;
    hui::State<std::vector<hui::any>> progressList;
    hui::State<std::string> title;
    hui::State<std::string> description;
    hui::State<std::string> iconName;
    hui::State<bool> isUploading{false};

    const std::shared_ptr<hui::HUIWindow>& Window() const { return window_; }

private:
    std::shared_ptr<hui::HUIWindow> window_;
};
