#pragma once
// The face-to-face recording first experience: before the first recording
// the host shows a small dialog asking for the microphone and the speaker;
// Continue runs the host's permission prompts and a granted microphone
// completes the experience (user setting 643). A dialog that goes before
// completion ends with event 1 at the host's handler, the warning's link with
// event 5. A process-wide singleton that the host and the dialog hub call on
// the main thread.
#include <cstdint>
#include <memory>
#include <string>

#include <hUI/any.h>
#include <hUI/state.h>
#include <hUI/window.h>

#include "hUIModule/IInitializable.h"
#include "hUIModule/hui_client_events.h"

// The state of one first-experience window: its texts, the answers of a
// running permission check and the microphone status read at the last show.
class FirstExperienceDialogModel : public IInitializable {
public:
    void initializeState() override;
    void initializeStateHandler() override {}

    std::int32_t micAnswer = 0;      // 0 none yet, 1 granted, 2 refused
    std::int32_t speakerAnswer = 0;  // the same coding
    hui::State<std::string> title;
    hui::State<std::string> description;
    hui::State<std::string> skipText;
    hui::State<std::string> continueText;
    hui::State<bool> continueEnabled{true};
    hui::State<std::string> legalText;
    hui::State<std::string> warningText;
    hui::State<bool> warningVisible{false};
    // 0 not yet determined, 1 not granted, 2 granted; others show the warning.
    std::int32_t micPermissionStatus = 0;
    std::function<void()> onWarningLinkClick;
};

// Holds the dialog's window.
class IMRecordMeetingFirstExperienceDialog : public std::enable_shared_from_this<IMRecordMeetingFirstExperienceDialog> {
public:
    IMRecordMeetingFirstExperienceDialog(void* parent, hui::IHUIWindowEventSink* sink) : parent(parent), sink(sink) {}
    // The window's sink goes first, so its end reports nothing.
    ~IMRecordMeetingFirstExperienceDialog();
    IMRecordMeetingFirstExperienceDialog(const IMRecordMeetingFirstExperienceDialog&) = delete;
    IMRecordMeetingFirstExperienceDialog& operator=(const IMRecordMeetingFirstExperienceDialog&) = delete;

    // Hides and closes the window; the pointer stays until its end is reported.
    void Close();

    void* parent = nullptr;
    hui::IHUIWindowEventSink* sink = nullptr;
    std::shared_ptr<hui::HUIWindow> window;
};

class IMRecordMettingHuiMgr : public IHuiRecordMeetingEventHandler {
public:
    static IMRecordMettingHuiMgr* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

    // The host's handler of events 1 and 5; null silences them.
    void RegisterEventHandler(IHuiRecordMeetingEventHandler* handler);
    // Takes effect at the next show.
    void SetParentWindow(void* parent);
    void ShowFirstExperienceDialog();
    // Runs the stop-permission-check event on itself.
    void CloseFirstExperienceDialog();

    void OnRecordMeetingEvent(HuiRecordMeetingEvent event, const hui::any& payload) override;

    void StartCheckAudioPermissions();
    // The host's answers of a running check; each is taken once.
    void SetMicPermission(int granted);
    void SetSpkPermission(int granted);
    // Completes the experience once both answers are in and the microphone
    // was granted.
    void CheckStartNewRecording();
    void StopCheckAudioPermissions();
    void SetFirstExperienceDialogShown(int value);
    // Always true: the host relies on it and setting 643 is not read.
    bool IsFirstExperienceDialogShown();
    // Completes the experience; the value has no effect.
    void RequestStartMeeting(int value);
    void StartF2FMeeting();

    // The current window and model, null when none (for tests and the demo).
    std::shared_ptr<hui::HUIWindow> Window() const;
    std::shared_ptr<FirstExperienceDialogModel> Model() const;

    IMRecordMettingHuiMgr(const IMRecordMettingHuiMgr&) = delete;
    IMRecordMettingHuiMgr& operator=(const IMRecordMettingHuiMgr&) = delete;

private:
    // What the first-experience dialog keeps between shows; the sink of its window.
    struct DataStorage : public hui::IHUIWindowEventSink {
        void OnWndHandleDestroyed(unsigned long windowId) override;

        std::shared_ptr<IMRecordMeetingFirstExperienceDialog> dialog;
        std::shared_ptr<FirstExperienceDialogModel> model;
        void* parent = nullptr;
        bool notifyHostOnClose = true;
        IHuiRecordMeetingEventHandler* handler = nullptr;
    };

    static IMRecordMettingHuiMgr* instance_;

    IMRecordMettingHuiMgr();
    ~IMRecordMettingHuiMgr() override;

    void CloseDialog();
    void Complete();

    DataStorage* storage_ = nullptr;
    IHuiRecordMeetingEventHandler* handler_ = nullptr;
};
