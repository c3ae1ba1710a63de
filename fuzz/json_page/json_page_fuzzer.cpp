// Fuzzes the JSON page parser and renderer: every input must end in success
// or in exactly one of the format's error messages, a failed load must keep
// the page shown, and a loaded page must render, print one line per node with
// no control byte, and click without fault. The counting reader the parser
// uses must find repeated keys exactly where the strict reader refuses them.
#include <hUI/mount.h>
#include <hUIModule/hUIModule/hui_outside_json.h>
#include <hUIModule/json_page/json_page_renderer.h>
#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "json_page_fuzzer: %s: '%s'\n", what, detail.substr(0, 400).c_str());
    std::abort();
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "<prefix>'<name>'": any name, the quotes included.
bool IsUnsupportedField(const std::string& rest) {
    const std::string head = " has unsupported field '";
    return rest.size() >= head.size() + 1 && StartsWith(rest, head) && rest.back() == '\'';
}

// Reads "root" followed by ".children[N]" segments; returns the nesting depth
// of the path and moves pos past it, or 0 when the text has no node path.
int ReadNodePath(const std::string& s, std::size_t& pos) {
    if (!StartsWith(s, "root")) return 0;
    pos = 4;
    int depth = 1;
    const std::string seg = ".children[";
    for (;;) {
        if (s.compare(pos, seg.size(), seg) != 0) break;
        std::size_t p = pos + seg.size();
        const std::size_t digits = p;
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') ++p;
        if (p == digits || p >= s.size() || s[p] != ']') break;
        if (s[digits] == '0' && p - digits > 1) break;  // no leading zeros
        pos = p + 1;
        ++depth;
    }
    return depth;
}

bool IsKnownMessage(const std::string& m) {
    static const std::set<std::string> kFixed = {
        "JSON is empty",           "JSON exceeds the maximum size",         "invalid JSON page",
        "schemaVersion must be 1", "page is missing required field 'root'", "page exceeds maximum node count",
    };
    if (kFixed.count(m)) return true;
    if (StartsWith(m, "page")) return IsUnsupportedField(m.substr(4));

    std::size_t pos = 0;
    const int depth = ReadNodePath(m, pos);
    if (depth == 0) return false;
    const std::string rest = m.substr(pos);
    if (rest == " exceeds maximum nesting depth") return depth == json_page::kMaxDepth + 1;
    if (depth > json_page::kMaxDepth) return false;
    if (rest == " must be an object" || rest == ".type is unsupported" || rest == ".children must be an array" ||
        rest == ".style is unsupported") {
        return true;
    }
    if (IsUnsupportedField(rest)) return true;
    for (const char* key : {"type", "text", "action"})
        if (rest == std::string(" is missing required field '") + key + "'") return true;
    for (const char* key : {"type", "id", "background", "text", "color", "action", "style"}) {
        const std::string k = std::string(".") + key;
        if (rest == k + " must be a string" || rest == k + " exceeds the maximum length") return true;
    }
    for (const char* key : {"padding", "spacing"}) {
        const std::string k = std::string(".") + key;
        if (rest == k + " must be a number" || rest == k + " is outside the supported range") return true;
    }
    return false;
}

class Recorder : public IHUIJsonPageActionListener {
public:
    void OnAction(const std::string& action) override { actions.push_back(action); }
    std::vector<std::string> actions;
};

void CollectActions(const json_page::NodeSpec& node, std::vector<std::string>& out) {
    if (node.type == json_page::kButton) out.push_back(node.action);
    for (const auto& child : node.children) CollectActions(child, out);
}

// Every mounted node prints as exactly one line, and nothing of the page can
// put a control byte (a line break of its own included) on the terminal.
void CheckPrintedTree(const hui::MountedTree& tree, const std::string& json) {
    hui::PrintOptions all;
    all.layout = all.structure = all.hidden = true;
    const std::size_t nodes = tree.FindAll([](const hui::Node&) { return true; }).size();
    for (const hui::PrintOptions& options : {all, hui::PrintOptions{}}) {
        const std::string printed = tree.Print(options);
        std::size_t lines = 0;
        for (const char ch : printed) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == '\n') {
                ++lines;
            } else if (c < 0x20 || c == 0x7f) {
                Fail("control byte in the printed tree", json);
            }
        }
        if (!printed.empty() && printed.back() != '\n') Fail("printed tree does not end its last line", json);
        if (options.structure && lines != nodes) Fail("printed lines differ from the mounted nodes", json);
    }
}

const char kBasePage[] = R"({"schemaVersion":1,"root":{"type":"text","id":"fuzz.base","text":"base"}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string json(reinterpret_cast<const char*>(data), size);

    Json::Value strict;
    Json::Value counted;
    std::size_t written = 0;
    if (hui_json::ReadOutsideJson(json, strict) !=
        (hui_json::ReadOutsideJsonCountingMembers(json, counted, written) &&
         written == hui_json::MembersInTree(counted)))
        Fail("counted members disagree with the strict reader", json);

    JsonPageRenderer renderer;
    Recorder recorder;
    renderer.SetActionListener(&recorder);
    if (!renderer.LoadPage(kBasePage, nullptr)) Fail("base page rejected", kBasePage);
    auto tree = hui::Mount(*renderer.CreateView());
    hui::Node* base = tree->FindById("fuzz.base");
    if (!base) Fail("base page not shown", kBasePage);
    const std::string baseId = base->RuntimeId();

    std::string error = "unset";
    const bool ok = renderer.LoadPage(json, &error);
    json_page::PageSpec parsed;
    if (json_page::ParsePage(json, &parsed, nullptr) != ok) Fail("parse result differs without error text", json);

    if (!ok) {
        if (!IsKnownMessage(error)) Fail("unknown error message", error);
        hui::Node* kept = tree->FindById("fuzz.base");
        if (!kept || kept->RuntimeId() != baseId) Fail("failed load changed the page", error);
        return 0;
    }
    if (!error.empty()) Fail("success left an error text", error);
    if (renderer.model->pages.Get().size() != 1 || !(renderer.model->pages.Get()[0] == parsed))
        Fail("loaded page differs from the parsed one", json);

    CheckPrintedTree(*tree, json);

    // Loading the same text again must not rebuild anything.
    std::vector<std::string> before;
    for (hui::Node* n : tree->FindAll([](const hui::Node&) { return true; })) before.push_back(n->RuntimeId());
    if (!renderer.LoadPage(json, nullptr)) Fail("second load of an accepted page failed", json);
    std::vector<std::string> after;
    for (hui::Node* n : tree->FindAll([](const hui::Node&) { return true; })) after.push_back(n->RuntimeId());
    if (before != after) Fail("equal page rebuilt the view", json);

    // Every button reports its action, in tree order.
    std::vector<std::string> expected;
    CollectActions(parsed.root, expected);
    const auto buttons = tree->FindAll([](const hui::Node& n) { return n.Kind() == "BasicButton"; });
    if (buttons.size() != expected.size()) Fail("button count differs", json);
    for (hui::Node* button : buttons) button->Click();
    if (recorder.actions != expected) Fail("clicked actions differ", json);

    renderer.Clear();
    if (tree->FindAll([](const hui::Node& n) { return !n.IsStructural(); }).size() > 1)
        Fail("clear left content", json);
    return 0;
}
