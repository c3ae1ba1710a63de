/*
 * Builds the popup's view tree: a header with title and close button, a middle part that depends
 * on the sign-in state, and a footer with countdown, check box and buttons. It keeps no data of
 * its own; texts and visibility are bound to the model's states. Clicks go to the handlers the
 * manager stored in the model, and the popup is hidden afterwards.
 */
#include "hPTUIVelum/PostMeetingPopup/post_meeting_popup_view.h"

#include <hUI/tokens.h>

#include "hPTUIVelum/PostMeetingPopup/post_meeting_popup_model.h"
#include "hUIModule/hResString.h"

namespace {
constexpr const char* kBorderNeutral = "border/border-neutral";
}  // namespace

hui::View PostMeetingPopupView::Build() {
    // Without a model there is nothing to bind to, so the content is an empty view.
    if (!model_) return hui::View();
    model_->Initialize();
    // Both middle parts are built, and the signedIn state selects one. Neither may therefore rely
    // on the states of its own branch being filled.
    return hui::VerticalStack{BuildHeader(), hui::Conditional(model_->signedIn, BuildMeetingCard(), BuildUnLogged()),
                              BuildFooter()}
        .padding(24)
        .borderRadius(12)
        .background(std::string(hui::fillDefault))
        .width(600.f);
}

hui::View PostMeetingPopupView::BuildHeader() {
    // The click handler captures the model pointer and not this: ShowDialog passes the view as a
    // temporary, while the model outlives the window.
    CPostMeetingPopupModel* m = model_;
    return hui::HorizontalStack{
        hui::Text(m->title).typography(hui::Text::display3).id("postMeeting.title"),
        hui::IconButton(hui::Image::IconFileName("_VelumIcon_Close"))
            .buttonSize(hui::IconButton::pageIconSize)
            .style(hui::IconButton::pageIcon)
            .accessibilityName(hResString::LoadResString("Close"))
            .id("postMeeting.close")
            .onClick([m] {
                // The handler may be unset, and hiding must work even then. The model is used
                // again after the handler returns, so the handler must not destroy it.
                if (m->closeHandler) m->closeHandler();
                m->HideDialog();
            }),
    }
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(0, 0, 0, 16);
}

hui::View PostMeetingPopupView::BuildMeetingCard() {
    CPostMeetingPopupModel* m = model_;
    auto summaryVisible = hui::calc([m] { return !m->summaryLine.Get().empty(); });
    // The row needs at least one icon or the text. A host with only an attachment gets the icon
    // alone; for a participant who is not the host all four conditions are false, so the row and
    // its padding disappear.
    auto assetsVisible = hui::calc([m] {
        return m->attachmentsShown.Get() || m->recordingShown.Get() || m->summaryShown.Get() ||
               !m->summaryLine.Get().empty();
    });
    // The avatar group is shown only when there are entries. It takes the total count separately,
    // because the list is capped and may be shorter than the real number of participants.
    auto avatarsVisible = hui::calc([m] { return !m->avatars.Get().empty(); });
    hui::View card =
        hui::VerticalStack{
            hui::Text(m->topic).typography(hui::Text::body).accessibilityIntent(hui::intentText).id("postMeeting.topic"),
            hui::VerticalStack{
                hui::HorizontalStack{
                    hui::Text(m->timeText).typography(hui::Text::itemDescription).accessibilityIntent(hui::intentText).id("postMeeting.time"),
                    hui::Image(std::string("IconRepeatGray.svg")).size(12, 12).visible(m->recurringShown).id("postMeeting.recurring"),
                }
                    .alignItems(Layout::Alignment::centred)
                    .spacing(4),
                hui::AvatarGroup(m->avatars, m->maxAvatars, m->participantCount)
                    .visible(hui::Bind<bool>(avatarsVisible))
                    .id("postMeeting.avatars"),
            }
                .spacing(4),
            hui::HorizontalStack{
                hui::Image(std::string("_VelumIcon_SmartSummary")).size(16, 16).visible(m->summaryShown).id("postMeeting.summaryIcon"),
                hui::Image(hui::Image::IconFileName("_VelumIcon_FilmV2")).size(16, 16).visible(m->recordingShown).id("postMeeting.recordingIcon"),
                hui::Image(hui::Image::IconFileName("_VelumIcon_Attachment"))
                    .size(16, 16)
                    .visible(m->attachmentsShown)
                    .id("postMeeting.attachmentIcon"),
                hui::Text(m->summaryLine)
                    .typography(hui::Text::subtitle)
                    .color(std::string(hui::textNeutral))
                    .visible(hui::Bind<bool>(summaryVisible))
                    .accessibilityIntent(hui::intentText)
                    .id("postMeeting.summary"),
            }
                .spacing(6)
                .padding(0, 16, 0, 0)
                .visible(hui::Bind<bool>(assetsVisible))
                .id("postMeeting.assets"),
        }
            .spacing(4)
            .padding(12)
            .percentWidth(1.f);
    // The outer stack draws the border around the card, whose own padding keeps the content away
    // from that line.
    return hui::VerticalStack{card}
        .borderRadius(12)
        .borderWidth(1)
        .border(std::string(kBorderNeutral))
        .padding(0, 8, 0, 8)
        .percentWidth(1.f)
        .id("postMeeting.card");
}

