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
        prop("text", std::move(caption));
        prop("translationText", std::move(translation));
    }
    CaptionPreview& fontSize(Bind<float> v) { return prop("fontSize", std::move(v)); }
    CaptionPreview& translationFontSize(Bind<float> v) { return prop("translationFontSize", std::move(v)); }
    CaptionPreview& captionColor(Bind<std::string> v) { return prop("captionColor", std::move(v)); }
    CaptionPreview& translationColor(Bind<std::string> v) { return prop("translationColor", std::move(v)); }
    CaptionPreview& backgroundColor(Bind<std::string> v) { return prop("backgroundColor", std::move(v)); }
    CaptionPreview& fontName(Bind<std::string> v) { return prop("fontName", std::move(v)); }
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
    return {node.PropOr<std::string>("text", ""),          node.PropOr<std::string>("translationText", ""),
            node.PropOr("fontSize", 0.f),                  node.PropOr("translationFontSize", 0.f),
            node.PropOr<std::string>("captionColor", ""),  node.PropOr<std::string>("translationColor", ""),
            node.PropOr<std::string>("backgroundColor", ""), node.PropOr<std::string>("fontName", "")};
}

}  // namespace hui
