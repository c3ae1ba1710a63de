#pragma once
// The documents the host describes the lower-third panel with: the item
// list, the values object and the host-state object, and the compact text a
// value is reported in. Every reader takes host text as outside input: it is
// size-checked and strictly parsed (hui_outside_json.h), and a document that
// fails counts as absent.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <json/value.h>

namespace lower_third_settings {

enum ItemType : int {
    kNoType = 0,
    kToggle = 1,
    kInput = 2,
    kRadioGroup = 3,
    kSliderWithStepper = 4,
    kNumber = 5,
    kSelect = 6,
    kSectionTitle = 7,
    kErrorWithRetry = 8,
    kLowerThirdSelector = 9,
};

// Byte limits of the item texts.
inline constexpr std::size_t kLabelLimit = 512;
inline constexpr std::size_t kPlaceholderLimit = 512;
inline constexpr std::size_t kDescriptionLimit = 1024;
inline constexpr std::size_t kActionLabelLimit = 256;
inline constexpr std::size_t kNoneLabelLimit = 256;
inline constexpr std::size_t kDialogTitleLimit = 512;
inline constexpr std::size_t kDialogSubtitleLimit = 512;
inline constexpr std::size_t kReplaceLabelLimit = 256;
inline constexpr std::size_t kValueSuffixLimit = 32;

// Keys with a fixed meaning.
inline constexpr const char* kSelectorKey = "lowerThirdSelector";
inline constexpr const char* kPosXKey = "posDisplayX";
inline constexpr const char* kPosYKey = "posDisplayY";
inline constexpr const char* kPosMaxXKey = "posDisplayMaxX";
inline constexpr const char* kPosMaxYKey = "posDisplayMaxY";

struct ItemOption {
    Json::Value value;
    std::string label;
    friend bool operator==(const ItemOption&, const ItemOption&) = default;
};

// One kept item of the item list.
struct ItemSpec {
    std::string key;
    int type = kNoType;
    std::string label, placeholder, description, actionLabel, noneLabel, dialogTitle, dialogSubtitle, replaceLabel,
        valueSuffix;
    Json::Value defaultValue;
    bool hasMin = false;
    double min = 0;
    bool hasMax = false;
    double max = 0;
    bool hasStep = false;
    double step = 1.0;
    std::vector<ItemOption> options;
    std::string showWhenKey;
    Json::Value showWhenEquals;
    bool pinTop = false;
    bool pinBottom = false;
    bool actionOnly = false;
};

struct ItemSchema {
    std::vector<ItemSpec> items;  // in item-list order
    std::unordered_map<std::string, std::size_t> indexByKey;  // a later item with a key wins
    std::unordered_set<std::string> showWhenKeys;

    const ItemSpec* FindSpec(const std::string& key) const;
    bool IsShowWhenKey(const std::string& key) const { return showWhenKeys.count(key) != 0; }
    void Clear();
};

// One published row of the panel.
struct ClientItem {
    std::string key;
    int type = kNoType;
    std::string label, placeholder, description, actionLabel, noneLabel, dialogTitle, dialogSubtitle, replaceLabel,
        valueSuffix;
    Json::Value value;
    std::vector<ItemOption> options;
    bool hasMin = false;
    double min = 0;
    bool hasMax = false;
    double max = 0;
    bool hasStep = false;
    double step = 1.0;
    bool visible = true;
    bool actionOnly = false;
    // Doubles compare as numbers (a NaN never equal), JSON by value.
    friend bool operator==(const ClientItem&, const ClientItem&) = default;
};

// text cut to at most limit bytes at the end of its last whole UTF-8
// character; an ASCII text is cut at exactly limit bytes.
std::string CutUtf8(const std::string& text, std::size_t limit);

// The member name of object as a string cut to limit; empty otherwise.
std::string ReadTextMember(const Json::Value& object, const char* name, std::size_t limit);

// The parsed value of a host text; null for an empty, over-long or
// unparsable text.
Json::Value ParseJsonOrNull(const std::string& text);

// The value as compact JSON: no blanks, members in ascending byte order.
std::string ToCompactJson(const Json::Value& value);

// The top-level member names of a values text in text order, repeats
// included; empty when the text does not start with an object.
std::vector<std::string> ScanValueKeyOrder(const std::string& text);

// The values member under key when non-null, else the host-state member when
// non-null, else fallback.
Json::Value ResolveItemValue(const std::string& key, const Json::Value& values, const Json::Value& hostState,
                             const Json::Value& fallback);

// The kept items of an item-list text, in order; empty when the document fails.
std::vector<ItemSpec> ReadItemList(const std::string& text);
// The same into kept; false when the text is no object with an "items" array.
bool ReadItemList(const std::string& text, std::vector<ItemSpec>& kept);

// Whether the item's own showWhen rule holds (true without a rule).
bool IsShowWhenSatisfied(const ItemSpec& itemDef, const Json::Value& values, const Json::Value& hostState);

// The selector state's boolean "visible"; false otherwise.
bool GetSelectorVisible(const Json::Value& selector);
// The selector state without what a live push can carry: "visible" removed,
// "current" reduced to whether it names a template, thumbnail paths removed.
Json::Value SelectorStructuralSignature(const Json::Value& selector);
// "current"."thumbnailPath" when a string; empty otherwise.
std::string CurrentThumbnailPath(const Json::Value& selector);

}  // namespace lower_third_settings
