/*
 * Builds the card shown before a first recording: title, description, an optional warning, skip
 * and continue buttons, and a legal text. The texts, the warning's visibility and the continue
 * button's enabled state come from a shared model, which is initialized at the start of each
 * build. Clicks on the two buttons leave as events to the recording manager, and continue picks
 * its event from the model's microphone permission status. The warning row is a view of its own
 * that hands link clicks to a callback from the model.
 */
#include "hChatUIVelum/RecordMeeting/IMRecordMeetingFirstExperienceView.h"

#include <hUI/tokens.h>

#include "hChatUIVelum/RecordMeeting/IMRecordMeetingHuiMgr.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

// The content width plus 32 points of padding at each side: 32 + 368 + 32 = 432.
constexpr float kCardWidth = 432;     // points
// 180 + 8 + 180 = 368, where 8 is the button row's spacing; a change to the button width or that
// spacing has to be carried over here and to the card width.
constexpr float kContentWidth = 368;  // points: the two buttons and their gap
constexpr float kButtonWidth = 180;   // points
constexpr float kWarningIconSize = 24;  // points
constexpr hui::BasicButton::Size kLargeButton = hui::BasicButton::largeButton;
constexpr hui::Text::Typography kTitleTypography = hui::Text::introTitle;

// The manager is looked up at each click rather than held by the view, and the event goes out with
// an empty payload.
void SendToManager(HuiRecordMeetingEvent event) {
    IMRecordMettingHuiMgr::GetInstance()->OnRecordMeetingEvent(event, hui::any());
}

}  // namespace

// Without a model the result is an empty stack, so no code below has to test the pointer again.
hui::View IMRecordMeetingFirstExperienceView::Build() {
    if (!model_) return hui::VerticalStack{};
    // The continue handler captures this shared pointer by value, which keeps the model alive for
    // as long as the handler exists and leaves the handler independent of this view object.
    std::shared_ptr<FirstExperienceDialogModel> m = model_;
    m->Initialize();
    auto onContinue = [m] {
        // The status is read at the click, not at the build, so a change made while the card is
        // open counts. Status 0 starts the permission check, 1 and 2 both report the first
        // experience as shown, and any other value sends nothing.
        switch (m->micPermissionStatus) {
            case 0: SendToManager(HuiRecordMeetingEvent_StartMicPermissionCheck); break;
            case 1:
            case 2: SendToManager(HuiRecordMeetingEvent_FirstExperienceShown); break;
            default: break;
        }
    };
    return hui::VerticalStack{
        hui::View(hui::VerticalStack{
            hui::Text(m->title)
                .typography(kTitleTypography)
                .color(std::string(hui::textStrongerNeutral))
                .wrapMode(hui::Text::multilineCenterAlign)
                .id("firstExperience.title"),
            hui::Text(m->description)
                .typography(hui::Text::itemTitle)
                .color(std::string(hui::textStrongerNeutral))
                .wrapMode(hui::Text::multilineCenterAlign),
            hui::View(NewWarningView(m->warningText, m->onWarningLinkClick))
                .visible(m->warningVisible)
                .id("firstExperience.warning"),
            hui::HorizontalStack{
                hui::BasicButton(m->skipText)
                    .style(hui::BasicButton::secondary)
                    .buttonSize(kLargeButton)
                    .width(kButtonWidth)
                    .accessibilityDescription(m->title)
                    .id("firstExperience.skip")
                    .onClick([] { SendToManager(HuiRecordMeetingEvent_StopMicPermissionCheck); }),
                hui::BasicButton(m->continueText)
                    .style(hui::BasicButton::primary)
                    .buttonSize(kLargeButton)
                    .width(kButtonWidth)
                    .accessibilityDescription(m->title)
                    .enabled(m->continueEnabled)
                    .id("firstExperience.continue")
                    .onClick(onContinue),
            }
                .spacing(8)
                .percentWidth(1.f)
                .padding(0, 16, 0, 8),
            hui::Text(m->legalText)
                .typography(hui::Text::itemDescription)
                .color(std::string(hui::textStrongNeutral))
                .wrapMode(hui::Text::multilineCenterAlign),
        }
            .alignment(Layout::Alignment::centred)
            .spacing(12)
            .width(kContentWidth)
            .padding(32, 44, 32, 12)),
    }
        .width(kCardWidth)
        .background(std::string(hui::fillDefault))
        .borderRadius(8)
        .border(std::string(hui::borderSubtleNeutral))
        .borderWidth(1);
}

hui::View NewWarningView::Build() {
    // A local copy lets the click handler own the callback instead of capturing this view.
    std::function<void()> click = onWarningLinkClick_;
    return hui::HorizontalStack{
        hui::Image(std::string("IconWarningFillV2.svg")).size(kWarningIconSize, kWarningIconSize),
        hui::Link(linkText_)
            .destinationType(hui::Link::url)
            .destination(std::string())
            .typography(hui::Text::itemTitle)
            .color(std::string(hui::textStrongerNeutral))
            .id("firstExperience.warningLink")
            .onLinkClicked([click](hui::Link::DestType type, const std::string&) {
                // The link's destination is empty, so the callback alone decides what a click
                // does; with no callback set, the click is ignored.
                if (type == hui::Link::url && click) click();
            }),
    }
        .spacing(8)
        .padding(8)
        .maxWidth(hui::kUnbounded)
        .borderWidth(1)
        .borderRadius(8)
        .background(std::string(hui::fillSubtlerWarning));
}
