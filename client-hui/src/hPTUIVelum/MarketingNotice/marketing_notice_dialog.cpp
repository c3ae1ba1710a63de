/*
 * Builds the marketing notice card from a view model that the host has filled. Build lays out the
 * media area, texts and buttons, and BuildMedia picks the picture, animation or video for the
 * media type. Clicks on the buttons go back to the host through the model's callbacks, while the
 * play spot only changes two states of the model, which swap the cover for the player. Since the
 * model holds all the state, a rebuilt view continues where the last one stood.
 */
#include "hPTUIVelum/MarketingNotice/marketing_notice_dialog.h"

#include <hUI/tokens.h>

namespace {

constexpr float kNoticeCardWidth = 600;     // points
constexpr float kMediaWidth = 600;    // points
constexpr float kMediaHeight = 338;   // points
constexpr float kPlaySpotSize = 67;   // points
constexpr float kButtonMinWidth = 81;  // points
// The close button sits on the media area's top right corner.
constexpr float kCloseOffsetX = 276;   // points from the centre
// The media area reaches 300 points right and 169 points up from its centre, so 276 and -145 put
// the button's centre 24 points inside both edges (300 - 276 and 169 - 145).
constexpr float kCloseOffsetY = -145;  // points from the centre

using Model = MarketingNoticeDialogViewModel;

// Runs one of the host's callbacks. The model is held for the length of the
// call, so a callback may close the window that holds the view.
std::function<void()> Action(const std::shared_ptr<Model>& model, std::function<void()> Model::*callback) {
    // The callback is kept as a pointer to member and looked up at click time, so a callback that
    // the host sets or replaces after Build still takes effect.
    return [model, callback] {
        // Closing the window can destroy this lambda together with its captured model, so the call
        // runs on local copies of the model and the function. The copied function also lets a
        // callback reassign its own member while it runs.
        std::shared_ptr<Model> keep = model;
        std::function<void()> fn = (*keep).*callback;
        if (fn) fn();
    };
}

}  // namespace

hui::View MarketingNoticeDialogView::BuildMedia() {
    std::shared_ptr<Model> m = model_;
    // The switch takes a snapshot of the type, so a later change of mediaType shows only after
    // another Build.
    switch (m->mediaType.Get()) {
        case kMarketingNoticeImage:
            return hui::Image(m->mediaImagePath).size(kMediaWidth, kMediaHeight).id("marketing.media");
        case kMarketingNoticeAnimation:
            return hui::Image(m->mediaImagePath)
                .animated(true)
                .contentMode(hui::Image::aspectFit)
                .looping(true)
                .playing(true)
                .size(kMediaWidth, kMediaHeight)
                .id("marketing.media");
        case kMarketingNoticeVideo: {
            // The video starts out covered. The play state is set before the cover is hidden, so
            // the player is already told to play when it replaces the cover. The local copy keeps
            // the model alive even if that swap drops this handler.
            auto play = [m] {
                std::shared_ptr<Model> keep = m;
                keep->videoPlaying = true;
                keep->videoCoverVisible = false;
            };
            hui::View playSpot = hui::Pressable(hui::VerticalStack{})
                                     .stateBackgrounds(std::vector<std::string>(5))
                                     .size(kPlaySpotSize, kPlaySpotSize)
                                     .alignment(Layout::Alignment::centred)
                                     .accessibilityFocusable(true)
                                     .accessibilityName(std::string("Play"))
                                     .id("marketing.play")
                                     .onClick(play);
            // The cover path is read here into a plain string, unlike the states handed to the
            // other views, so it must be set before Build. The click handler belongs to the play
            // spot inside, not to the cover around it.
            hui::View cover = hui::Pressable(hui::VerticalStack{playSpot})
                                  .stateBackgrounds(std::vector<std::string>{m->videoCoverPath.Get(), "", "", "", ""})
                                  .size(kMediaWidth, kMediaHeight)
                                  .justifyContent(Layout::JustifyContent::centredBoth)
                                  .id("marketing.cover");
            hui::View player = hui::VideoPlayer(m->videoPath)
                                   .volume(1.f)
                                   .replayAtEnd(true)
                                   .playing(m->videoPlaying)
                                   .size(kMediaWidth, kMediaHeight)
                                   .id("marketing.video");
            // Shows the cover while videoCoverVisible is true and the player once it is false.
            // Nothing in this view sets it back to true; the video replays at its end instead.
            return hui::Conditional(m->videoCoverVisible, cover, player);
        }
        // Takes 0 and unknown values, and reads defaultImagePath rather than mediaImagePath.
        default:
            return hui::Image(m->defaultImagePath).size(kMediaWidth, kMediaHeight).id("marketing.media");
    }
}

