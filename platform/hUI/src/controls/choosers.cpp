// Controls that choose one of several: drop-downs, tabs and the accent-theme
// contrast previews.
#include <hUI/control_behavior.h>
#include <hUI/mount.h>

#include <string>
#include <vector>

namespace {

bool Choose(hui::Node& node, const char* prop, int index, int count) {
    if (index < 0 || index >= count) return false;
    node.WriteUserValue(prop, hui::any(index));
    node.Fire("change", hui::any(index));
    return true;
}

class DropdownBehavior final : public hui::ControlBehavior {
public:
    // Plain options first, then the styled option rows.
    bool Select(hui::Node& node, int index) const override {
        const auto options = node.PropOr<std::vector<std::string>>("options", {});
        return Choose(node, "selectedIndex", index, static_cast<int>(options.size() + node.Children().size()));
    }
    bool OpenList(hui::Node& node) const override {
        node.Fire("opened");
        return true;
    }
    bool UserWritable(std::string_view prop) const override { return prop == "selectedIndex"; }
    // What the closed control shows: its own text when it has one, else the
    // option at the selected index; its placeholder (empty when it has none)
    // when the index names no option.
    std::string Text(const hui::Node& node) const override {
        std::string text = node.PropOr<std::string>("text", "");
        if (!text.empty()) return text;
        const auto options = node.PropOr<std::vector<std::string>>("options", {});
        const int index = node.PropOr<int>("selectedIndex", -1);
        const auto at = static_cast<std::size_t>(index);
        if (index >= 0 && at < options.size()) return options[at];
        const auto& rows = node.Children();
        if (index >= 0 && at - options.size() < rows.size()) return rows[at - options.size()]->Text();
        return node.PropOr<std::string>("placeholder", "");
    }
};

class TabViewBehavior final : public hui::ControlBehavior {
public:
    bool Select(hui::Node& node, int index) const override {
        return Choose(node, "selectedIndex", index, static_cast<int>(node.Children().size()));
    }
    bool UserWritable(std::string_view prop) const override { return prop == "selectedIndex"; }
};

class ThemeModeSelectorBehavior final : public hui::ControlBehavior {
public:
    // Two previews: dark contrast and light contrast.
    bool Select(hui::Node& node, int index) const override {
        if (!node.Has("colorMode")) return false;
        return Choose(node, "colorMode", index, 2);
    }
    bool UserWritable(std::string_view prop) const override { return prop == "colorMode"; }
};

}  // namespace

HUI_REGISTER_CONTROL("Dropdown", DropdownBehavior);
HUI_REGISTER_CONTROL("TabView", TabViewBehavior);
HUI_REGISTER_CONTROL("ThemeModeSelector", ThemeModeSelectorBehavior);
