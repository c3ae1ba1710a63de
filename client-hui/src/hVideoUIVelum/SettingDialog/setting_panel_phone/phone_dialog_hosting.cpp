// The phone model's dialog hosting: one window per dialog type, holding the
// dialog the model constructs for it.
#include <hUI/controls.h>
#include <hUI/mount.h>
#include <host/pt_app.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_holiday_hours_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_strings.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_add_voicemail_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_blocklist_add_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_business_hours_dialogs.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_forward_dialogs.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_dialogs.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_ivr_menu_option_dialog.h"

namespace {

constexpr std::uint32_t kPhoneDialogStyle = 0x10111;
constexpr const char kProductFamilyName[] = "Halvo Suite";

// Sizes are set only for the holiday dialogs; the other types keep the defaults of WindowData.
hui::HUIWindow::WindowData DialogWindowData(hui::DialogType type) {
    hui::HUIWindow::WindowData data;
    data.styleFlags = kPhoneDialogStyle;
    // The holiday list has a fixed size, while the types from kDialogHolidayHoursEditor upward get
    // only a width. That comparison relies on the order of the enum: a type added after the editor
    // takes this width too.
    if (type == hui::kDialogHolidayHours) {
        data.width = 518;
        data.height = 600;
    } else if (type >= hui::kDialogHolidayHoursEditor) {
        data.width = 518;
    }
    // The popup flag the library's popup windows set; these two dialogs go without it.
    data.windowDataFlag = type != hui::kDialogIvrMenuOptions && type != hui::kDialogForwardExtension ? 1 : 0;
    return data;
}

// Serves both the window's title and the alert's content, so the two agree. An empty title falls
// back to the conflicting holiday text.
std::string HolidayAlertTitle() {
    const std::string& title = HolidayHoursUiDataModel::GetInstance().alertTitle.Get();
    return title.empty() ? GetHolidayHoursStrings()[kHolidayStrConflictingHoliday] : title;
}

// Read once, when the window is made. The editor's title depends on isEditing and the alert's on
// alertTitle, so both must be set before the dialog is opened. SetPhoneDialogWindowTitle can
// change a title later.
std::string DialogTitle(hui::DialogType type) {
    switch (type) {
        case hui::kDialogBusinessHours: return hResString::LoadResString("LN_HUIST_Business_Hours_917148");
        case hui::kDialogHolidayHours: return GetHolidayHoursStrings()[kHolidayStrHolidayHours];
        case hui::kDialogHolidayHoursEditor:
            return GetHolidayHoursStrings()[HolidayHoursUiDataModel::GetInstance().isEditing.Get()
                                                ? kHolidayStrEditHoliday
                                                : kHolidayStrAddNewHoliday];
        case hui::kDialogHolidayHoursDelete: return GetHolidayHoursStrings()[kHolidayStrDeleteHoliday];
        case hui::kDialogHolidayHoursAlert: return HolidayAlertTitle();
        default: return kProductFamilyName;
    }
}

// The saved number as the phone-number service presents it for the saved
// country code; empty without the service or when it cannot parse it.
std::string PresentedNumber(const RoutingTypeData& block) {
    halvo_sipcall_app::IPhoneNumberService* service = GetPhoneNumberService();
    if (!service) return {};
    halvo_sipcall_app::ParsedPhoneNumber parsed;
    if (!service->ParsePhoneNumber(parsed, block.externalPhoneNumber.Get(), block.externalPhoneNumberCountryCode.Get(),
                                   {}, 0))
        return {};
    return parsed.displayNumber.str();
}

// The dialog the window keeps is the one that records: it hears the host's
// recorder until it goes (its destructor removes it).
void RegisterAddGreetingRecorderListener(hui::HUIWindow& window) {
    // Has to run after SetContent, because the listener is the copy held by the window and not the
    // dialog passed in. If the app, the recorder or the content is missing, nothing is registered.
    IKTPTAppAPI* app = GetPTAppAPI();
    auto* recorder = app ? app->GetAudioRecorder() : nullptr;
    if (!recorder || !window.Content() || !window.Content()->Root()) return;
    // The cast gives null for any other kind of content, which is then left unregistered.
    if (auto* live = dynamic_cast<SettingAddVoicemailDialog*>(window.Content()->Root()->Custom()))
        recorder->AddListener(live);
}

}  // namespace

