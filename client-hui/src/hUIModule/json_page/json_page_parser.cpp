#include "hUIModule/json_page/json_page_format.h"

#include <json/json.h>

#include <cmath>
#include <exception>
#include <memory>
#include <set>

namespace json_page {

namespace {

// The first failed rule stops the parse; its message travels back in this.
struct Failure {
    std::string message;
};

class PageParser {
public:
    bool ParseRoot(const Json::Value& top, NodeSpec& root, Failure& failure) {
        static const std::set<std::string> kTopMembers = {"schemaVersion", "root"};
        if (!CheckMembers(top, kTopMembers, "page", failure)) return false;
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
        return ParseNode(*rootValue, 1, "root", root, failure);
    }

private:
    static bool CheckMembers(const Json::Value& object, const std::set<std::string>& allowed,
                             const std::string& path, Failure& failure) {
        // JsonCpp lists member names in ascending byte order.
        for (const std::string& name : object.getMemberNames()) {
            if (!allowed.count(name)) {
                failure.message = path + " has unsupported field '" + name + "'";
                return false;
            }
        }
        return true;
    }

    static const Json::Value* Member(const Json::Value& object, const std::string& key) {
        return object.find(key.data(), key.data() + key.size());
    }

    static bool ReadString(const Json::Value& object, const std::string& key, bool required,
                           const std::string& path, std::string& out, Failure& failure) {
        const Json::Value* v = Member(object, key);
        if (!v) {
            if (!required) return true;
            failure.message = path + " is missing required field '" + key + "'";
            return false;
        }
        if (!v->isString()) {
            failure.message = path + "." + key + " must be a string";
            return false;
        }
        std::string text = v->asString();
        if (text.size() > kMaxStringBytes) {
            failure.message = path + "." + key + " exceeds the maximum length";
            return false;
        }
        out = std::move(text);
        return true;
    }

    static bool ReadNumber(const Json::Value& object, const std::string& key, const std::string& path,
                           float& out, Failure& failure) {
        const Json::Value* v = Member(object, key);
        if (!v) return true;
        if (!v->isNumeric()) {
            failure.message = path + "." + key + " must be a number";
            return false;
        }
        const double d = v->asDouble();
        if (!std::isfinite(d) || d < 0.0 || d > kMaxNumber) {
            failure.message = path + "." + key + " is outside the supported range";
            return false;
        }
        // Negative zero counts as 0.
        out = d == 0.0 ? 0.0f : static_cast<float>(d);
        return true;
    }

    bool ParseNode(const Json::Value& value, int depth, const std::string& path, NodeSpec& node,
                   Failure& failure) {
        if (depth > kMaxDepth) {
            failure.message = path + " exceeds maximum nesting depth";
            return false;
        }
        if (!value.isObject()) {
            failure.message = path + " must be an object";
            return false;
        }
        if (++nodeCount_ > kMaxNodes) {
            failure.message = "page exceeds maximum node count";
            return false;
        }

        std::string typeName;
        if (!ReadString(value, "type", true, path, typeName, failure)) return false;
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
            failure.message = path + ".type is unsupported";
            return false;
        }

        if (!ReadString(value, "id", false, path, node.id, failure)) return false;

        static const std::set<std::string> kStackMembers = {"type", "id", "padding", "background", "spacing",
                                                            "children"};
        static const std::set<std::string> kTextMembers = {"type", "id", "padding", "background", "text", "color"};
        static const std::set<std::string> kButtonMembers = {"type",       "id",   "padding", "background",
                                                             "text",       "action", "style"};
        static const std::set<std::string> kDividerMembers = {"type", "id", "padding", "background"};
        const bool isStack = node.type == kVerticalStack || node.type == kHorizontalStack;
        const std::set<std::string>& allowed = isStack                 ? kStackMembers
                                               : node.type == kText   ? kTextMembers
                                               : node.type == kButton ? kButtonMembers
                                                                      : kDividerMembers;
        if (!CheckMembers(value, allowed, path, failure)) return false;

        if (!ReadNumber(value, "padding", path, node.padding, failure)) return false;
        if (!ReadString(value, "background", false, path, node.background, failure)) return false;

        if (isStack) {
            if (!ReadNumber(value, "spacing", path, node.spacing, failure)) return false;
            const Json::Value* children = Member(value, "children");
            if (!children || !children->isArray()) {
                failure.message = path + ".children must be an array";
                return false;
            }
            for (Json::ArrayIndex i = 0; i < children->size(); ++i) {
                NodeSpec child;
                const std::string childPath = path + ".children[" + std::to_string(i) + "]";
                if (!ParseNode((*children)[i], depth + 1, childPath, child, failure)) return false;
                node.children.push_back(std::move(child));
            }
        } else if (node.type == kText) {
            if (!ReadString(value, "text", true, path, node.text, failure)) return false;
            if (!ReadString(value, "color", false, path, node.color, failure)) return false;
        } else if (node.type == kButton) {
            if (!ReadString(value, "text", true, path, node.text, failure)) return false;
            if (!ReadString(value, "action", true, path, node.action, failure)) return false;
            std::string style;
            if (Member(value, "style")) {
                if (!ReadString(value, "style", false, path, style, failure)) return false;
                if (style == "primary") {
                    node.style = kPrimary;
                } else if (style == "secondary") {
                    node.style = kSecondary;
                } else if (style == "tertiary") {
                    node.style = kTertiary;
                } else if (style == "danger_primary") {
                    node.style = kDangerPrimary;
                } else {
                    failure.message = path + ".style is unsupported";
                    return false;
                }
            }
        }
        return true;
    }

    int nodeCount_ = 0;
};

// JsonCpp reports some malformed input (nesting beyond its own stack limit)
// by throwing; no exception may leave the library, so any throw counts as
// text it cannot parse.
bool ReadJson(const std::string& json, Json::Value& out) {
    try {
        Json::CharReaderBuilder builder;
        // The default reader keeps the last of two equal keys and ignores
        // text after the value: a page would run other than it reads.
        // Comments stay allowed.
        builder["rejectDupKeys"] = true;
        builder["failIfExtra"] = true;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string ignored;
        return reader->parse(json.data(), json.data() + json.size(), &out, &ignored);
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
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
        Json::Value top;
        if (!ReadJson(json, top) || !top.isObject()) {
            failure.message = "invalid JSON page";
        } else {
            PageParser parser;
            ok = parser.ParseRoot(top, parsed.root, failure);
        }
    }
    if (!ok) {
        if (error) *error = std::move(failure.message);
        return false;
    }
    if (page) *page = std::move(parsed);
    if (error) error->clear();
    return true;
}

}  // namespace json_page
