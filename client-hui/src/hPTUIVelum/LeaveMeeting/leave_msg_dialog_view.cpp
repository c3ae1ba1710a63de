/*
 * Collects a free-text comment and an optional contact address, sends them as feedback and then
 * swaps the form for a result title. Build initializes the model and binds both the form and the
 * result to it; the formShown and resultShown states pick which is visible. Edits and the contact
 * checkbox update the error and submit states, and Submit sends the message, flips the two views
 * and tells the manager through submittedHandler, which starts the timed close.
 */
#include "hPTUIVelum/LeaveMeeting/leave_msg_dialog_view.h"

#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {

// Returns the text without leading and trailing blanks, and an empty string when nothing else is
// in it. That empty result is what keeps the button disabled and stops Submit.
std::string TrimmedMessage(const std::string& text) {
    const char* blanks = " \t\r\n";
    const auto start = text.find_first_not_of(blanks);
    if (start == std::string::npos) return std::string();
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

}  // namespace

bool IsValidFeedbackEmail(const std::string& email) {
    const auto at = email.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= email.size()) return false;
    const auto dot = email.rfind('.');
    return dot != std::string::npos && dot > at + 1 && dot + 1 < email.size();
}

void LeaveMsgModel::initializeState() {
    title.SetWithoutNotify(hResString::LoadResString("LN_How_Was_Your_Experience_130995"));
    closeText.SetWithoutNotify(hResString::LoadResString("Close"));
    commentPlaceholder.SetWithoutNotify(hResString::LoadResString("LN_Additional_Comments_130995"));
    contactLabel.SetWithoutNotify(hResString::LoadResString("LN_OK_Contact_Me_130995"));
    emailPlaceholder.SetWithoutNotify(hResString::LoadResString("LN_Meeting_Feedback_Enter_Email_124725"));
    emailErrorLabel.SetWithoutNotify(hResString::LoadResString("LN_Meeting_Feedback_Error_Label_124725"));
    submitText.SetWithoutNotify(hResString::LoadResString("Submit"));
    resultTitle.SetWithoutNotify(hResString::LoadResString("LN_Setting_feedback_result_title_NewIM"));
    // The button starts disabled, as there is no comment yet.
    submitEnabled.SetWithoutNotify(false);
    IKTPTAppAPI* api = GetPTAppAPI();
    IPTUserProfile* profile = api ? api->GetCurrentUserProfile() : nullptr;
    if (profile) {
        const std::string address = Vek::ToStd(profile->GetEmail());
        // Fills in the signed-in user's address as a suggestion; without a profile or address the
        // field keeps its value and the placeholder can show.
        if (!address.empty()) email.SetWithoutNotify(address);
    }
}

void LeaveMsgModel::initializeStateHandler() {
    // The checkbox decides whether the email field is shown. Clearing it also takes the error
    // away, since an address that is not wanted must not hold up the submission.
    contactStatus.SetUpdate([this](const hui::Checkbox::Status& status) {
        emailShown = status == hui::Checkbox::checked;
        if (status != hui::Checkbox::checked) {
            emailErrorShown = false;
            emailErrorText = std::string();
        }
        UpdateSubmitEnabled();
    });
}

void LeaveMsgModel::UpdateSubmitEnabled() {
    const bool contact = contactStatus.Get() == hui::Checkbox::checked;
    // The comment is required, the address is not: with contact ticked, only a displayed email
    // error blocks the button.
    submitEnabled = !TrimmedMessage(comment.Get()).empty() && (!contact || !emailErrorShown.Get());
}

void LeaveMsgModel::OnEmailEdited(const std::string& text) {
    // An empty address counts as no error, so a user who deletes it can still submit; the report
    // then goes out without an email field.
    const bool invalid = !text.empty() && !IsValidFeedbackEmail(text);
    emailErrorShown = invalid;
    if (invalid) {
        emailErrorText = emailErrorLabel.Get();
        emailBorderColor = std::string(hui::textError);
        const std::string spoken = emailErrorText.Get();
        // The message is copied into the task, so the announcement does not need the model to be
        // alive when the idle task runs.
        hui::Environment::Instance().PostTaskIdle(
            [spoken] { hui::Environment::Instance().NotifyAccessibilityMessage(spoken); });
    } else {
        emailErrorText = std::string();
        emailBorderColor = std::string(hui::borderSubtleNeutral);
    }
    // Comes last because it reads emailErrorShown, which was set above.
    UpdateSubmitEnabled();
}

// Sends the trimmed comment twice, as the quality field and as the start of the message. A comment
// "slow" with messageText "abc" gives "slow", two spaces, a line break and "abc". Without the main
// application or a comment it returns early and the form stays open.
void LeaveMsgModel::Submit() {
    IKTPTAppAPI* api = GetPTAppAPI();
    if (!api) return;
    const std::string text = TrimmedMessage(comment.Get());
    if (text.empty()) return;
    PTFeedbackFields fields;
    fields["quality"] = Vek::FromStd(text);
    // An address left in the field is not sent once contact is unticked.
    if (contactStatus.Get() == hui::Checkbox::checked && !email.Get().empty()) fields["email"] = Vek::FromStd(email.Get());
    std::string message = text + "  \r\n";
    if (!messageText.empty()) message += messageText;
    api->SendFeedback(Vek::FromStd(message), 1, fields);
    formShown = false;
    resultShown = true;
    // The manager starts the two-second close here, so the time counts from the submission.
    if (submittedHandler) submittedHandler();
    // Set after resultShown, because the title it should focus is displayed only under that state.
    resultFocused = true;
}