void CPhoneSettingDataModel::NotifyPopupDialog(hui::DialogType type, const DialogData& data) {
    // In-process: the window is made here; the map keeps it.
    (void)PopupDialog(type, data);
}

// Keeps at most one window per type: an earlier one is closed and replaced, not reused. The order
// is create, title, register, fill, show. Returns null when the window cannot be created, and then
// no window of this type is registered.
std::shared_ptr<hui::HUIWindow> CPhoneSettingDataModel::PopupDialog(hui::DialogType type, const DialogData& data) {
    // Opening a dialog re-reads the options its choices depend on.
    InitVoicemailGreetingPlocyAndOp();
    auto found = dialogWindows_.find(type);
    if (found != dialogWindows_.end()) {
        // Closed with its own previews, so no window of this type is left on
        // screen without an owner; the add-greeting source its opener just
        // set stays.
        auto earlier = found->second;
        // The entry goes before Close, while the local pointer keeps the window alive. If closing
        // leads back to CloseDialog, it finds no entry and does not close the window twice.
        dialogWindows_.erase(found);
        StopDialogPreviews(type);
        if (earlier) earlier->Close();
    }
    auto window = hui::HUIWindow::Create(DialogWindowData(type));
    if (!window) return nullptr;
    window->SetTitle(DialogTitle(type));
    // Registered before the content is built, so DialogWindow already finds the window while the
    // dialog is being constructed.
    dialogWindows_.emplace(type, window);
    AttachDialogView(type, data, window);
    // Shown last, so the window does not appear empty. With show off, the caller gets a finished
    // window that is still hidden.
    if (data.show) window->Show();
    return window;
}

