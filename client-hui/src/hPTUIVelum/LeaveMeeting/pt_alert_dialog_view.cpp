/*
 * Turns a PTAlertDialogModel into the texts and layout of an alert. The view model's
 * initializeState picks title, body, button and check box texts by the alert's kind, and Build
 * runs that initialization before it reads any state. Empty texts steer the layout: an empty body
 * hides its row and an empty button text leaves a gap in place of the button. Clicks go through
 * the handlers installed on the view model, while ShowCountdown rewrites the button label from the
 * stored base text.
 */
#include "hPTUIVelum/LeaveMeeting/pt_alert_dialog_view.h"

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"

namespace {

std::string Load(const char* key) { return hResString::LoadResString(key); }

// Returns a resource key, not display text; some keys are themselves full English sentences, so
// rewording one would change the lookup. The host flag matters only for the archive disclaimer.
const char* TitleKey(std::uint32_t kind, bool isHost) {
    switch (kind) {
        case kPTAlertEndedByHost: return "LN_Alert_Title_HostEndMeeting_520873";
        case kPTAlertEndedByHostStartAnotherMeeting:
            return "This meeting has ended as someone has started a new meeting with this account";
        case kPTAlertEndedByAdmin: return "LN_End_By_Admin_83219";
        case kPTAlertEndedByNone: return "LN_End_By_None_83219";
        case kPTAlertReprisaFinish: return "LN_Webinar_Has_Ended_503544";
        case kPTAlertExpelledByHost: return "LN_Expel_By_Host_44293";
        case kPTAlertExpelledByWebinarHost: return "LN_Expel_By_Host_Webinar_44293";
        case kPTAlertJBHTimeout: return "The meeting has ended because the host doesn't show up.";
        case kPTAlertAttendeesWebinarEndedByTimeout: return "LN_Webinar_Has_Ended_503544";
        case kPTAlertReprisaTimeout: return "LN_Meeting_Error_Title_164407";
        case kPTAlertMoreThan1Meeting:
            return "You have a meeting that is currently in-progress. Please end it to start a new meeting.";
        case kPTAlertMoreThan1MeetingJBH:
            return "The host has a meeting that is currently in-progress. Once that meeting ends, you can join this "
                   "meeting.";
        case kPTAlertAutoAssignedToWaitingRoom: return "LN_AutoAssignWR_transToWR_638315";
        case kPTAlertWithoutAttendeeMeeting: return "LN_MeetingEnd_Inactivity_Title_1041113";
        case kPTAlertWithoutAttendeeWebinar: return "LN_WebinarEnd_Inactivity_Title_1041113";
        case kPTAlertArchiveDisclaimer:
            return isHost ? "LN_Host_Archived_End_Title_262226" : "LN_Panelist_Archived_End_Title_262226";
        // A new kind needs a case here, since a null key makes initializeState leave the whole
        // alert blank.
        default: return nullptr;
    }
}

// An empty number gives an empty line, which hides the body. If the loaded text lacks "%@", the
// number is appended instead: "ID: %@" and "ID: " both give "ID: 123" for "123".
std::string MeetingNumberLine(const std::string& number) {
    if (number.empty()) return std::string();
    const std::string text = Load("LN_Meeting_ID_%@_41652");
    if (text.find("%@") == std::string::npos) return text + number;
    return ReplaceFirstPlaceholder(text, number);
}

// Empty item text selects the sentence for nothing archived. Otherwise the count only chooses
// between singular and plural wording: 1 takes the singular sentence and 3 the other, while the
// names come from the joined item text.
std::string ArchiveContent(const PTAlertDialogModel& model) {
    if (model.archivedItemsText.empty()) return Load("LN_None_Archived_End_262226");
    const std::string sentence =
        Load(model.archivedItemCount == 1 ? "LN_Archive_End_Singular_1174058" : "LN_Single_Archived_End_262226");
    return ReplaceFirstPlaceholder(sentence, model.archivedItemsText);
}

// Kinds without a case have only a title; the empty string returned for them keeps the body row
// hidden.
std::string Content(const PTAlertDialogModel& model) {
    switch (model.kind) {
        case kPTAlertReprisaTimeout: return ReplaceFirstPlaceholder(Load("LN_Webinar_Join_later_503544"), "16");
        case kPTAlertMoreThan1Meeting:
        case kPTAlertMoreThan1MeetingJBH: return MeetingNumberLine(model.meetingNumber);
        case kPTAlertWithoutAttendeeMeeting:
            return ReplaceFirstPlaceholder(Load("LN_MeetingEnd_Inactivity_Content_1041113"), "60");
        case kPTAlertWithoutAttendeeWebinar:
            return ReplaceFirstPlaceholder(Load("LN_WebinarEnd_Inactivity_Content_1041113"), "60");
        case kPTAlertArchiveDisclaimer: return ArchiveContent(model);
        default: return std::string();
    }
}

std::string ButtonText(std::uint32_t kind) {
    if (kind == kPTAlertWithoutAttendeeMeeting || kind == kPTAlertWithoutAttendeeWebinar) return Load("LN_Got_It_894327");
    return Load("OK");
}

// The connected-apps flag is tested before the kind because the ended alerts of various kinds can
// all carry it. Its text is a constant and does not go through the resource lookup.
std::string CheckBoxText(const PTAlertDialogModel& model) {
    if (model.checkBoxIsConnectedApps) return kCloseConnectedAppsText;
    if (model.kind == kPTAlertWithoutAttendeeMeeting) return Load("LN_DontAutoEndMeeting_1041113");
    if (model.kind == kPTAlertWithoutAttendeeWebinar) return Load("LN_DontAutoEndWebinar_1041113");
    return std::string();
}

}  // namespace

