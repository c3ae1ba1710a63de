/*
 * Turns the host's JSON text into the item specs of the panel, and answers what value an item has,
 * whether it is shown and how the selector's state compares. ReadItemList drops items it cannot
 * use and bounds the texts shown to the user with CutUtf8. ResolveItemValue sets the precedence
 * between edited values, host state and default, and IsShowWhenSatisfied builds on it.
 * ScanValueKeyOrder walks the raw text with its own small scanner, because a Json::Value object
 * keeps its members sorted by key and loses the order they were written in. Malformed input leads
 * to empty or null results, not to errors.
 */
#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_items.h"

#include <exception>

#include <json/writer.h>

#include <hUI/utf8.h>

#include "hUIModule/hUIModule/hui_outside_json.h"
#include "hui_json_settings.h"

namespace lower_third_settings {

namespace {

struct TypeName {
    const char* name;
    int type;
};
// Names are matched exactly, including case. A type missing from this table reads as kNoType, and
// ReadItemList then drops the item.
constexpr TypeName kTypeNames[] = {
    {"toggle", kToggle},         {"input", kInput},       {"radioGroup", kRadioGroup},
    {"sliderWithStepper", kSliderWithStepper},             {"number", kNumber},
    {"select", kSelect},         {"sectionTitle", kSectionTitle},
    {"errorWithRetry", kErrorWithRetry},                  {"lowerThirdSelector", kLowerThirdSelector},
};

int TypeOf(const Json::Value& item) {
    const Json::Value& t = item["type"];
    if (!t.isString()) return kNoType;
    const std::string name = t.asString();
    for (const TypeName& n : kTypeNames)
        if (name == n.name) return n.type;
    return kNoType;
}

// Only a JSON true counts. A missing member, 1 or "true" all read as false.
bool ReadBool(const Json::Value& item, const char* name) {
    const Json::Value& v = item[name];
    return v.isBool() && v.asBool();
}

// When the member is missing or not a number, has and out keep what they held, so the spec's own
// defaults stay in force.
void ReadNumber(const Json::Value& item, const char* name, bool& has, double& out) {
    const Json::Value& v = item[name];
    if (!v.isNumeric()) return;
    has = true;
    out = v.asDouble();
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

void SkipBlanks(const std::string& s, std::size_t& i) {
    while (i < s.size() && IsBlank(s[i])) ++i;
}

// Reads exactly four hex digits without moving the caller's index; "00e9" gives 233. On false, out
// may hold a partial value and must not be used.
bool ReadHex4(const std::string& s, std::size_t at, unsigned& out) {
    if (at + 4 > s.size()) return false;
    out = 0;
    for (std::size_t k = at; k < at + 4; ++k) {
        const char c = s[k];
        unsigned d = 0;
        if (c >= '0' && c <= '9') {
            d = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            d = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            d = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        out = out * 16 + d;
    }
    return true;
}

// A JSON string starting at the quote at i; i ends after its closing quote
// (or at the end of the text).
std::string ReadString(const std::string& s, std::size_t& i) {
    std::string out;
    ++i;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '"') {
            ++i;
            return out;
        }
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        // A lone backslash at the end of the text has nothing to escape. The index goes to the end
        // so that the caller's loop stops too.
        if (i + 1 >= s.size()) {
            i = s.size();
            break;
        }
        const char e = s[i + 1];
        i += 2;
        switch (e) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned cp = 0;
                // This break leaves only the switch. The index is already past the u, so the
                // characters after a malformed escape are read as plain text.
                if (!ReadHex4(s, i, cp)) break;
                i += 4;
                unsigned low = 0;
                // Characters beyond U+FFFF are written as two escapes, a high and a low surrogate.
                // For D83D DE00 the sum is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. If the second
                // escape is not a low surrogate, the index stays before it and the next turn of
                // the loop reads it on its own.
                if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i] == '\\' && s[i + 1] == 'u' &&
                    ReadHex4(s, i + 2, low) && low >= 0xDC00 && low <= 0xDFFF) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
                hui::AppendUtf8(out, cp);
                break;
            }
            default: out += e; break;  // \" \\ \/ and anything else as itself
        }
    }
    return out;
}

// Must start at the opening quote, and ends just after the closing one. Escapes are stepped over
// in pairs, so an escaped quote does not end the string.
void SkipString(const std::string& s, std::size_t& i) {
    ++i;
    while (i < s.size()) {
        if (s[i] == '\\') {
            i += 2;
            continue;
        }
        if (s[i++] == '"') return;
    }
    // A backslash as the last character makes the step of two overshoot the end by one; this
    // brings the index back.
    if (i > s.size()) i = s.size();
}

