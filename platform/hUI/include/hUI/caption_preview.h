#pragma once
// A caption preview: a caption line and a translation line in their font
// size, colours and font, on a background, every part bindable.
#include <string>

#include <hUI/bind.h>
#include <hUI/mount.h>
#include <hUI/view.h>

namespace hui {

class CaptionPreview : public ViewSetters<CaptionPreview> {
public:
    CaptionPreview(Bind<std::string> caption, Bind<std::string> translation) : ViewSetters("CaptionPreview") {
        prop(props::kText, std::move(caption));
        prop(props::kTranslationText, std::move(translation));
    }
    CaptionPreview& fontSize(Bind<float> v) { return prop(props::kFontSize, std::move(v)); }
    CaptionPreview& translationFontSize(Bind<float> v) { return prop(props::kTranslationFontSize, std::move(v)); }
    CaptionPreview& captionColor(Bind<std::string> v) { return prop(props::kCaptionColor, std::move(v)); }
    CaptionPreview& translationColor(Bind<std::string> v) { return prop(props::kTranslationColor, std::move(v)); }
    CaptionPreview& backgroundColor(Bind<std::string> v) { return prop(props::kBackgroundColor, std::move(v)); }
    CaptionPreview& fontName(Bind<std::string> v) { return prop(props::kFontName, std::move(v)); }
};

// What a mounted caption preview shows.
struct CaptionPreviewShown {
    std::string caption;
    std::string translation;
    float fontSize = 0;
    float translationFontSize = 0;
    std::string captionColor;
    std::string translationColor;
    std::string backgroundColor;
    std::string fontName;
    friend bool operator==(const CaptionPreviewShown&, const CaptionPreviewShown&) = default;
};

// Empty for a node that is not a caption preview.
inline CaptionPreviewShown CaptionPreviewState(const Node& node) {
    if (node.Kind() != "CaptionPreview") return {};
    return {node.Get(props::kText),            node.Get(props::kTranslationText),
            node.Get(props::kFontSize),        node.Get(props::kTranslationFontSize),
            node.Get(props::kCaptionColor),    node.Get(props::kTranslationColor),
            node.Get(props::kBackgroundColor), node.Get(props::kFontName)};
}

}  // namespace hui
