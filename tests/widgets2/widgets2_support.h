#pragma once
// Small helpers of the setting-widget tests: finding nodes as a user sees them.
#include <string>
#include <vector>

#include <hUI/hui.h>

namespace widgets2 {

inline std::string Str(const hui::Node* n, const std::string& prop) {
    return n ? n->PropOr<std::string>(prop, "<none>") : "<no node>";
}

inline std::vector<hui::Node*> OfKind(hui::Node* root, const std::string& kind) {
    return root->FindAll([&](const hui::Node& n) { return n.Kind() == kind; });
}

inline hui::Node* IconButton(hui::MountedTree& tree, const std::string& icon) {
    return tree.Root()->FindFirst([&](const hui::Node& n) {
        return n.Kind() == "IconButton" && n.PropOr<std::string>("icon", "") == icon;
    });
}

// Shown texts of a kind, in tree order.
inline std::vector<std::string> ShownTexts(hui::Node* root, const std::string& kind = "Text") {
    std::vector<std::string> out;
    for (hui::Node* n : OfKind(root, kind))
        if (n->IsShown()) out.push_back(n->Text());
    return out;
}

}  // namespace widgets2