// Builds the content for one type. Whatever is read with Get() is the value at opening time; the
// properties handed over whole let the dialog work with the model's state. Types beyond the
// holiday alert are refused and their window stays without content.
void CPhoneSettingDataModel::AttachDialogView(hui::DialogType type, const DialogData& data,
                                              std::shared_ptr<hui::HUIWindow> window) {
    if (!window || type > hui::kDialogHolidayHoursAlert) return;
    // Cast for every type, but only the IVR, forward extension, forward contact and forward number
    // cases use it, to pick the settings block they edit. For the others the value has no effect.
    const auto routing = static_cast<halvo_sipcall_app::RoutingType>(data.routingType);
    // The constructed dialog goes when this returns; the window keeps its own copy.
    switch (type) {
        case hui::kDialogBusinessHours:
            window->SetContent(SettingBusinessHoursDialog(businessHoursType.Get()));
            break;
        case hui::kDialogBusinessHoursConflict:
            window->SetContent(SettingCheckBusinessHoursConflictDialog());
            break;
        case hui::kDialogAddGreeting: {
            // Each source in the dialog has its own play state: 3 for the upload, 4 for the
            // recording, 5 for a single message and 6 for all messages together. Swapping them
            // would show one preview's progress on another.
            SettingAddVoicemailDialog::Inputs in;
            in.routingType = data.routingType;
            in.ttsLanguages = ttsLanguages;
            in.audioLanguages = audioLanguages;
            in.uploadProgress = playProgress3;
            in.uploadStatus = playStatus3;
            in.recordingProgress = playProgress4;
            in.recordingStatus = playStatus4;
            in.messageStatus = playStatus5;
            in.allMessagesProgress = playProgress6;
            in.allMessagesStatus = playStatus6;
            // CloseDialog flips this toggle whenever it closes the add-greeting type, so it is the
            // change that counts and not the value.
            in.closedToggle = CNewSettingPanelPhoneViewHelper::GetInstance()->addGreetingClosedToggle;
            in.uploadAllowed = uploadGreetingEnabled;
            in.severalMessagesAllowed = multipleTtsMessagesEnabled;
            in.addPending = greetingAddPending;
            window->SetContent(SettingAddVoicemailDialog(std::move(in)));
            // Comes after SetContent, since the function looks the dialog up in the window's
            // content.
            RegisterAddGreetingRecorderListener(*window);
            break;
        }
        case hui::kDialogIvrMenuOptions: {
            RoutingTypeData& block = GetRoutingTypeData(routing);
            // The block keeps two sets of these options. When the selected action forwards to an
            // extension, the forwardExt and ivrExtension fields are read, otherwise the general
            // ones. Code that stores the dialog's result has to pick the set by the same test.
            const bool toExtension =
                block.GetSelectedRoutingAction() == halvo_sipcall_app::kRoutingActionForwardToExtension;
            SettingIVRMenuOptionDialog::Inputs in;
            in.routingType = data.routingType;
            in.reachOperator = toExtension ? block.forwardExtConnectToOperator.Get() : block.allowToReachAnOperator.Get();
            in.checkVoicemail =
                toExtension ? block.forwardExtCheckVoicemailOverPhone.Get() : block.allowToCheckVoicemail.Get();
            in.operatorLevel = toExtension ? block.ivrExtensionLevel : block.extensionLevel;
            in.operatorId = toExtension ? block.ivrExtensionId : block.extensionId;
            // From here on the fields are the same for both actions.
            in.playCalleeGreetingEnable = block.playCalleeVmGreetingEnable.Get();
            in.playCalleeGreetingValue = block.playCalleeVmGreetingValue.Get();
            in.welcomeValue = block.voicemailWelcome.value;
            in.welcomeVoices = block.voicemailWelcome.voiceDtos;
            in.extensions = extensionSearchResults;
            in.contacts = externalContactSearchResults;
            in.playStatus = playStatus7;
            in.playText = CSettingComponentString::GetInstance()->playRingtoneText;
            auto& added = CNewSettingPanelPhoneViewHelper::GetInstance()->ivrWelcomeAdded;
            // Cleared before it is handed over, so a greeting added in an earlier dialog is not
            // taken for one added in this one.
            added.Set(false);
            in.greetingAdded = added;
            window->SetContent(SettingIVRMenuOptionDialog(std::move(in)));
            break;
        }
        case hui::kDialogForwardExtension: {
            RoutingTypeData& block = GetRoutingTypeData(routing);
            window->SetContent(SettingForwardExtensionDialog(data.routingType, block.overflowPlayCalleeVmGreeting.Get(),
                                                             block.extensionLevel, block.extensionId,
                                                             extensionSearchResults));
            break;
        }
        case hui::kDialogForwardContact: {
            RoutingTypeData& block = GetRoutingTypeData(routing);
            window->SetContent(SettingForwardContactDialog(data.routingType, block.pressOneBeforeConnectValue.Get(),
                                                           block.externalExtensionId, block.forwardErrorText,
                                                           block.forwardErrorTextEnable, externalContactSearchResults));
            break;
        }
        case hui::kDialogForwardNumber: {
            RoutingTypeData& block = GetRoutingTypeData(routing);
            // The last argument is the saved number in presented form. It is empty when the
            // service is missing or cannot parse the number, so the dialog must cope with an empty
            // text.
            window->SetContent(SettingForwardNumberDialog(data.routingType, block.pressOneBeforeConnectValue.Get(),
                                                          phoneNumberCountries, block.externalPhoneNumberCountryCode,
                                                          block.externalPhoneNumberDesc.Get().str(),
                                                          PresentedNumber(block)));
            break;
        }
        case hui::kDialogAddBlockRule:
            window->SetContent(SettingBlocklistAddDialog(phoneNumberCountries, blocklistRuleOption,
                                                         hResString::LoadResString("LN_HUIST_Enter_Phone_Number_1317848")));
            break;
        case hui::kDialogHolidayHours:
            window->SetContent(SettingHolidayHoursDialog(HolidayHoursUiDataModel::GetInstance().entries));
            break;
        case hui::kDialogHolidayHoursEditor:
            window->SetContent(SettingHolidayHoursEditorDialog());
            break;
        case hui::kDialogHolidayHoursDelete: {
            // The id and the name come from the pending fields of the holiday model, so they must
            // be filled in before this dialog is opened. The name is put into the confirmation
            // text here, once.
            auto& holidays = HolidayHoursUiDataModel::GetInstance();
            window->SetContent(SettingHolidayHoursDeleteDialog(
                holidays.pendingDeleteId.Get(),
                FormatHolidayText(GetHolidayHoursStrings()[kHolidayStrDeleteHolidayConfirm],
                                  holidays.pendingDeleteName.Get())));
            break;
        }
        case hui::kDialogHolidayHoursAlert:
            // Title and message are read at opening; a later change of the holiday model does not
            // reach this content through these arguments.
            window->SetContent(SettingHolidayHoursAlertDialog(
                HolidayAlertTitle(), HolidayHoursUiDataModel::GetInstance().alertMessage.Get()));
            break;
    }
}

