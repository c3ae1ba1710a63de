#pragma once
// Indicators: a block level meter whose colours follow its value, a count
// badge, and the dark mode a view's subtree shows.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <hUI/bind.h>
#include <hUI/mount.h>
#include <hUI/tokens.h>
#include <hUI/view.h>

namespace hui {

// A fill and a stroke colour token.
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

// A level meter of blocks, value 0..1. The first range holding the value
// gives its colours; any other value shows the default colours.
class BlockProgress : public ViewSetters<BlockProgress> {
public:
    explicit BlockProgress(Bind<float> value = 0.f) : ViewSetters("BlockProgress") {
        prop("value", std::move(value));
        prop<ColorPair>("defaultColors", ColorPair{iconColorGreen, strokeColorGreen});
        prop<std::vector<ColorRange>>("colorRanges", ranges_);
    }
    BlockProgress& defaultColors(const std::string& fill, const std::string& stroke) {
        return prop<ColorPair>("defaultColors", ColorPair{fill, stroke});
    }
    BlockProgress& colorRange(float from, float to, const std::string& fill, const std::string& stroke) {
        ranges_.push_back(ColorRange{from, to, ColorPair{fill, stroke}});
        return prop<std::vector<ColorRange>>("colorRanges", ranges_);
    }

private:
    std::vector<ColorRange> ranges_;
};

// The colours a mounted block progress shows for its current value; empty
// colours for any other node.
ColorPair BlockProgressColors(const Node& node);

// A small badge with a count.
class Notifier : public ViewSetters<Notifier> {
public:
    explicit Notifier(Bind<int> count = 0) : ViewSetters("Notifier") { prop("count", std::move(count)); }
    Notifier& notifierType(int v) { return prop<int>("notifierType", v); }
};

// Whether a node shows the dark appearance: the nearest "darkMode" binding
// on it or an ancestor, else the environment's dark mode.
bool EffectiveDarkMode(const Node& node);

}  // namespace hui
