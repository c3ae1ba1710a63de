/*
 * Implements the matchers, the failure texts and the user actions. Each matcher is built as a
 * predicate together with a text that reads like the code that made it, and combining matchers
 * combines both. Tree::One gathers all the matches and either wraps the single one in a handle or
 * throws with a description of what it found. The handle's actions pass the node's yes or no to
 * Acted, which reports a refusal as a test failure without throwing.
 */
#include <test_support/find.h>

#include <gtest/gtest.h>

#include <hUI/print_escape.h>

namespace test_support {

namespace {

std::string Quoted(const std::string& text) { return hui::QuoteForPrint(text); }

// One line for a node, as the tree prints it.
std::string NodeLine(const hui::Node& node) {
    // Hidden nodes have to be printable here, since a refused action or a failed find may well
    // concern one. Only the first line is kept, and its indentation is cut.
    std::string line = hui::PrintNode(node, {.hidden = true});
    const std::size_t end = line.find('\n');
    if (end != std::string::npos) line.resize(end);
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? line : line.substr(first);
}

// Why a node that was found does not act.
std::string WhyNot(const hui::Node& node) {
    // The first reason that applies is given, so a dropped node is reported as unmounted even if
    // it is hidden too. The kind is what remains when none of the states explains the refusal.
    if (!node.IsMounted()) return "it is no longer mounted";
    if (!node.IsShown()) return "it is hidden";
    if (!node.IsEnabled()) return "it is disabled";
    return "its kind is " + node.Kind();
}

}  // namespace

// Only || and ! add brackets, which is enough for the text to keep its meaning: a && (b || c)
// prints with its brackets, and a && b && c needs none. The lambda holds copies of both matchers,
// so they may be temporaries.
NodeMatcher operator&&(const NodeMatcher& a, const NodeMatcher& b) {
    return NodeMatcher(a.description_ + " && " + b.description_,
                       [a, b](const hui::Node& n) { return a.Matches(n) && b.Matches(n); });
}

NodeMatcher operator||(const NodeMatcher& a, const NodeMatcher& b) {
    return NodeMatcher("(" + a.description_ + " || " + b.description_ + ")",
                       [a, b](const hui::Node& n) { return a.Matches(n) || b.Matches(n); });
}

NodeMatcher operator!(const NodeMatcher& a) {
    return NodeMatcher("!(" + a.description_ + ")", [a](const hui::Node& n) { return !a.Matches(n); });
}

NodeMatcher OfKind(const std::string& kind) {
    return NodeMatcher("OfKind(" + Quoted(kind) + ")", [kind](const hui::Node& n) { return n.Kind() == kind; });
}

NodeMatcher WithId(const std::string& id) {
    return NodeMatcher("WithId(" + Quoted(id) + ")", [id](const hui::Node& n) { return n.Id() == id; });
}

NodeMatcher WithTestId(const std::string& id) {
    return NodeMatcher("WithTestId(" + Quoted(id) + ")", [id](const hui::Node& n) { return n.TestId() == id; });
}

NodeMatcher WithText(const std::string& text) {
    return NodeMatcher("WithText(" + Quoted(text) + ")", [text](const hui::Node& n) { return !n.IsStructural() && n.Text() == text; });
}

NodeMatcher TextContains(const std::string& part) {
    // An empty part is found in every text, so it matches each node that is not structural.
    return NodeMatcher("TextContains(" + Quoted(part) + ")",
                       [part](const hui::Node& n) { return !n.IsStructural() && n.Text().find(part) != std::string::npos; });
}

NodeMatcher IsShown() {
    return NodeMatcher("IsShown()", [](const hui::Node& n) { return n.IsShown(); });
}

NodeMatcher IsEnabled() {
    return NodeMatcher("IsEnabled()", [](const hui::Node& n) { return n.IsEnabled(); });
}

NodeMatcher HasAncestor(const NodeMatcher& ancestor) {
    return NodeMatcher("HasAncestor(" + ancestor.Description() + ")", [ancestor](const hui::Node& n) {
        // Starts at the parent, so a node is not its own ancestor.
        for (const hui::Node* p = n.Parent(); p; p = p->Parent())
            if (ancestor.Matches(*p)) return true;
        return false;
    });
}

NodeMatcher HasDescendant(const NodeMatcher& descendant) {
    return NodeMatcher("HasDescendant(" + descendant.Description() + ")", [descendant](const hui::Node& n) {
        auto& self = const_cast<hui::Node&>(n);
        // The address check leaves out the node itself, which would otherwise count as its own
        // descendant. The const_cast above serves only to call FindFirst; the search changes
        // nothing.
        return self.FindFirst([&](const hui::Node& d) { return &d != &n && descendant.Matches(d); }) != nullptr;
    });
}

NodeMatcher PickedBy(std::string description, std::function<hui::Node*(hui::Node& root)> pick) {
    return NodeMatcher(std::move(description), [pick = std::move(pick)](const hui::Node& n) {
        const hui::Node* root = &n;
        while (root->Parent()) root = root->Parent();
        // pick runs again for each node tested, from the root, and only the node it returns
        // matches. It should therefore leave the tree unchanged and give the same answer each
        // time. A null result matches no node.
        return pick(const_cast<hui::Node&>(*root)) == &n;
    });
}

namespace detail {

std::string QuotedValue(const hui::any& value) {
    // Only texts get quotes, so the text "3" and the number 3 look different in a failure message.
    if (value.is<std::string>()) return Quoted(*value.get_if<std::string>());
    return hui::EscapeForPrint(value.ToString());
}

NodeMatcher HasValue(const hui::PropKey& key, hui::any wanted) {
    // Built in its own statement because wanted is moved into the lambda below; in a single
    // expression the move could come first and leave nothing to print.
    std::string description = "Has(" + std::string(key.Name()) + ", " + QuotedValue(wanted) + ")";
    return NodeMatcher(std::move(description), [key = key, wanted = std::move(wanted)](const hui::Node& n) {
        // Has comes first, so a node without the property does not match, whatever Prop would
        // return for it.
        return n.Has(key) && n.Prop(key) == wanted;
    });
}

}  // namespace detail

std::string DescribeFailedFind(const NodeMatcher& matcher, const std::vector<hui::Node*>& found,
                               const hui::MountedTree& tree) {
    std::string out;
    if (found.empty()) {
        out = "no node matches " + matcher.Description() + "\n";
    } else {
        out = std::to_string(found.size()) + " nodes match " + matcher.Description() + ":\n";
        for (const hui::Node* n : found) out += "  " + NodeLine(*n) + "\n";
    }
    // A matcher with IsShown() may fail just because the wanted node is hidden, so the printed
    // tree includes hidden nodes.
    out += "in the tree (hidden nodes included):\n" + tree.Print({.hidden = true});
    return out;
}

// The action has already been tried when this runs, so the message describes the node as it is
// afterwards. file and line default to the caller's position, which makes the failure point at the
// test's own line. The test carries on after it, unlike after a failed One.
void NodeHandle::Acted(bool acted, const char* action, const char* file, int line) const {
    if (acted) return;
    ADD_FAILURE_AT(file, line) << NodeLine(*node_) << " found by " << description_ << " does not take " << action
                               << ": " << WhyNot(*node_);
}

void NodeHandle::Click(const char* file, int line) const { Acted(node_->Click(), "a click", file, line); }

// Reads the current state and asks for the opposite; the result says whether the node took it, not
// which state it is in.
bool NodeHandle::TryToggle() const { return node_->SetOn(!node_->Get(hui::props::kOn)); }

void NodeHandle::Toggle(const char* file, int line) const { Acted(TryToggle(), "a switch", file, line); }

void NodeHandle::SetOn(bool on, const char* file, int line) const { Acted(node_->SetOn(on), "a switch", file, line); }

void NodeHandle::Type(const std::string& text, const char* file, int line) const {
    Acted(node_->Type(text), "typed text", file, line);
}

void NodeHandle::Select(int index, const char* file, int line) const {
    Acted(node_->Select(index), "a choice", file, line);
}

void NodeHandle::Slide(float value, const char* file, int line) const {
    Acted(node_->Slide(value), "a slide", file, line);
}

void NodeHandle::PressKey(const std::string& key, const char* file, int line) const {
    Acted(node_->PressKey(key), "a key", file, line);
}

// tree_ is read from owned_, which works because owned_ is declared first in the class and so is
// initialised first. The other constructors leave owned_ empty and only point at a tree.
Tree::Tree(hui::View view) : owned_(hui::Mount(std::move(view))), tree_(owned_.get()) {}

std::vector<hui::Node*> Tree::All(const NodeMatcher& matcher) const {
    // The pointers do not keep their nodes alive; a NodeHandle does.
    return tree_->FindAll([&](const hui::Node& n) { return matcher.Matches(n); });
}

NodeHandle Tree::One(const NodeMatcher& matcher, const char* file, int line) const {
    // Collects every match instead of stopping at the first, so that an ambiguous matcher is
    // caught and all its nodes can be listed.
    std::vector<hui::Node*> found = All(matcher);
    if (found.size() == 1) return NodeHandle(found[0], matcher.Description());
    // The position goes into the message because the exception carries no other record of which
    // find failed.
    throw FindFailure(std::string(file) + ":" + std::to_string(line) + ": " +
                      DescribeFailedFind(matcher, found, *tree_));
}

}  // namespace test_support