// Hidden while the text is empty. The manager does not clear the text after a sign-in; the
// condition in Build is what takes it off the popup.
hui::View PostMeetingPopupView::BuildUnLogged() {
    CPostMeetingPopupModel* m = model_;
    return hui::Text(m->signInInvitation)
        .visible(hui::Bind<bool>(hui::calc([m] { return !m->signInInvitation.Get().empty(); })))
        .accessibilityFocusable(true)
        .padding(0, 8, 0, 8)
        .percentWidth(1.f)
        .id("postMeeting.signInInvitation");
}

hui::View PostMeetingPopupView::BuildFooter() {
    CPostMeetingPopupModel* m = model_;
    // Shared by both footer buttons. The state is captured as a pointer into the model, and its
    // handler is read at the click, so a handler the manager sets later takes effect without a new
    // view.
    auto button = [m](DialogButtonState& state, hui::BasicButton::Style style, const char* id) {
        DialogButtonState* s = &state;
        return hui::BasicButton(state.text)
            .style(style)
            .buttonSize(hui::BasicButton::inlineButton)
            .icon(state.icon)
            .visible(state.visible)
            .id(id)
            .onClick([m, s] {
                // The handler runs before the hide because it reports the action and reads the
                // check box. The manager's handlers already hide the popup; the call below also
                // covers a button with no handler.
                if (s->onClick) s->onClick();
                m->HideDialog();
            });
    };
    // Countdown and check box are stacked on the left, the buttons on the right. The check box
    // condition is inverted: hidden being true selects the empty view. The box is bound to the
    // status that ApplyDoNotShowAgain reads later.
    return hui::HorizontalStack{
        hui::VerticalStack{
            hui::Text(m->countdown.text)
                .typography(hui::Text::subtitle)
                .color(std::string(hui::textNeutral))
                .visible(m->countdown.visible)
                .accessibilityIntent(hui::intentText)
                .maxWidth(180.f)
                .id("postMeeting.countdown"),
            hui::Conditional(m->checkBox.hidden, hui::View(),
                             hui::Checkbox(m->checkBox.status, m->checkBox.label).id("postMeeting.checkbox")),
        }
            .spacing(4),
        hui::HorizontalStack{button(m->secondaryButton, hui::BasicButton::secondary, "postMeeting.secondary"),
                             button(m->primaryButton, hui::BasicButton::primary, "postMeeting.primary")}
            .spacing(8),
    }
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(0, 24, 0, 0);
}