// Stops playback only if it belongs to the given dialog, so a sound started elsewhere goes on. The
// range test relies on the add-greeting previews lying together in the enum, from
// kPlayUploadPreview to kPlayTtsAllPreview; a new preview type must be placed between them.
void CPhoneSettingDataModel::StopDialogPreviews(hui::DialogType type) {
    if (type == hui::kDialogAddGreeting && _curPlayType >= kPlayUploadPreview && _curPlayType <= kPlayTtsAllPreview)
        StopPlayUrl();
    if (type == hui::kDialogIvrMenuOptions && _curPlayType == kPlayIvrGreeting) StopPlayUrl();
}

// Can be called with no window of this type open. The previews are still stopped, and for the
// add-greeting type the toggle and the source are still reset.
void CPhoneSettingDataModel::CloseDialog(hui::DialogType type) {
    // A dialog's previews end with it.
    StopDialogPreviews(type);
    auto found = dialogWindows_.find(type);
    if (found != dialogWindows_.end()) {
        // The copy keeps the window alive after its entry is erased. Erasing first means that a
        // nested call for the same type finds nothing left to close.
        auto window = found->second;
        dialogWindows_.erase(found);
        if (window) window->Close();
    }
    if (type == hui::kDialogAddGreeting) {
        auto& toggle = CNewSettingPanelPhoneViewHelper::GetInstance()->addGreetingClosedToggle;
        // Flipped rather than set to a fixed value, so every close is a change: false, true, false
        // again. Setting true twice would leave the second close without one.
        toggle.Set(!toggle.Get());
        // The source is cleared only on a real close. PopupDialog does not go through here when it
        // replaces a window, because the opener has by then chosen the source for the new one.
        SetAddVoicemailSource(kAddVoicemailNone);
    }
}

// A plain lookup that never creates an entry; null means that no window of this type is
// registered.
std::shared_ptr<hui::HUIWindow> CPhoneSettingDataModel::DialogWindow(hui::DialogType type) const {
    auto found = dialogWindows_.find(type);
    return found == dialogWindows_.end() ? nullptr : found->second;
}

// Lets code outside the model retitle an open dialog, for instance when its content changes after
// opening. Without a window of that type the call does nothing.
void SetPhoneDialogWindowTitle(hui::DialogType type, const std::string& title) {
    if (auto window = CPhoneSettingDataModel::GetInstance()->DialogWindow(type)) window->SetTitle(title);
}
