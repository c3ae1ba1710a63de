#pragma once
// The JSON page format: a small page of texts, buttons and dividers in nested
// vertical and horizontal stacks, handed to the library by the host. This
// format is an external interface; ParsePage is its checking parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace json_page {

enum NodeType : std::int32_t {
    kVerticalStack = 0,
    kHorizontalStack = 1,
    kText = 2,
    kButton = 3,
    kDivider = 4,
};

enum ButtonStyle : std::int32_t {
    kPrimary = 0,
    kSecondary = 1,
    kTertiary = 2,
    kDangerPrimary = 3,
};

// Limits of the format.
inline constexpr std::size_t kMaxPageBytes = 65536;
inline constexpr int kMaxDepth = 32;
inline constexpr int kMaxNodes = 256;
inline constexpr std::size_t kMaxStringBytes = 4096;
inline constexpr double kMaxNumber = 4096.0;

// One node of a page; the defaults are those of a node before parsing.
struct NodeSpec {
    // Not defaulted: a defaulted constructor has a node made in place
    // (emplace_back) zeroed whole before its members are set.
    NodeSpec() {}

    std::int32_t type = kText;
    std::string id;
    std::string text;
    std::string action;
    std::string color;
    std::string background;
    std::int32_t style = kSecondary;
    float spacing = 0;
    float padding = 0;
    std::vector<NodeSpec> children;

    friend bool operator==(const NodeSpec&, const NodeSpec&) = default;
};

struct PageSpec {
    NodeSpec root;

    friend bool operator==(const PageSpec&, const PageSpec&) = default;
};

// Parses and checks a page. On success fills *page (when given) and clears
// *error; on failure leaves *page alone and writes the one message of the
// first rule that failed into *error (when given). Never throws.
bool ParsePage(const std::string& json, PageSpec* page, std::string* error);

}  // namespace json_page
