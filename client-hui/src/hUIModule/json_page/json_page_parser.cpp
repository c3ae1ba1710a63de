#include "hUIModule/json_page/json_page_format.h"
#include "hUIModule/hUIModule/hui_outside_json.h"

#include <json/json.h>
#include <vekbase/refused_input.h>

#include <cmath>
#include <cstddef>
#include <exception>
#include <memory>
#include <algorithm>
#include <bit>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace json_page {

namespace {

// The first failed rule stops the parse; its message travels back in this.
struct Failure {
    std::string message;
};

// Where a node lies; put into words only when a rule fails.
struct Path {
    const Path* parent = nullptr;
    Json::ArrayIndex index = 0;
    std::string Text() const {
        if (!parent) return "root";
        return parent->Text() + ".children[" + std::to_string(index) + "]";
    }
};

// The members a node may have, in one table: a node's object is read in one
// pass, and each rule then looks its member up here.
enum Field : int { kType, kId, kPadding, kBackground, kSpacing, kChildren, kTextField, kColor, kAction, kStyle, kFieldCount };
constexpr std::string_view kFieldNames[kFieldCount] = {"type",     "id",   "padding", "background", "spacing",
                                                       "children", "text", "color",   "action",     "style"};

// Whether two names of one length are equal: a loop inlined here, where a
// compare of unknown length goes out to the C library for a few bytes.
constexpr bool SameBytes(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The field a member name names; kFieldCount for a name not in the table.
constexpr Field FieldOf(std::string_view name) {
    Field field = kFieldCount;
    switch (name.size()) {
        case 2: field = kId; break;
        case 4: field = name[1] == 'y' ? kType : kTextField; break;
        case 5: field = name[0] == 'c' ? kColor : kStyle; break;
        case 6: field = kAction; break;
        case 7: field = name[0] == 'p' ? kPadding : kSpacing; break;
        case 8: field = kChildren; break;
        case 10: field = kBackground; break;
        default: return kFieldCount;
    }
    return kFieldNames[field].size() == name.size() && SameBytes(kFieldNames[field], name) ? field : kFieldCount;
}

constexpr bool EveryFieldFound() {
    for (int f = 0; f < kFieldCount; ++f)
        if (FieldOf(kFieldNames[f]) != f) return false;
    return true;
}
static_assert(EveryFieldFound());

constexpr unsigned Bit(Field field) { return 1u << field; }
constexpr unsigned Mask(std::initializer_list<Field> fields) {
    unsigned mask = 0;
    for (const Field f : fields) mask |= Bit(f);
    return mask;
}

// The members of one object, by field, and the first one not in the table.
// Only the slots of fields in `present` are written: clearing them all on
// each node cost more than reading its members.
struct NodeMembers {
    const Json::Value* slot[kFieldCount];
    int position[kFieldCount];
    unsigned present = 0;
    int count = 0;
    int unknownPosition = -1;
    std::string_view unknownName;

    explicit NodeMembers(const Json::Value& object) {
        int at = 0;
        for (auto it = object.begin(), last = object.end(); it != last; ++it, ++at) {
            const char* end = nullptr;
            const char* begin = it.memberName(&end);
            const std::string_view name(begin, static_cast<std::size_t>(end - begin));
            const Field field = FieldOf(name);
            if (field < kFieldCount) {
                slot[field] = &*it;
                position[field] = at;
                present |= Bit(field);
            } else if (unknownPosition < 0) {
                unknownPosition = at;
                unknownName = name;
            }
        }
        count = at;
    }
    // The field's member; null when the object has none.
    const Json::Value* Value(Field field) const { return present & Bit(field) ? slot[field] : nullptr; }
    // The first member, in JsonCpp's ascending byte order, that a node of
    // this kind may not have; empty when there is none.
    std::optional<std::string> Unsupported(unsigned allowed) const {
        int first = unknownPosition;
        std::string_view name = unknownName;
        for (unsigned refused = present & ~allowed; refused != 0; refused &= refused - 1) {
            const int f = std::countr_zero(refused);
            if (first < 0 || position[f] < first) {
                first = position[f];
                name = kFieldNames[f];
            }
        }
        if (first < 0) return std::nullopt;
        return std::string(name);
    }
};

class PageParser {
public:
    bool ParseRoot(const Json::Value& top, NodeSpec& root, Failure& failure) {
        for (auto it = top.begin(), last = top.end(); it != last; ++it, ++members_) {
            const char* end = nullptr;
            const char* begin = it.memberName(&end);
            const std::string_view name(begin, static_cast<std::size_t>(end - begin));
            if (name != "schemaVersion" && name != "root") {
                failure.message = "page has unsupported field '" + std::string(name) + "'";
                return false;
            }
        }
        const Json::Value* version = Member(top, "schemaVersion");
        if (!version || !version->isInt() || version->asInt() != 1) {
            failure.message = "schemaVersion must be 1";
            return false;
        }
        const Json::Value* rootValue = Member(top, "root");
        if (!rootValue) {
            failure.message = "page is missing required field 'root'";
            return false;
        }
        return ParseNode(*rootValue, 1, Path{}, root, failure);
    }

    // The members of the objects looked at so far: after an accepted page,
    // those of every object in the tree.
    std::size_t Members() const { return members_; }

private:
    static const Json::Value* Member(const Json::Value& object, std::string_view key) {
        return object.find(key.data(), key.data() + key.size());
    }

    // Reads a string member into out (left alone when the member is absent).
    static bool ReadString(const NodeMembers& members, Field field, bool required, const Path& path,
                           std::string& out, Failure& failure) {
        std::string_view text;
        if (!ReadText(members, field, required, path, text, failure)) return false;
        if (members.Value(field)) out.assign(text);
        return true;
    }

    static bool ReadText(const NodeMembers& members, Field field, bool required, const Path& path,
                         std::string_view& out, Failure& failure) {
        const std::string_view key = kFieldNames[field];
        const Json::Value* v = members.Value(field);
        if (!v) {
            if (!required) return true;
            failure.message = path.Text() + " is missing required field '" + std::string(key) + "'";
            return false;
        }
        const char* begin = nullptr;
        const char* end = nullptr;
        // False for any value but a string.
        if (!v->getString(&begin, &end)) {
            failure.message = path.Text() + "." + std::string(key) + " must be a string";
            return false;
        }
        if (static_cast<std::size_t>(end - begin) > kMaxStringBytes) {
            failure.message = path.Text() + "." + std::string(key) + " exceeds the maximum length";
            return false;
        }
        out = std::string_view(begin, static_cast<std::size_t>(end - begin));
        return true;
    }

    static bool ReadNumber(const NodeMembers& members, Field field, const Path& path, float& out,
                           Failure& failure) {
        const Json::Value* v = members.Value(field);
        if (!v) return true;
        const std::string_view key = kFieldNames[field];
        if (!v->isNumeric()) {
            failure.message = path.Text() + "." + std::string(key) + " must be a number";
            return false;
        }
        const double d = v->asDouble();
        if (!std::isfinite(d) || d < 0.0 || d > kMaxNumber) {
            failure.message = path.Text() + "." + std::string(key) + " is outside the supported range";
            return false;
        }
        // Negative zero counts as 0.
        out = d == 0.0 ? 0.0f : static_cast<float>(d);
        return true;
    }

    bool ParseNode(const Json::Value& value, int depth, const Path& path, NodeSpec& node, Failure& failure) {
        if (depth > kMaxDepth) {
            failure.message = path.Text() + " exceeds maximum nesting depth";
            return false;
        }
        if (!value.isObject()) {
            failure.message = path.Text() + " must be an object";
            return false;
        }
        if (++nodeCount_ > kMaxNodes) {
            failure.message = "page exceeds maximum node count";
            return false;
        }
        const NodeMembers members(value);
        members_ += static_cast<std::size_t>(members.count);

        std::string_view typeName;
        if (!ReadText(members, kType, true, path, typeName, failure)) return false;
        if (typeName == "vertical_stack") {
            node.type = kVerticalStack;
        } else if (typeName == "horizontal_stack") {
            node.type = kHorizontalStack;
        } else if (typeName == "text") {
            node.type = kText;
        } else if (typeName == "button") {
            node.type = kButton;
        } else if (typeName == "divider") {
            node.type = kDivider;
        } else {
            failure.message = path.Text() + ".type is unsupported";
            return false;
        }

        if (!ReadString(members, kId, false, path, node.id, failure)) return false;

        const bool isStack = node.type == kVerticalStack || node.type == kHorizontalStack;
        constexpr unsigned kCommon = Mask({kType, kId, kPadding, kBackground});
        const auto unsupported =
            isStack                 ? members.Unsupported(kCommon | Mask({kSpacing, kChildren}))
            : node.type == kText   ? members.Unsupported(kCommon | Mask({kTextField, kColor}))
            : node.type == kButton ? members.Unsupported(kCommon | Mask({kTextField, kAction, kStyle}))
                                   : members.Unsupported(kCommon);
        if (unsupported) {
            failure.message = path.Text() + " has unsupported field '" + *unsupported + "'";
            return false;
        }

        if (!ReadNumber(members, kPadding, path, node.padding, failure)) return false;
        if (!ReadString(members, kBackground, false, path, node.background, failure)) return false;

        if (isStack) {
            if (!ReadNumber(members, kSpacing, path, node.spacing, failure)) return false;
            const Json::Value* children = members.Value(kChildren);
            if (!children || !children->isArray()) {
                failure.message = path.Text() + ".children must be an array";
                return false;
            }
            node.children.reserve(children->size());
            // Walked in order: indexing an array looks each element up anew.
            Json::ArrayIndex i = 0;
            for (auto it = children->begin(), last = children->end(); it != last; ++it, ++i) {
                NodeSpec& child = node.children.emplace_back();
                if (!ParseNode(*it, depth + 1, Path{&path, i}, child, failure)) return false;
            }
        } else if (node.type == kText) {
            if (!ReadString(members, kTextField, true, path, node.text, failure)) return false;
            if (!ReadString(members, kColor, false, path, node.color, failure)) return false;
        } else if (node.type == kButton) {
            if (!ReadString(members, kTextField, true, path, node.text, failure)) return false;
            if (!ReadString(members, kAction, true, path, node.action, failure)) return false;
            std::string_view style;
            if (members.Value(kStyle)) {
                if (!ReadText(members, kStyle, false, path, style, failure)) return false;
                if (style == "primary") {
                    node.style = kPrimary;
                } else if (style == "secondary") {
                    node.style = kSecondary;
                } else if (style == "tertiary") {
                    node.style = kTertiary;
                } else if (style == "danger_primary") {
                    node.style = kDangerPrimary;
                } else {
                    failure.message = path.Text() + ".style is unsupported";
                    return false;
                }
            }
        }
        return true;
    }

    int nodeCount_ = 0;
    std::size_t members_ = 0;
};


// The tree of the last accepted page, held until the next parse. Freed at the
// end of each parse, its thousands of small blocks made the page's own larger
// blocks (its children) drive the allocator into merging them all, and the
// next tree was then carved out of the merged space: a third more time than
// the parse itself. Freed first thing in the next parse, its blocks are
// reused as they are. At most one accepted page (a bounded text) per thread.
Json::Value& LastTree() {
    thread_local Json::Value tree;
    return tree;
}

}  // namespace

bool ParsePage(const std::string& json, PageSpec* page, std::string* error) {
    Failure failure;
    PageSpec parsed;
    bool ok = false;
    if (json.empty()) {
        failure.message = "JSON is empty";
    } else if (json.size() > kMaxPageBytes) {
        failure.message = "JSON exceeds the maximum size";
    } else {
        Json::Value& top = LastTree();
        top = Json::Value();
        // The shared reader of outside JSON; the page limit is checked before
        // it. Repeated keys are found by count: an accepted page's walk visits
        // every object of the tree, so it counts their members on the way.
        std::size_t written = 0;
        if (!hui_json::ReadOutsideJsonCountingMembers(json, top, written) || !top.isObject()) {
            failure.message = "invalid JSON page";
        } else {
            PageParser parser;
            ok = parser.ParseRoot(top, parsed.root, failure);
            // A repeated key makes the text invalid whichever rule failed.
            if ((ok ? parser.Members() : hui_json::MembersInTree(top)) != written) {
                ok = false;
                failure.message = "invalid JSON page";
            }
        }
    }
    if (!ok) {
        LastTree() = Json::Value();
        logging::ReportRefusedInput("json page", failure.message);
        if (error) *error = std::move(failure.message);
        return false;
    }
    if (page) *page = std::move(parsed);
    if (error) error->clear();
    return true;
}

}  // namespace json_page
