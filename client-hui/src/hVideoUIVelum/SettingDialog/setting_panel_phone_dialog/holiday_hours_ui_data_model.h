#pragma once
// The one model behind every holiday screen: the phone application's
// holidays as entries, what one holiday dialog hands the next (the holiday
// edited or deleted, the alert's texts, the editor's date texts), and the
// requests that change holidays with their alerts.
//
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <hUI/state.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_messages.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/signals2.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h"

class HolidayHoursUiDataModel {
public:
    // Made on first use; it follows the holiday-hours service's state from then on.
    static HolidayHoursUiDataModel& GetInstance();
    // Drops the process's model (the host's reset between tests); the next
    // GetInstance makes a new one.
    static void ReleaseInstance();

    hui::State<std::vector<HolidayHoursEntry>> entries;
    hui::State<bool> hasEntries{false};
    HolidayHoursEntry editingEntry;  // empty for a new holiday
    hui::State<bool> isEditing{false};
    bool editingAllDay = false;
    halvo_sipcall_app::HolidayRecurrence editingRecurrence;
    hui::State<std::string> pendingDeleteId;
    hui::State<std::string> pendingDeleteName;
    hui::State<std::string> alertTitle;
    hui::State<std::string> alertMessage;
    hui::State<std::string> startText;
    hui::State<std::string> endText;
    hui::State<std::string> rangeText;
    hui::State<std::string> durationText;
    hui::State<int> pickerRevision{0};
    hui::State<std::string> pickerDate;

    HolidayHoursUiDataModel();
    ~HolidayHoursUiDataModel();
    HolidayHoursUiDataModel(const HolidayHoursUiDataModel&) = delete;
    HolidayHoursUiDataModel& operator=(const HolidayHoursUiDataModel&) = delete;

    // entries and hasEntries from a published state; an equal list changes nothing.
    void ApplyHolidayHoursState(const halvo_sipcall_app::HolidayHoursStateDTO& state);
    // Asks for fresh data while holiday hours are on; failures are silent.
    void Refresh();
    // Deletes the holiday; an empty id sends nothing. A failure shows the
    // delete alert and keeps the holiday.
    void Remove(const std::string& holidayHourId);
    // Checks the draft for conflicts, then creates it (or updates it when
    // isEdit). done(true) only after a save, once the list is re-read; every
    // conflict or failure shows its alert first and then calls done(false).
    void CheckThenSave(const halvo_sipcall_app::HolidayHourCheckParams& checkParams, bool isEdit,
                       const halvo_sipcall_app::HolidayHourDraft& draft,
                       const halvo_sipcall_app::HolidayHourUpdateParams& updateParams,
                       std::function<void(bool)> done);
    // The save-failed alert: the service's message when backendCode is not 0
    // and it sent one, else the retry text.
    void ShowSaveFailedAlert(int backendCode, const std::string& message);
    // Stores the texts and opens the alert dialog.
    void ShowHolidayAlert(const std::string& title, const std::string& message);

    // The editor's date texts. Each call bumps pickerRevision once.
    // The start; an empty end becomes the same time on the next day.
    void SetStartText(const std::string& text);
    // The end; an empty start becomes the same.
    void SetEndText(const std::string& text);
    // rangeText and durationText from the start and end texts.
    void UpdateRangeTexts();
    // The picked date as "YYYY-MM-DD" when it reads as one, else as given.
    void SetPickerSelectedDate(const std::string& text);

    // A new number for each editor made, so that a save's late answer can
    // tell the editor that saved from one opened after it.
    int NextEditorOpening() { return ++editorOpenings_; }

private:
    void ApplyCurrentState();

    signals2::connection stateConnection_;
    int editorOpenings_ = 0;
    // Watched by the continuations: a reply after ReleaseInstance finds the model gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
