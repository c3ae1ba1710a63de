#pragma once
// The marketing notice card: a picture, an animation or a video behind a
// cover with a play spot, a title, a text, an optional footnote and up to two
// buttons. The host fills the view model, builds the view over it and places
// the view in a window of its own.
#include <functional>
#include <memory>
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>

#include "hUIModule/IInitializable.h"

// 1 still image, 2 animated image, 3 video; 0 and every other value mean the
// default still image.
enum MarketingNoticeMediaType : int {
    kMarketingNoticeDefaultImage = 0,
    kMarketingNoticeImage = 1,
    kMarketingNoticeAnimation = 2,
    kMarketingNoticeVideo = 3,
};

class MarketingNoticeDialogViewModel : public IInitializable {
public:
    void initializeState() override {}
    void initializeStateHandler() override {}

    hui::State<std::string> title;
    hui::State<std::string> content;
    hui::State<std::string> primaryButtonText;
    hui::State<std::string> secondaryButtonText;
    hui::State<std::string> footnoteText;
    hui::State<bool> footnoteVisible{false};
    hui::State<bool> primaryButtonVisible{false};
    hui::State<bool> secondaryButtonVisible{false};
    hui::State<MarketingNoticeMediaType> mediaType{kMarketingNoticeDefaultImage};
    hui::State<std::string> defaultImagePath;
    hui::State<std::string> mediaImagePath;
    hui::State<std::string> videoCoverPath;
    hui::State<std::string> videoPath;
    hui::State<bool> videoPlaying{false};
    hui::State<bool> videoCoverVisible{true};
    std::function<void()> onPrimaryClick;
    std::function<void()> onSecondaryClick;
    std::function<void()> onClose;
};

class MarketingNoticeDialogView : public hui::CustomView<MarketingNoticeDialogView> {
public:
    explicit MarketingNoticeDialogView(std::shared_ptr<MarketingNoticeDialogViewModel> model)
        : model_(std::move(model)) {}
    // The media type is read once per build.
    hui::View Build() override;

private:
    hui::View BuildMedia();

    std::shared_ptr<MarketingNoticeDialogViewModel> model_;
};
