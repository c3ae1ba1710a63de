/*
 * Keeps the holiday screens in step with the holiday-hours service and turns the user's deletes
 * and saves into service requests. State flows one way: the service publishes,
 * ApplyHolidayHoursState rebuilds the entry list, and the screens follow the observable fields.
 * Requests go the other way, and their replies re-read the service's current state instead of
 * patching the list. A reply may arrive after the model is gone, so each continuation that uses
 * the model first tests a weak pointer to alive_. Failures of a delete or save, and conflicts, end
 * in the one shared alert dialog.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h"

#include <mutex>

#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_strings.h"

using halvo_sipcall_app::GetHolidayHoursService;
using halvo_sipcall_app::HolidayHourView;

namespace {

// The mutex guards only the pointer, not the use of the model. A reference from GetInstance is
// good until ReleaseInstance.
struct UiModelHolder {
    std::mutex mutex;
    std::unique_ptr<HolidayHoursUiDataModel> model;
};

UiModelHolder& TheUiModelHolder() {
    static UiModelHolder holder;
    return holder;
}

bool HolidayHoursOn() { return CPhoneSettingDataModel::GetInstance()->holidayHoursEnabled.Get(); }

}  // namespace

HolidayHoursUiDataModel& HolidayHoursUiDataModel::GetInstance() {
    UiModelHolder& holder = TheUiModelHolder();
    {
        // The common path: an existing model is returned without building another.
        std::lock_guard lock(holder.mutex);
        if (holder.model) return *holder.model;
    }
    // Built outside the lock: construction refreshes through the phone model.
    auto made = std::make_unique<HolidayHoursUiDataModel>();
    // Another caller may have stored a model since the first check, so the pointer is tested again
    // and the first one stored wins. The losing model stays in made, which is destroyed after this
    // lock is released because it was declared earlier.
    std::lock_guard lock(holder.mutex);
    if (!holder.model) holder.model = std::move(made);
    return *holder.model;
}

void HolidayHoursUiDataModel::ReleaseInstance() {
    UiModelHolder& holder = TheUiModelHolder();
    // Declared outside the locked block so that the model's destructor runs with the mutex free.
    // The holder is already empty by then.
    std::unique_ptr<HolidayHoursUiDataModel> model;
    {
        std::lock_guard lock(holder.mutex);
        model = std::move(holder.model);
    }
}

HolidayHoursUiDataModel::HolidayHoursUiDataModel() {
    auto& state = GetHolidayHoursService().state;
    // Subscribing comes before reading the current value, so a state published between the two
    // steps is not missed. Applying the same state twice does no harm.
    stateConnection_ = state.changed.connect(
        [this](const halvo_sipcall_app::HolidayHoursStateDTO& published) { ApplyHolidayHoursState(published); });
    ApplyHolidayHoursState(state.value());
    if (HolidayHoursOn()) Refresh();
}

// The subscription ends first, so no published state reaches a model being destroyed.
HolidayHoursUiDataModel::~HolidayHoursUiDataModel() { stateConnection_.disconnect(); }

void HolidayHoursUiDataModel::ApplyHolidayHoursState(const halvo_sipcall_app::HolidayHoursStateDTO& state) {
    std::vector<HolidayHoursEntry> list = MakeHolidayHoursEntries(state);
    // Taken before the move below, which leaves list without dependable contents.
    const bool any = !list.empty();
    // The list is set before the flag, so whoever reacts to hasEntries turning true already finds
    // the new entries.
    entries.Set(std::move(list));
    hasEntries.Set(any);
}

void HolidayHoursUiDataModel::ApplyCurrentState() { ApplyHolidayHoursState(GetHolidayHoursService().state.value()); }

void HolidayHoursUiDataModel::Refresh() {
    if (!HolidayHoursOn()) return;
    // A weak copy does not keep the model alive. alive_ is owned by the model alone, so the copy
    // expires when the model is destroyed, and this must be tested before anything is reached
    // through the captured pointer.
    std::weak_ptr<int> alive = alive_;
    GetHolidayHoursService().refresh().then([this, alive] {
        if (!alive.expired()) ApplyCurrentState();
    });
}

void HolidayHoursUiDataModel::Remove(const std::string& holidayHourId) {
    if (holidayHourId.empty()) return;
    halvo_sipcall_app::HolidayHourRemoveParams params;
    params.holidayHourId = holidayHourId;
    std::weak_ptr<int> alive = alive_;
    // The confirmation has closed already, so a failure must say so.
    auto failed = [this, alive](int backendCode, const std::string& message) {
        if (alive.expired()) return;
        // A backend code of 0 stands for a failure without a service answer, as the transport
        // handler below passes it. So code 0 gives the retry text, and so does a nonzero code with
        // an empty message.
        const bool useMessage = backendCode != 0 && !message.empty();
        ShowHolidayAlert(GetHolidayHoursStrings()[kHolidayStrDeleteHoliday],
                         useMessage ? message : hResString::LoadResString("LN_HUIST_Unable_Delete_Holiday_Retry_1303646"));
    };
    GetHolidayHoursService()
        .remove(params)
        .then([this, alive] {
            if (!alive.expired()) ApplyCurrentState();
        })
        .on_reject([failed](const halvo_sipcall_app::HolidayHoursRemoveError& e) { failed(e.backendCode, e.message); })
        .on_reject_transport([failed](const halvo_sipcall_app::async_error&) { failed(0, {}); });
}

// Runs two requests in a row, the conflict check and then the create or update, with failures of
// either going through the same handler. If the model is destroyed before a reply, that reply is
// dropped and done is not called, so a caller must not count on an answer after ReleaseInstance.
void HolidayHoursUiDataModel::CheckThenSave(const halvo_sipcall_app::HolidayHourCheckParams& checkParams, bool isEdit,
                                            const halvo_sipcall_app::HolidayHourDraft& draft,
                                            const halvo_sipcall_app::HolidayHourUpdateParams& updateParams,
                                            std::function<void(bool)> done) {
    // Shared because the handlers below are copied into several continuations; all the copies then
    // refer to one callback.
    auto finish = std::make_shared<std::function<void(bool)>>(std::move(done));
    std::weak_ptr<int> alive = alive_;
    auto answer = [finish](bool ok) {
        // An empty done is allowed: the save still runs and shows its alerts.
        if (*finish) (*finish)(ok);
    };
    auto failed = [this, alive, answer](int backendCode, const std::string& message) {
        if (alive.expired()) return;
        // The alert comes before the answer, so its texts are already set if done closes or
        // changes the editor.
        ShowSaveFailedAlert(backendCode, message);
        answer(false);
    };
    auto saved = [this, alive, answer](const std::vector<HolidayHourView>&) {
        if (alive.expired()) return;
        // The list is re-read before done(true), so the caller sees the saved holiday in entries
        // at once.
        ApplyCurrentState();
        answer(true);
    };
    GetHolidayHoursService()
        .check(checkParams)
        .then([this, alive, isEdit, draft, updateParams, answer, failed, saved](const std::vector<HolidayHourView>& conflicts) {
            if (alive.expired()) return;
            const HolidayHoursStrings& s = GetHolidayHoursStrings();
            // A conflict is a successful reply with a non-empty list, not a rejection, so it is
            // handled here. Returning at this point is what keeps the draft from being sent.
            if (!conflicts.empty()) {
                ShowHolidayAlert(s[kHolidayStrConflictingHoliday],
                                 FormatHolidayText(s[isEdit ? kHolidayStrEditConflict : kHolidayStrAddConflict],
                                                   draft.description));
                answer(false);
                return;
            }
            auto& service = GetHolidayHoursService();
            // An edit sends updateParams and uses draft only for the conflict text above; a new
            // holiday sends draft and ignores updateParams. For an edit the caller must fill both
            // consistently.
            if (isEdit) {
                service.update(updateParams)
                    .then(saved)
                    .on_reject([failed](const halvo_sipcall_app::HolidayHoursUpdateError& e) {
                        failed(e.backendCode, e.message);
                    })
                    .on_reject_transport([failed](const halvo_sipcall_app::async_error&) { failed(0, {}); });
            } else {
                service.create(std::vector<halvo_sipcall_app::HolidayHourDraft>{draft})
                    .then(saved)
                    .on_reject([failed](const halvo_sipcall_app::HolidayHoursCreateError& e) {
                        failed(e.backendCode, e.message);
                    })
                    .on_reject_transport([failed](const halvo_sipcall_app::async_error&) { failed(0, {}); });
            }
        })
        .on_reject([failed](const halvo_sipcall_app::HolidayHoursCheckError& e) { failed(e.backendCode, e.message); })
        .on_reject_transport([failed](const halvo_sipcall_app::async_error&) { failed(0, {}); });
}

void HolidayHoursUiDataModel::ShowSaveFailedAlert(int backendCode, const std::string& message) {
    // Only the code and this choice are logged; the message text itself is not.
    const bool useWebMessage = backendCode != 0 && !message.empty();
    HUI_LOG(logging::LOG_WARNING) << "[HolidayHoursUiDataModel::ShowSaveFailedAlert] " << ", " << "backend_code"
                                  << " = " << backendCode << ", " << "use_web_message" << " = "
                                  << (useWebMessage ? 1 : 0) << " ";
    const HolidayHoursStrings& s = GetHolidayHoursStrings();
    ShowHolidayAlert(s[kHolidayStrUnableSaveHoliday], useWebMessage ? message : s[kHolidayStrUnableSaveHolidayRetry]);
}

void HolidayHoursUiDataModel::ShowHolidayAlert(const std::string& title, const std::string& message) {
    // Both texts are stored before the dialog is requested, so it does not open with those of an
    // earlier alert. There is one pair of texts, so a second alert replaces the first one's.
    alertTitle.Set(title);
    alertMessage.Set(message);
    CPhoneSettingDataModel::GetInstance()->NotifyPopupDialog(hui::kDialogHolidayHoursAlert, DialogData{1, 0});
}
