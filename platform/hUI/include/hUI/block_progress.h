#pragma once
// A level meter drawn as blocks (the audio pages' and the phone page's
// meters). Its value (0 to 1) picks the colours of the first colour range
// that holds it, the default colours outside every range.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <hUI/bind.h>
#include <hUI/mount.h>
#include <hUI/tokens.h>
#include <hUI/view.h>

namespace hui {

// A fill (icon) and a stroke colour token.
struct ColorPair {
    std::string fill;
    std::string stroke;
    friend bool operator==(const ColorPair&, const ColorPair&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const ColorPair& c) { return os << c.fill << " / " << c.stroke; }

// Values in [from, to) show these colours.
struct ColorRange {
    float from = 0;
    float to = 0;
    ColorPair colors;
    friend bool operator==(const ColorRange&, const ColorRange&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const std::vector<ColorRange>& ranges) {
    os << "[";
    for (std::size_t i = 0; i < ranges.size(); ++i)
        os << (i ? ", " : "") << ranges[i].from << ".." << ranges[i].to << " " << ranges[i].colors;
    return os << "]";
}

// Properties: "value" (bindable), "defaultColors" (green unless set) and
// "colorRanges", in the order they were added.
class BlockProgress : public ViewSetters<BlockProgress> {
public:
    static constexpr Prop<ColorPair> kDefaultColors{"defaultColors"};
    static constexpr Prop<std::vector<ColorRange>> kColorRanges{"colorRanges"};
    explicit BlockProgress(Bind<float> value = 0.f) : ViewSetters("BlockProgress") {
        prop(props::kValue, std::move(value));
        prop(kDefaultColors, ColorPair{iconColorGreen, strokeColorGreen});
        prop(kColorRanges, ranges_);
    }
    BlockProgress& defaultColors(const std::string& fill, const std::string& stroke) {
        return prop(kDefaultColors, ColorPair{fill, stroke});
    }
    BlockProgress& colorRange(float from, float to, const std::string& fill, const std::string& stroke) {
        ranges_.push_back(ColorRange{from, to, ColorPair{fill, stroke}});
        return prop(kColorRanges, ranges_);
    }

    // The colours shown for value: the first range holding it, else the defaults.
    static ColorPair ColorsFor(float value, const std::vector<ColorRange>& ranges, const ColorPair& defaults) {
        for (const ColorRange& range : ranges)
            if (value >= range.from && value < range.to) return range.colors;
        return defaults;
    }

private:
    std::vector<ColorRange> ranges_;
};

// The colours a mounted block progress shows for its current value; empty
// colours for any other node.
ColorPair BlockProgressColors(const Node& node);
// The colour token a mounted progress bar draws its current value in: the
// first colour range holding it, else its colour; empty for any other node.
std::string ProgressColor(const Node& node);

}  // namespace hui