// Moves past one value without checking that it is valid. It may not move at all, for instance
// when it starts at a comma, so the caller must make progress itself.
void SkipValue(const std::string& s, std::size_t& i) {
    if (i >= s.size()) return;
    if (s[i] == '"') return SkipString(s, i);
    if (s[i] == '[' || s[i] == '{') {
        std::size_t depth = 0;
        while (i < s.size()) {
            const char c = s[i];
            // Strings inside a container are skipped whole, as a bracket in a string must not
            // change the depth.
            if (c == '"') {
                SkipString(s, i);
                continue;
            }
            ++i;
            if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ']' || c == '}') {
                // The first character read was an opening bracket, so depth is at least 1 here and
                // the unsigned count cannot wrap. Both kinds of bracket share one count.
                if (--depth == 0) return;
            }
        }
        return;
    }
    while (i < s.size() && s[i] != ',' && s[i] != ']' && s[i] != '}' && !IsBlank(s[i])) ++i;
}

// Uses find, which neither inserts the key nor fails when it is absent. A member set to null
// counts as missing.
bool IsNonNullMember(const Json::Value& object, const std::string& key) {
    if (!object.isObject()) return false;
    const Json::Value* v = object.find(key.data(), key.data() + key.size());
    return v && !v->isNull();
}

}  // namespace

// The pointer goes into items, so it is valid only until that vector changes. An index outside the
// vector gives null, like an unknown key.
const ItemSpec* ItemSchema::FindSpec(const std::string& key) const {
    auto it = indexByKey.find(key);
    return it == indexByKey.end() || it->second >= items.size() ? nullptr : &items[it->second];
}

// indexByKey holds positions in items, so the two have to be emptied together.
void ItemSchema::Clear() {
    items.clear();
    indexByKey.clear();
    showWhenKeys.clear();
}

// The limit counts bytes, not characters. With "aé", which is 61 C3 A9, a limit of 2 would split
// the é: byte 2 is a continuation byte, so the cut moves back to 1 and leaves "a".
std::string CutUtf8(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t n = limit;
    // The first byte left out continues a character begun before it: leave
    // that character out too. A sequence is at most four bytes, so a text
    // that is not UTF-8 is still cut near the limit.
    for (int back = 0; back < 3 && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80; ++back) --n;
    // Still on a continuation byte after three steps back means that the text is not valid UTF-8,
    // so the plain byte limit is used.
    if (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) n = limit;
    return text.substr(0, n);
}

std::string ReadTextMember(const Json::Value& object, const char* name, std::size_t limit) {
    if (!object.isObject()) return {};
    const Json::Value& v = object[name];
    return v.isString() ? CutUtf8(v.asString(), limit) : std::string();
}

// Empty text, refused text and the text "null" all give a null value, so a caller cannot tell them
// apart. Whatever a failed read left in out is thrown away.
Json::Value ParseJsonOrNull(const std::string& text) {
    if (text.empty()) return Json::Value();
    Json::Value out;
    if (!hui_json::ReadOutsideJson(text, out)) return Json::Value();
    return out;
}

// A writer that throws yields the text "null", so the caller still gets valid JSON.
std::string ToCompactJson(const Json::Value& value) {
    try {
        return Json::writeString(hui_json::CompactWriterSettings(), value);
    } catch (const std::exception&) {
        return "null";
    } catch (...) {
        return "null";
    }
}

// Lists the top-level keys in written order: {"b": 1, "a": {"c": 2}} gives b, a. A repeated key is
// listed each time it occurs, and text that does not begin with an object gives an empty list.
std::vector<std::string> ScanValueKeyOrder(const std::string& text) {
    std::vector<std::string> order;
    std::size_t i = 0;
    SkipBlanks(text, i);
    if (i >= text.size() || text[i] != '{') return order;
    ++i;
    while (i < text.size()) {
        SkipBlanks(text, i);
        if (i >= text.size() || text[i] == '}') break;
        // Steps over commas and stray characters one at a time. This also keeps the loop moving
        // when SkipValue stopped without advancing.
        if (text[i] != '"') {
            ++i;
            continue;
        }
        order.push_back(ReadString(text, i));
        SkipBlanks(text, i);
        if (i < text.size() && text[i] == ':') ++i;
        SkipBlanks(text, i);
        SkipValue(text, i);
    }
    return order;
}

// The first non-null entry wins: values, then hostState, then fallback. False, 0 and "" are real
// values and do end the search; an explicit null does not.
Json::Value ResolveItemValue(const std::string& key, const Json::Value& values, const Json::Value& hostState,
                             const Json::Value& fallback) {
    if (IsNonNullMember(values, key)) return values[key];
    if (IsNonNullMember(hostState, key)) return hostState[key];
    return fallback;
}

