/*
 * Derives indicator colours and the dark mode in force from a node's current properties, computing
 * them afresh on each call.
 */
#include <hUI/environment.h>
#include <hUI/indicators.h>

namespace hui {

ColorPair BlockProgressColors(const Node& node) {
    if (node.Kind() != "BlockProgress") return {};
    return BlockProgress::ColorsFor(node.Get(props::kValue), node.Get(BlockProgress::kColorRanges),
                                    node.Get(BlockProgress::kDefaultColors));
}

// The node's plain colour goes in as the default pair's first member, so both indicator kinds
// share one range lookup.
std::string ProgressColor(const Node& node) {
    if (node.Kind() != "Progress") return {};
    return BlockProgress::ColorsFor(node.Get(props::kValue), node.Get(BlockProgress::kColorRanges),
                                    ColorPair{node.Get(props::kColor), std::string()})
        .fill;
}

bool EffectiveDarkMode(const Node& node) {
    // The nearest node that has the property decides, even when its value is false; the
    // environment counts only if none has it.
    for (const Node* n = &node; n; n = n->Parent())
        if (n->Has(props::kDarkMode)) return n->Get(props::kDarkMode);
    return Environment::Instance().GetDarkMode();
}

}  // namespace hui
