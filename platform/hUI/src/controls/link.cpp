// A text with link markup: clicking a segment reports its target.
#include <hUI/control_behavior.h>
#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/mount.h>

#include <vector>

namespace {

class LinkBehavior final : public hui::ControlBehavior {
public:
    bool Click(hui::Node& node) const override {
        if (node.HasHandler(hui::events::kClick)) return false;
        return node.ClickLink(0);
    }
    bool ClickLink(hui::Node& node, std::size_t segment) const override {
        std::vector<hui::LinkSegment> links;
        for (auto& s : hui::ParseLinkMarkup(node.Get(hui::props::kText)))
            if (s.isLink) links.push_back(s);
        std::string target;
        if (links.empty()) {
            if (segment != 0) return false;
            target = node.Get(hui::props::kDestination);
        } else {
            if (segment >= links.size()) return false;
            target = links[segment].target;
            if (target.empty()) target = node.Get(hui::props::kDestination);
        }
        const int kind = node.Get(hui::props::kDestinationType);
        // Handing a web address to the host's opener is a reaction of its own,
        // for a link that has no handler besides.
        bool opened = false;
        if (kind == hui::Link::kWebAddress) {
            if (auto open = hui::Environment::Instance().GetFunc(hui::Environment::openUrl)) {
                open(target);
                opened = true;
            }
        }
        const bool handled = node.Fire(hui::events::kLinkClicked, hui::any(hui::Link::Click{kind, target}));
        return handled || opened;
    }
    std::string Text(const hui::Node& node) const override {
        return hui::PlainTextOfMarkup(node.Get(hui::props::kText));
    }
};

}  // namespace

HUI_REGISTER_CONTROL("Link", LinkBehavior);