// False means that the text has no readable items array; true with an empty kept means that the
// array was there but held nothing usable. kept is cleared first, so earlier contents are lost in
// either case.
bool ReadItemList(const std::string& text, std::vector<ItemSpec>& kept) {
    kept.clear();
    if (text.empty()) return false;
    Json::Value root;
    if (!hui_json::ReadOutsideJson(text, root) || !root.isObject()) return false;
    const Json::Value& items = root["items"];
    if (!items.isArray()) return false;
    for (const Json::Value& item : items) {
        if (!item.isObject()) continue;
        ItemSpec itemDef;
        if (item["key"].isString()) itemDef.key = item["key"].asString();
        itemDef.type = TypeOf(item);
        itemDef.label = ReadTextMember(item, "label", kLabelLimit);
        itemDef.placeholder = ReadTextMember(item, "placeholder", kPlaceholderLimit);
        itemDef.description = ReadTextMember(item, "description", kDescriptionLimit);
        itemDef.actionLabel = ReadTextMember(item, "actionLabel", kActionLabelLimit);
        itemDef.noneLabel = ReadTextMember(item, "noneLabel", kNoneLabelLimit);
        itemDef.dialogTitle = ReadTextMember(item, "dialogTitle", kDialogTitleLimit);
        itemDef.dialogSubtitle = ReadTextMember(item, "dialogSubtitle", kDialogSubtitleLimit);
        itemDef.replaceLabel = ReadTextMember(item, "replaceLabel", kReplaceLabelLimit);
        itemDef.valueSuffix = ReadTextMember(item, "valueSuffix", kValueSuffixLimit);
        if (item.isMember("default")) itemDef.defaultValue = item["default"];
        ReadNumber(item, "min", itemDef.hasMin, itemDef.min);
        ReadNumber(item, "max", itemDef.hasMax, itemDef.max);
        ReadNumber(item, "step", itemDef.hasStep, itemDef.step);
        const Json::Value& options = item["options"];
        if (options.isArray()) {
            for (const Json::Value& o : options) {
                if (!o.isObject()) continue;
                ItemOption option;
                if (o.isMember("value")) option.value = o["value"];
                if (o["label"].isString()) option.label = o["label"].asString();
                itemDef.options.push_back(std::move(option));
            }
        }
        const Json::Value& rule = item["showWhen"];
        if (rule.isObject() && rule["key"].isString()) {
            itemDef.showWhenKey = rule["key"].asString();
            if (rule.isMember("equals")) itemDef.showWhenEquals = rule["equals"];
        }
        itemDef.pinTop = ReadBool(item, "pinTop");
        itemDef.pinBottom = ReadBool(item, "pinBottom");
        itemDef.actionOnly = ReadBool(item, "actionOnly");
        // These three types are action-only whatever the JSON says, so the flag is overridden
        // after it has been read.
        if (itemDef.type == kSectionTitle || itemDef.type == kErrorWithRetry || itemDef.type == kLowerThirdSelector)
            itemDef.actionOnly = true;
        if (itemDef.type != kNoType && !itemDef.key.empty()) kept.push_back(std::move(itemDef));
    }
    return true;
}

std::vector<ItemSpec> ReadItemList(const std::string& text) {
    std::vector<ItemSpec> kept;
    ReadItemList(text, kept);
    return kept;
}

// No rule means shown. A rule whose key resolves to nothing hides the item, and a rule without
// equals, or with a null one, accepts any non-null value.
bool IsShowWhenSatisfied(const ItemSpec& itemDef, const Json::Value& values, const Json::Value& hostState) {
    if (itemDef.showWhenKey.empty()) return true;
    const Json::Value r = ResolveItemValue(itemDef.showWhenKey, values, hostState, Json::Value());
    if (r.isNull()) return false;
    if (itemDef.showWhenEquals.isNull()) return true;
    // Json::Value equality compares the types too, so 1 does not match true or 1.0.
    return r == itemDef.showWhenEquals;
}

bool GetSelectorVisible(const Json::Value& selector) {
    if (!selector.isObject()) return false;
    const Json::Value& v = selector["visible"];
    return v.isBool() && v.asBool();
}

// Reduces the state to what shapes the row and popup: visible and the template thumbnails are
// removed, and current becomes a plain true or false. Changing from template "a" to "b" therefore
// gives an equal signature, while adding or renaming a template in the list does not.
Json::Value SelectorStructuralSignature(const Json::Value& selector) {
    Json::Value sig = selector;
    if (!sig.isObject()) return sig;
    sig.removeMember("visible");
    const Json::Value& current = selector["current"];
    sig["current"] = current.isObject() && current["identifier"].isString() && !current["identifier"].asString().empty();
    // On a non-const value, operator[] adds a missing member as null. The last branch below
    // removes it again, so the signature does not gain a templates member that the host never
    // sent.
    Json::Value& templates = sig["templates"];
    if (templates.isArray()) {
        for (Json::Value& t : templates)
            if (t.isObject()) t.removeMember("thumbnailPath");
    } else if (templates.isNull() && !selector.isMember("templates")) {
        sig.removeMember("templates");
    }
    return sig;
}

// Each level is checked to be an object before it is indexed, as jsoncpp does not accept a member
// lookup on a string or number. A missing or non-string path gives an empty string.
std::string CurrentThumbnailPath(const Json::Value& selector) {
    if (!selector.isObject()) return {};
    const Json::Value& current = selector["current"];
    if (!current.isObject()) return {};
    const Json::Value& path = current["thumbnailPath"];
    return path.isString() ? path.asString() : std::string();
}

}  // namespace lower_third_settings
