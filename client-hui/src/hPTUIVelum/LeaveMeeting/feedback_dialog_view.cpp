/*
 * Draws the first feedback dialog and reports what the user does with it. Build binds the model's
 * texts and gives the close button and the two choices their handlers, which send events to the
 * module 22 receiver and call back into the manager. "Great" sends the positive rating from here,
 * while "had issues" sends no rating and leaves that to the dialog that follows. The legal-notice
 * row is shared with that second dialog.
 */
#include "hPTUIVelum/LeaveMeeting/feedback_dialog_view.h"

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

namespace leave_meeting {

void SendFeedbackDialogEvent(std::uint32_t kind, std::uint32_t action) {
    IPTLeaveMeetingEventReceiver* receiver = GetModuleInterface25(GetPTAppModule22());
    if (!receiver) return;
    // The record lives on the stack, so its address is good only for the length of the call.
    FeedbackDialogEventRecord record{kind, action};
    receiver->SendFeedbackDialogEvent(&record);
}

// The whole row carries the popover with legalContent and is focusable, so the notice can be
// reached by keyboard as well; the title doubles as its accessibility name.
hui::View BuildLegalNoticeRow(const hui::State<std::string>& legalTitle, const hui::State<std::string>& legalContent) {
    return hui::HorizontalStack{
        hui::Image(std::string("meeting_personal_data.png")).size(16, 16),
        hui::Text(legalTitle).typography(hui::Text::body).color(std::string(hui::textNeutral)),
    }
        .spacing(4)
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::centred)
        .popover(BuildPopoverTextView(legalContent))
        .forceFocusable(true)
        .accessibilityFocusable(true)
        .accessibilityCustomRole(hui::customRoleAction)
        .accessibilityName(legalTitle)
        .percentWidth(1.f)
        .height(30.f);
}

void SubmitPositiveFeedback(const FeedbackInformation& info) {
    IKTPTAppAPI* api = GetPTAppAPI();
    if (!api) return;
    // The same layout as the negative report: rating, two spaces, line break, then info.detail.
    // The rating is repeated in the quality field.
    const Vek::CStringT<char> text = Vek::CStringT<char>("GOOD  \r\n") + info.detail;
    PTFeedbackFields fields;
    fields["quality"] = "GOOD";
    if (IPTUserProfile* profile = api->GetCurrentUserProfile()) fields["email"] = profile->GetEmail();
    api->SendFeedback(text, 1, fields);
}

}  // namespace leave_meeting

void FeedbackDialogModel::initializeState() {
    title.SetWithoutNotify(hResString::LoadResString("LN_How_Was_Your_Experience_130995"));
    greatText.SetWithoutNotify(hResString::LoadResString("LN_Great_130995"));
    hadIssuesText.SetWithoutNotify(hResString::LoadResString("LN_Had_Issues_130995"));
    legalTitle.SetWithoutNotify(hResString::LoadResString("LN_Legal_Notice_Feedback_Title_260584"));
    legalContent.SetWithoutNotify(hResString::LoadResString("LN_Legal_Notice_Feedback_Content_260584"));
}

// Nothing to react to: no state of this model depends on another.
void FeedbackDialogModel::initializeStateHandler() {}

hui::View FeedbackDialogView::Build() {
    if (!model_) return hui::View();
    model_->Initialize();
    // The actions hold the model weakly: the toolkit's copy of the view may outlive the dialog.
    std::weak_ptr<FeedbackDialogModel> weak = model_;
    auto close = [weak] {
        // Sent before the model is looked up, so closing is reported even when the model is
        // already gone.
        leave_meeting::SendFeedbackDialogEvent(2, 2);
        if (auto m = weak.lock(); m && m->closeCallback) m->closeCallback();
    };
    auto great = [weak] {
        // The locked pointer keeps the model, and with it the running callback, alive until the
        // handler ends.
        auto m = weak.lock();
        if (!m) return;
        // The choice is reported first, 4 here and 5 for "had issues"; the pair 2, 2 comes last,
        // after the close, just as on a timeout.
        leave_meeting::SendFeedbackDialogEvent(2, 4);
        leave_meeting::SubmitPositiveFeedback(m->info);
        if (m->closeCallback) m->closeCallback();
        leave_meeting::SendFeedbackDialogEvent(2, 2);
    };
    auto hadIssues = [weak] {
        auto m = weak.lock();
        if (!m) return;
        leave_meeting::SendFeedbackDialogEvent(2, 5);
        // Must run before closeCallback, because the manager takes the position for the new window
        // from the one still open. The manager closes the feedback window during this call, so the
        // close below repeats that step on the kept window object.
        if (m->hadIssuesCallback) m->hadIssuesCallback();
        if (m->closeCallback) m->closeCallback();
        leave_meeting::SendFeedbackDialogEvent(2, 2);
    };
    // One picture with its caption as a single clickable, focusable item; the caption state also
    // names it for assistive tools.
    auto choice = [](const hui::State<std::string>& text, const std::string& image, std::function<void()> onClick) {
        return hui::VerticalStack{
            hui::Image(image).size(80, 80),
            hui::Text(text).typography(hui::Text::body).alignment(Layout::Alignment::centred),
        }
            .alignItems(Layout::Alignment::centred)
            .spacing(8)
            .onClick(std::move(onClick))
            .accessibilityFocusable(true)
            .accessibilityCustomRole(hui::customRoleAction)
            .accessibilityName(text);
    };
    hui::View card = hui::VerticalStack{
        hui::IconButton(std::string("_VelumIcon_Close"))
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .accessibilityName(std::string("Close"))
            .padding(0, 8, 12, 0)
            .alignment(Layout::Alignment::trailing)
            .id("feedback.close")
            .onClick(close),
        hui::Text(model_->title).typography(hui::Text::display2).accessibilityIntent(hui::intentText).padding(0, 35, 0, 0).alignment(Layout::Alignment::centred),
        hui::HorizontalStack{
            hui::Spacer(),
            choice(model_->greatText, "feedback_positive.svg", great).id("feedback.great"),
            hui::Spacer().width(52.f),
            choice(model_->hadIssuesText, "feedback_negative.svg", hadIssues).id("feedback.hadIssues"),
            hui::Spacer(),
        }
            .padding(0, 24, 0, 0),
        hui::Spacer(),
    }
                             .spacing(0)
                             .background(std::string(hui::bgDefault))
                             .borderRadius(8)
                             .size(480, 335);
    // The card's height of 335 and the notice row's 30 add up to the 365 set here, so a change to
    // one height needs the others adjusted.
    return hui::VerticalStack{card, leave_meeting::BuildLegalNoticeRow(model_->legalTitle, model_->legalContent)}
        .spacing(0)
        .background(std::string(hui::fillSubtleNeutral))
        .borderRadius(8)
        .size(480, 365);
}
