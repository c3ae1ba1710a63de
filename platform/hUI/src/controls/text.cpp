// A text; with html on, it shows the visible text of its markup and its links
// take clicks.
#include <hUI/control_behavior.h>
#include <hUI/html_text.h>
#include <hUI/mount.h>

namespace {

class TextBehavior final : public hui::ControlBehavior {
public:
    bool ClickLink(hui::Node& node, std::size_t segment) const override {
        return IsHtml(node) && hui::ClickHtmlLink(node, segment);
    }
    std::string Text(const hui::Node& node) const override {
        std::string text = node.Get(hui::props::kText);
        return IsHtml(node) ? hui::PlainTextOfHtml(text) : text;
    }

private:
    static bool IsHtml(const hui::Node& node) { return node.Get(hui::props::kHtml); }
};

}  // namespace

HUI_REGISTER_CONTROL("Text", TextBehavior);
