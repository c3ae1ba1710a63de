// Controls that choose one of several: drop-downs, tabs and the accent-theme
// contrast previews.
#include <hUI/control_behavior.h>
#include <hUI/controls.h>
#include <hUI/mount.h>

#include <string>
#include <vector>

namespace {

// What every chooser shares: the pick of one of count choices.
class ChooserBehavior : public hui::ControlBehavior {
protected:
    static bool Choose(hui::Node& node, const hui::Prop<int>& prop, int index, int count) {
        if (index < 0 || index >= count) return false;
        WriteUserValue(node, prop, hui::any(index));
        node.Fire(hui::events::kChange, hui::any(index));
        return true;
    }
};

// A search drop-down takes typed text; so does one marked editable.
bool TakesText(const hui::Node& node) {
    return node.Get(hui::props::kEditable) || node.Get(hui::props::kDropdownStyle) == hui::Dropdown::styleSearch;
}

// A styled row can be picked unless its first text is disabled.
bool Pickable(const hui::Node& row) {
    if (row.Kind() != "DropdownOption") return true;
    const auto texts = row.VisualChildren();
    return texts.empty() || texts.front()->PropOr(hui::props::kEnabled, true);
}

class DropdownBehavior final : public ChooserBehavior {
public:
    // Plain options first, then the styled option rows.
    bool Select(hui::Node& node, int index) const override {
        const auto options = node.Get(hui::props::kOptions);
        const auto rows = node.VisualChildren();
        if (index >= static_cast<int>(options.size()) && index < static_cast<int>(options.size() + rows.size()) &&
            !Pickable(*rows[static_cast<std::size_t>(index) - options.size()]))
            return false;
        if (index < 0 || index >= static_cast<int>(options.size() + rows.size())) return false;
        // A pick replaces what was typed.
        if (TakesText(node)) WriteUserValue(node, hui::props::kEditText, hui::any(std::string()));
        return Choose(node, hui::props::kSelectedIndex, index, static_cast<int>(options.size() + rows.size()));
    }
    bool Type(hui::Node& node, const std::string& text) const override {
        if (!TakesText(node)) return false;
        WriteUserValue(node, hui::props::kEditText, hui::any(text));
        node.Fire(hui::events::kEditTextChanged, hui::any(text));
        return true;
    }
    bool OpenList(hui::Node& node) const override {
        node.Fire(hui::events::kOpened);
        return true;
    }
    // What the closed control shows: the typed text of a search drop-down,
    // else its own text when it has one, else the option at the selected
    // index; its placeholder (empty when it has none) when the index names
    // no option.
    std::string Text(const hui::Node& node) const override {
        if (TakesText(node)) {
            std::string typed = node.Get(hui::props::kEditText);
            if (!typed.empty()) return typed;
        }
        std::string text = node.Get(hui::props::kText);
        if (!text.empty()) return text;
        const auto options = node.Get(hui::props::kOptions);
        const int index = node.PropOr(hui::props::kSelectedIndex, -1);
        const auto at = static_cast<std::size_t>(index);
        if (index >= 0 && at < options.size()) return options[at];
        const auto rows = node.VisualChildren();
        if (index >= 0 && at - options.size() < rows.size()) return rows[at - options.size()]->Text();
        return node.Get(hui::props::kPlaceholder);
    }
};

// One styled row: its non-empty texts joined by a blank.
class DropdownOptionBehavior final : public hui::ControlBehavior {
public:
    std::string Text(const hui::Node& node) const override {
        std::string out;
        for (const hui::Node* text : node.VisualChildren()) {
            std::string t = text->Text();
            if (t.empty()) continue;
            if (!out.empty()) out += ' ';
            out += t;
        }
        return out;
    }
};

class TabViewBehavior final : public ChooserBehavior {
public:
    bool Select(hui::Node& node, int index) const override {
        return Choose(node, hui::props::kSelectedIndex, index, static_cast<int>(node.Children().size()));
    }
};

class ThemeModeSelectorBehavior final : public ChooserBehavior {
public:
    // Two previews: dark contrast and light contrast.
    bool Select(hui::Node& node, int index) const override {
        if (!node.Has(hui::props::kColorMode)) return false;
        return Choose(node, hui::props::kColorMode, index, 2);
    }
};

}  // namespace

hui::Dropdown& hui::Dropdown::mixedStyleOption(Bind<std::vector<std::vector<Text>>> rows) {
    Mut().children.push_back(View(Loop(TypedListModel<std::vector<Text>>(std::move(rows)), [](const std::vector<Text>& texts) {
        View row = View::OfKind("DropdownOption");
        auto& desc = row.MutableDesc();
        desc.children.assign(texts.begin(), texts.end());
        return row;
    })));
    return *this;
}

HUI_REGISTER_CONTROL("Dropdown", DropdownBehavior);
HUI_REGISTER_CONTROL("DropdownOption", DropdownOptionBehavior);
HUI_REGISTER_CONTROL("TabView", TabViewBehavior);
HUI_REGISTER_CONTROL("ThemeModeSelector", ThemeModeSelectorBehavior);