hui::View MarketingNoticeDialogView::Build() {
    // A view without a model builds an empty stack, so the code below and BuildMedia can use the
    // model unchecked.
    if (!model_) return hui::VerticalStack{};
    std::shared_ptr<Model> m = model_;
    m->Initialize();
    hui::View media = BuildMedia();
    // Capturing m by reference is enough because the helper is called only inside Build; Action
    // copies the shared pointer into the handler, which outlives this call.
    auto button = [&m](hui::State<std::string>& text, hui::BasicButton::Style style, std::function<void()> Model::*callback,
                       const char* id) {
        return hui::BasicButton(text)
            .style(style)
            .minWidth(kButtonMinWidth)
            .accessibilityFocusable(true)
            .accessibilityCustomRole(hui::customRoleAction)
            .id(id)
            .onClick(Action(m, callback));
    };
    // The row of buttons stays in the stack with its padding even when both buttons are hidden,
    // since only the buttons themselves are conditional.
    return hui::VerticalStack{
        hui::Spacer().height(4.f),
        hui::LayeredStack{
            media,
            hui::IconButton(std::string("_VelumIcon_Close"))
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .accessibilityName(std::string("Close"))
                .offset(kCloseOffsetX, kCloseOffsetY)
                .id("marketing.close")
                .onClick(Action(m, &Model::onClose)),
        },
        hui::Text(m->title)
            .typography(hui::Text::display2)
            .wrapMode(hui::Text::multilineCenterAlign)
            .alignment(Layout::Alignment::centred)
            .accessibilityIntent(hui::intentText)
            .maxHeight(64.f)
            .padding(70, 32, 70, 0)
            .id("marketing.title"),
        hui::Text(m->content)
            .typography(hui::Text::body)
            .wrapMode(hui::Text::multilineCenterAlign)
            .alignment(Layout::Alignment::centred)
            .accessibilityIntent(hui::intentText)
            .padding(44, 16, 44, 0)
            .id("marketing.content"),
        hui::Conditional(m->footnoteVisible,
                         hui::HorizontalStack{
                             hui::Spacer(),
                             hui::Text(m->footnoteText)
                                 .typography(hui::Text::caption)
                                 .color(std::string(hui::textNeutral))
                                 .id("marketing.footnote"),
                             hui::Spacer(),
                         }
                             .alignment(Layout::Alignment::centred)
                             .padding(0, 8, 0, 0)),
        hui::HorizontalStack{
            hui::Spacer(),
            hui::Conditional(m->primaryButtonVisible,
                             button(m->primaryButtonText, hui::BasicButton::primary, &Model::onPrimaryClick,
                                    "marketing.primary")),
            hui::Conditional(m->secondaryButtonVisible,
                             button(m->secondaryButtonText, hui::BasicButton::secondary, &Model::onSecondaryClick,
                                    "marketing.secondary")),
            hui::Spacer(),
        }
            .spacing(8)
            .padding(0, 16, 0, 32)
            .id("marketing.buttons"),
    }
        .spacing(0)
        .background(std::string(hui::bgDefault))
        .borderRadius(8)
        .width(kNoticeCardWidth);
}
