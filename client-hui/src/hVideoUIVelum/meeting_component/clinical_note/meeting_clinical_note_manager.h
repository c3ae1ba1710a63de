#pragma once
// Shell: registers its sink and keeps the note status and dark mode the
// bubble will bind, but has no bubble window until the clinical-note bubble
// is built. The hub creates it and runs InitManager (sink registration, note
// status, dark mode); UninitManager undoes the registration.
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <host/universal_ui.h>

// What the host sees of the clinical-note manager.
class IHUIMeetingClinicalNoteMgr {
public:
    virtual ~IHUIMeetingClinicalNoteMgr() = default;
    // Hides and releases the bubble window; nothing without one.
    virtual void CloseWindow() {}
};

class MeetingClinicalNoteManager : public IHUIMeetingClinicalNoteMgr,
                                   public ns_hv_conf_universal_ui::IClinicalNoteUniversalUiSink {
public:
    MeetingClinicalNoteManager() = default;
    // Runs UninitManager again (then removes nothing).
    ~MeetingClinicalNoteManager() override;
    MeetingClinicalNoteManager(const MeetingClinicalNoteManager&) = delete;
    MeetingClinicalNoteManager& operator=(const MeetingClinicalNoteManager&) = delete;

    void InitManager();
    void UninitManager();
    // Reads the note action's kind and visibility into the states; without
    // the clinical-note interface nothing changes.
    void UpdateNoteStatus();
    bool IsSinkRegistered() const { return sinkRegistered_; }

    hui::State<std::string> noteStatusText;
    hui::State<std::string> noteStatusColor;
    hui::State<bool> noteActionVisible{true};
    // Follows the meeting window's dark mode from InitManager on.
    hui::Bind<bool> meetingDarkMode;

private:
    bool sinkRegistered_ = false;
};

// The universal UI's clinical-note interface; null when the root or the feature is missing.
ns_hv_conf_universal_ui::IClinicalNoteUniversalUiApi* GetClinicalNoteUniversalUiApi();