hui::View LeaveMsgDialogView::Build() {
    if (!model_) return hui::View();
    model_->Initialize();
    // Handlers take the model through this weak pointer; the reference m is for use within Build
    // only.
    std::weak_ptr<LeaveMsgModel> weak = model_;
    LeaveMsgModel& m = *model_;
    auto close = [weak] {
        if (auto mm = weak.lock(); mm && mm->closeHandler) mm->closeHandler();
    };
    // The email field and its error sit in a box of fixed height, 60, so the submit button does
    // not move when either appears or goes.
    hui::View form =
        hui::VerticalStack{
            hui::Text(m.title).typography(hui::Text::display2).accessibilityIntent(hui::intentText).padding(0, 0, 0, 12).alignment(Layout::Alignment::centred),
            hui::InputField(m.comment)
                .style(hui::InputField::styleBoxed)
                .placeholder(m.commentPlaceholder)
                .typography(hui::Text::itemDescription)
                .autoHeight(false)
                .maxLength(500)
                .border(std::string(hui::borderSubtleNeutral))
                .borderWidth(1)
                .borderRadius(4)
                .accessibilityName(m.commentPlaceholder)
                .percentWidth(1.f)
                .height(102.f)
                .id("leaveMsg.comment")
                .onChange([weak](const std::string&) {
                    if (auto mm = weak.lock()) mm->UpdateSubmitEnabled();
                }),
            hui::Checkbox(m.contactStatus, m.contactLabel).forceFocusable(true).padding(0, 8, 0, 0).id("leaveMsg.contact"),
            hui::VerticalStack{
                hui::Conditional(m.emailShown, hui::InputField(m.email)
                                                   .style(hui::InputField::styleNumber)
                                                   .placeholder(m.emailPlaceholder)
                                                   .typography(hui::Text::itemDescription)
                                                   .border(m.emailBorderColor)
                                                   .borderWidth(1)
                                                   .borderRadius(4)
                                                   .accessibilityName(m.emailPlaceholder)
                                                   .percentWidth(1.f)
                                                   .height(32.f)
                                                   .padding(0, 6, 0, 0)
                                                   .id("leaveMsg.email")
                                                   .onChange([weak](const std::string& text) {
                                                       if (auto mm = weak.lock()) mm->OnEmailEdited(text);
                                                   })),
                hui::Conditional(m.emailErrorShown, hui::Text(m.emailErrorText)
                                                        .typography(hui::Text::subtitle)
                                                        .color(std::string(hui::textError))
                                                        .padding(0, 4, 0, 0)
                                                        .accessibilityIntent(hui::intentText)
                                                        .id("leaveMsg.emailError")),
            }
                .spacing(0)
                .height(60.f)
                .percentWidth(1.f),
            hui::BasicButton(m.submitText)
                .style(hui::BasicButton::primary)
                .enabled(m.submitEnabled)
                .minWidth(85.f)
                .accessibilityFocusable(true)
                .accessibilityCustomRole(hui::customRoleAction)
                .padding(0, 4, 0, 28)
                .alignment(Layout::Alignment::centred)
                .id("leaveMsg.submit")
                .onClick([weak] {
                    if (auto mm = weak.lock()) mm->Submit();
                }),
        }
            .spacing(0)
            .padding(40, 0, 40, 0);
    hui::View result = hui::Text(m.resultTitle)
                           .typography(hui::Text::display2)
                           .accessibilityIntent(hui::intentText)
                           .focused(m.resultFocused)
                           .padding(0, 101, 0, 0)
                           .alignment(Layout::Alignment::centred)
                           .id("leaveMsg.result")
                           .onFocus([weak](bool focused) {
                               // Follows a loss of focus back into the state, so that it does not
                               // go on claiming focus for the title.
                               if (auto mm = weak.lock(); mm && !focused) mm->resultFocused = false;
                           });
    // The close button stays outside both conditional parts and therefore works before and after
    // submitting. Width and height are fixed, so the swap from form to result does not resize the
    // card.
    return hui::VerticalStack{
        hui::IconButton(std::string("_VelumIcon_Close"))
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .accessibilityName(m.closeText)
            .padding(0, 8, 12, 0)
            .alignment(Layout::Alignment::trailing)
            .id("leaveMsg.close")
            .onClick(close),
        hui::Conditional(m.formShown, form),
        hui::Conditional(m.resultShown, result),
    }
        .spacing(0)
        .background(std::string(hui::bgDefault))
        .borderRadius(8)
        .width(480.f)
        .height(330.f);
}
