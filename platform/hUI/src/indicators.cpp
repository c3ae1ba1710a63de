#include <hUI/environment.h>
#include <hUI/indicators.h>

namespace hui {

ColorPair BlockProgressColors(const Node& node) {
    if (node.Kind() != "BlockProgress") return {};
    const float value = node.PropOr("value", 0.f);
    for (const ColorRange& range : node.PropOr("colorRanges", std::vector<ColorRange>()))
        if (value >= range.from && value < range.to) return range.colors;
    return node.PropOr("defaultColors", ColorPair{});
}

bool EffectiveDarkMode(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (n->Has("darkMode")) return n->PropOr("darkMode", false);
    return Environment::Instance().GetDarkMode();
}

}  // namespace hui
