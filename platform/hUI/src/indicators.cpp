#include <hUI/environment.h>
#include <hUI/indicators.h>

namespace hui {

ColorPair BlockProgressColors(const Node& node) {
    if (node.Kind() != "BlockProgress") return {};
    return BlockProgress::ColorsFor(node.PropOr("value", 0.f), node.PropOr("colorRanges", std::vector<ColorRange>()),
                                    node.PropOr("defaultColors", ColorPair{}));
}

std::string ProgressColor(const Node& node) {
    if (node.Kind() != "Progress") return {};
    return BlockProgress::ColorsFor(node.PropOr("value", 0.f), node.PropOr("colorRanges", std::vector<ColorRange>()),
                                    ColorPair{node.PropOr("color", std::string()), std::string()})
        .fill;
}

bool EffectiveDarkMode(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (n->Has("darkMode")) return n->PropOr("darkMode", false);
    return Environment::Instance().GetDarkMode();
}

}  // namespace hui
