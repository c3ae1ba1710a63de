#pragma once
// The lower-third template selector: the row of the panel (a none card and
// the current template's card with its swap button) and the popup of all
// templates the swap button opens. The user's choices reach the host as
// action objects committed under the selector item's key.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <hUI/state.h>
#include <hUI/view.h>
#include <json/value.h>

#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_items.h"

namespace lower_third_settings {

inline constexpr std::size_t kTemplateIdentifierLimit = 256;
inline constexpr std::size_t kTemplateNameLimit = 512;
inline constexpr std::size_t kTemplateThumbnailLimit = 4096;

struct LowerThirdTemplateData {
    std::string identifier;
    std::string name;
    std::string thumbnailPath;
    int position = 0;  // 1-based place in the popup's list; 0 where not set
};

struct LowerThirdSelectorData {
    LowerThirdTemplateData current;  // empty identifier: none
    std::vector<LowerThirdTemplateData> templates;  // each with an identifier
};

// One row of the popup's grid. Equal rows ignore the positions.
struct LowerThirdTemplateRow {
    LowerThirdTemplateData left;
    LowerThirdTemplateData right;
    bool hasRight = false;
    friend bool operator==(const LowerThirdTemplateRow& a, const LowerThirdTemplateRow& b);
};

// A string member cut to limit bytes (never inside a character); empty otherwise.
std::string ReadJsonStringCapped(const Json::Value& object, const char* name, std::size_t limit);
LowerThirdTemplateData ParseLowerThirdTemplateData(const Json::Value& value);
LowerThirdSelectorData ParseLowerThirdSelectorData(const Json::Value& value);
// {"action": action[, "identifier": identifier when not empty]}.
Json::Value MakeSelectorAction(const std::string& action, const std::string& identifier);
// "radio button, [selected ]P of N".
std::string BuildRadioAccessibilityText(bool selected, int position, int count);

// The artwork of the path in state (null: none), w by h, or the placeholder
// while there is no path.
hui::View BuildLowerThirdArtworkBoundToState(std::shared_ptr<hui::State<std::string>> state, float w, float h);
hui::View BuildArtworkPlaceholder(float w, float h);
// One template of the popup; a click closes the popup and, for another
// template than the current one, sends "replace" under key.
hui::View BuildLowerThirdPopupCard(const LowerThirdTemplateData& data, const std::string& currentIdentifier,
                                   const std::string& key, const std::string& accessibilityPrefix, int count,
                                   std::function<void()> close);
// The popup's content for the selector item (none: no texts, cards that only close).
hui::View BuildLowerThirdPopup(const std::optional<ClientItem>& item, const LowerThirdSelectorData& data,
                               std::function<void()> close);
// Grid height of r rows of two cards, capped so that the grid scrolls.
float PopupGridHeight(std::size_t rows);

hui::View BuildLowerThirdSelectorRow(const ClientItem& item);

}  // namespace lower_third_settings
