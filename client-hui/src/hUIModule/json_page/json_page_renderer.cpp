/*
 * Turns parsed JSON pages into trees of toolkit controls and sends button clicks back to the host.
 * The renderer and its views share one model: a successful load or a clear assigns a new page
 * vector to the model's state, the root view's loop is bound to that state, and the node tree is
 * then built recursively from the page's root. Clicks go the other way, from a button's closure
 * through the model to the listener. Views and closures share ownership of the model and so can
 * outlive the renderer, but the listener is a raw pointer that the host must reset before
 * destroying it.
 */
#include "hUIModule/json_page/json_page_renderer.h"

#include <hUI/controls.h>

#include <utility>

namespace {

// The root of every view the renderer creates: a loop over the model's pages,
// so each load or clear rebuilds the page in every view at once.
class JsonPageRootView : public hui::CustomView<JsonPageRootView> {
public:
    explicit JsonPageRootView(std::shared_ptr<JsonPageRendererModel> model) : model_(std::move(model)) {}

    hui::View Build() override {
        // The loop callback captures this copy instead of `this`, so it does not depend on the
        // lifetime of the view object.
        auto model = model_;
        hui::TypedListModel<json_page::PageSpec> pages(hui::Bind<std::vector<json_page::PageSpec>>(model->pages));
        return hui::VerticalStack{hui::Loop(pages, [model](const json_page::PageSpec& page) {
                   return json_page::BuildNode(page.root, model);
               })}
            .percentWidth(1.0f);
    }

private:
    std::shared_ptr<JsonPageRendererModel> model_;
};

// Unknown style numbers share the secondary case, so an unexpected value still gives a usable
// button.
hui::BasicButton::Style ToolkitButtonStyle(std::int32_t style) {
    switch (style) {
        case json_page::kPrimary:
            return hui::BasicButton::primary;
        case json_page::kTertiary:
            return hui::BasicButton::tertiary;
        case json_page::kDangerPrimary:
            return hui::BasicButton::dangerPrimary;
        case json_page::kSecondary:
        default:
            return hui::BasicButton::secondary;
    }
}

// Templated on the stack type so that both directions share the child handling. It calls BuildNode
// for each child, which calls back here for nested stacks, so the recursion goes as deep as the
// page nests.
template <class Stack>
hui::View BuildStack(Stack stack, const json_page::NodeSpec& node,
                     const std::shared_ptr<JsonPageRendererModel>& model) {
    hui::TypedListModel<json_page::NodeSpec> children(hui::Bind<std::vector<json_page::NodeSpec>>(node.children));
    stack.add(hui::Loop(children, [model](const json_page::NodeSpec& child) {
        return json_page::BuildNode(child, model);
    }));
    // Applied even when it is 0, unlike padding in BuildNode, which is skipped unless positive.
    stack.spacing(node.spacing);
    return stack;
}

}  // namespace

namespace json_page {

// Works in two steps: the switch creates the control, then the properties common to all node types
// are set on the finished view. The default case returns early and so skips the second step.
hui::View BuildNode(const NodeSpec& node, const std::shared_ptr<JsonPageRendererModel>& model) {
    hui::View view;
    switch (node.type) {
        case kVerticalStack:
            view = BuildStack(hui::VerticalStack{}, node, model);
            break;
        case kHorizontalStack:
            view = BuildStack(hui::HorizontalStack{}, node, model);
            break;
        case kText: {
            hui::Text text(node.text);
            text.wrapMode(hui::Text::wrap);
            // An empty colour keeps the control's own one.
            if (!node.color.empty()) text.color(node.color);
            view = text;
            break;
        }
        case kButton: {
            hui::BasicButton button(node.text);
            button.style(ToolkitButtonStyle(node.style));
            // The action text is copied because `node` is only a reference and the click comes
            // later. The captured pointer keeps the model alive for as long as the button can be
            // clicked.
            button.onClick([model, action = node.action] {
                // The listener in place at the time of the click, not at build.
                if (model && model->actionListener) model->actionListener->OnAction(action);
            });
            view = button;
            break;
        }
        case kDivider:
            view = hui::Divider();
            break;
        default:
            // Not produced by the parser; a hand-made node of another type shows nothing.
            return hui::View();
    }
    // Zero or a negative number leaves the control's own padding alone; empty background and id
    // strings are likewise skipped.
    if (node.padding > 0) view.padding(node.padding);
    if (!node.background.empty()) view.background(node.background);
    if (!node.id.empty()) view.id(node.id);
    return view;
}

}  // namespace json_page

// The model is created once and kept for good. Replacing it would cut existing views off from
// later loads, since they hold the old pointer.
JsonPageRenderer::JsonPageRenderer() : model(std::make_shared<JsonPageRendererModel>()) {
    model->pages = std::vector<json_page::PageSpec>();
}

JsonPageRenderer::~JsonPageRenderer() = default;

// Buttons read this field when clicked, so setting null silences those already on screen without
// rebuilding them.
void JsonPageRenderer::SetActionListener(IHUIJsonPageActionListener* listener) {
    model->actionListener = listener;
}

// Parses into a local page, so a failed parse never reaches the shared state.
bool JsonPageRenderer::LoadPage(const std::string& json, std::string* error) {
    json_page::PageSpec page;
    if (!json_page::ParsePage(json, &page, error)) return false;
    // An equal page leaves the state, and so every view, untouched.
    model->pages = std::vector<json_page::PageSpec>{std::move(page)};
    return true;
}

// A view created before the first load starts empty and fills when a page arrives, because it is
// bound to the state and not to a particular page.
std::shared_ptr<hui::View> JsonPageRenderer::CreateView() {
    return std::make_shared<hui::View>(JsonPageRootView(model));
}

void JsonPageRenderer::Clear() {
    model->pages = std::vector<json_page::PageSpec>();
}