// Replaces one "%@" at most and does not scan the inserted value again: "a %@ b %@" with "x"
// becomes "a x b %@". Text without a placeholder comes back unchanged, so the value is then left
// out.
std::string ReplaceFirstPlaceholder(const std::string& text, const std::string& value) {
    const auto at = text.find("%@");
    if (at == std::string::npos) return text;
    return text.substr(0, at) + value + text.substr(at + 2);
}

void PTAlertDialogViewModel::initializeState() {
    const char* titleKey = TitleKey(model_.kind, model_.isHost);
    if (!titleKey) return;  // an unknown kind keeps every text empty
    title.SetWithoutNotify(Load(titleKey));
    const std::string text = Content(model_);
    content.SetWithoutNotify(text);
    contentVisible.SetWithoutNotify(!text.empty());
    // Only the sentence that lists archived items is rendered as HTML; the one for nothing
    // archived is plain text like every other body.
    contentIsHtml_ = model_.kind == kPTAlertArchiveDisclaimer && !model_.archivedItemsText.empty();
    // Must be set before ShowCountdown runs below, as the label is built from it.
    baseButtonText_ = ButtonText(model_.kind);
    if (model_.hasCountdown) {
        ShowCountdown(static_cast<int>(model_.countdownSeconds));
    } else {
        buttonText.SetWithoutNotify(baseButtonText_);
    }
    // When no box is wanted, its states keep their initial values, and Confirm in the manager
    // still reads checkBoxStatus.
    if (model_.showCheckBox) {
        checkBoxVisible.SetWithoutNotify(true);
        checkBoxText.SetWithoutNotify(CheckBoxText(model_));
        checkBoxStatus.SetWithoutNotify(model_.checkBoxChecked ? hui::Checkbox::checked : hui::Checkbox::unchecked);
    }
}

void PTAlertDialogViewModel::initializeStateHandler() {}

// Starts from the base text each time, so counts do not pile up in the label: with "OK", 5 gives
// "OK (5s)", and 0 or less gives plain "OK".
void PTAlertDialogViewModel::ShowCountdown(int secondsLeft) {
    buttonText.SetWithoutNotify(secondsLeft > 0 ? baseButtonText_ + " (" + std::to_string(secondsLeft) + "s)"
                                                : baseButtonText_);
}

hui::View PTAlertDialogView::Build() {
    if (!viewModel_) return hui::View();
    // Has to come before the states are read: the button row below is chosen from buttonText, and
    // the HTML flag is passed by value.
    viewModel_->Initialize();
    std::weak_ptr<PTAlertDialogViewModel> weak = viewModel_;
    // The callbacks hold the model weakly, so a click after the manager and view have released it
    // does nothing. The locked pointer also keeps the model, and the handler stored in it, alive
    // during the call, even when the handler leads to the next alert and replaces the model.
    auto dismiss = [weak] {
        if (auto vm = weak.lock(); vm && vm->dismissHandler) vm->dismissHandler();
    };
    auto confirm = [weak] {
        if (auto vm = weak.lock(); vm && vm->confirmHandler) vm->confirmHandler();
    };
    PTAlertDialogViewModel& vm = *viewModel_;
    // Decided once, while building, unlike the Conditional rows, which are bound to states. The
    // text is empty for an unknown kind, and the 32-high spacer then closes the dialog's lower
    // edge; the close icon remains as the way out.
    hui::View buttonRow = vm.buttonText.Get().empty()
                              ? hui::View(hui::Spacer().height(32.f))
                              : hui::View(hui::HorizontalStack{hui::Spacer(), hui::BasicButton(vm.buttonText)
                                                                                  .style(hui::BasicButton::primary)
                                                                                  .minWidth(85.f)
                                                                                  .accessibilityFocusable(true)
                                                                                  .accessibilityCustomRole(hui::customRoleAction)
                                                                                  .id("alert.button")
                                                                                  .onClick(confirm)}
                                              .padding(24, 36, 24, 24));
    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::Text(vm.title).typography(hui::Text::display2).width(404.f).accessibilityIntent(hui::intentText).id("alert.title"),
            hui::Spacer(),
            hui::IconButton(std::string("_VelumIcon_Close"))
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .accessibilityName(std::string("Close"))
                .id("alert.close")
                .onClick(dismiss),
        }
            .alignItems(Layout::Alignment::centred)
            .padding(24, 24, 24, 12),
        hui::Conditional(vm.contentVisible, hui::HorizontalStack{hui::Text(vm.content)
                                                                     .typography(hui::Text::body)
                                                                     .color(std::string(hui::textNeutral))
                                                                     .wrapMode(hui::Text::wrap)
                                                                     .html(vm.ContentIsHtml())
                                                                     .accessibilityIntent(hui::intentText)
                                                                     .id("alert.content")}
                                                .padding(24, 0, 24, 0)),
        hui::Conditional(vm.checkBoxVisible,
                         hui::HorizontalStack{hui::Checkbox(vm.checkBoxStatus, vm.checkBoxText)
                                                  .forceFocusable(true)
                                                  .id("alert.checkbox")}
                             .padding(24, 16, 0, 0)),
        buttonRow,
    }
        .spacing(0)
        .background(std::string(hui::bgDefault))
        .borderRadius(8)
        .width(500.f);
}
