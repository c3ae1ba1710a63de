/*
 * Builds the selector row with its none card and current card, the popup grid of templates, and
 * the action objects that clicks send. Host JSON goes through ParseLowerThirdSelectorData into
 * plain structs, and the views are built from those. A click goes the other way:
 * MakeSelectorAction makes the object and CommitValue sends it under the item's key. The row's
 * cards share the manager singleton, whose selectorVisible decides which of the two is framed and
 * whether a click has anything to send. Values captured at build time can grow old, so the current
 * card's click and accessible name read the manager's host state again.
 */
#include "hVideoUIVelum/LowerThirdSettings/lower_third_selector_row.h"

#include <algorithm>
#include <utility>

#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hVideoUIVelum/LowerThirdSettings/lower_third_item_rows.h"
#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h"

namespace lower_third_settings {

namespace {

const std::vector<std::string> kCardBackgrounds = {hui::fillSubtlerNeutral, hui::fillSubtleNeutral,
                                                   hui::fillSubtleNeutral, "", ""};

// The position is not compared, so a template that only moved within the list still counts as the
// same one.
bool SameTemplate(const LowerThirdTemplateData& a, const LowerThirdTemplateData& b) {
    return a.identifier == b.identifier && a.name == b.name && a.thumbnailPath == b.thumbnailPath;
}

hui::View SelectionFrame(float w, float h, const char* color, float radius, hui::Bind<bool> visible) {
    return hui::VerticalStack{}.size(w, h).border(color).borderWidth(2).borderRadius(radius).visible(std::move(visible));
}

// Without a manager the answer is false, which leaves the none card as the selected one. The flag
// is read at call time, so callers pass this as a function to hui::calc and do not store the
// result.
bool SelectorShown() {
    CLowerThirdSettingsMgr* mgr = CLowerThirdSettingsMgr::Instance();
    return mgr && mgr->selectorVisible.Get();
}

// Sends {"action": "setVisible", "visible": false} with no identifier, as hiding applies to
// whichever template is current. Without a manager there is no state to compare with, and the
// action is committed regardless.
void OnNoneCard(const std::string& key) {
    HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] none card clicked ";
    if (CLowerThirdSettingsMgr* mgr = CLowerThirdSettingsMgr::Instance()) {
        // HideSelector comes before the early return, so it also runs for a click on a card that
        // is already selected.
        mgr->HideSelector(false);
        if (!mgr->selectorVisible.Get()) {
            HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] none card click ignored: already selected ";
            return;
        }
    }
    Json::Value action = MakeSelectorAction("setVisible", "");
    action["visible"] = false;
    CLowerThirdSettingsMgr::CommitValue(key, action);
    HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] none card click handled ";
}

// The id comes by value because it is only a fallback: it was captured when the row was built and
// is overwritten below if the host state names a current template.
void OnCurrentCard(const std::string& key, std::string id) {
    CLowerThirdSettingsMgr* mgr = CLowerThirdSettingsMgr::Instance();
    if (mgr) {
        // The host may have replaced the template since the row was built. Sending the captured id
        // would then show the old template again, so the live one wins unless it is empty.
        const LowerThirdSelectorData live = ParseLowerThirdSelectorData(mgr->GetSelectorHostState());
        if (!live.current.identifier.empty()) id = live.current.identifier;
    }
    HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] current card clicked: '" << logging::EscapeForLog(id) << "' ";
    if (mgr) {
        mgr->HideSelector(false);
        // Mirror of the check in OnNoneCard: here the lower third being visible already means that
        // there is nothing to commit.
        if (mgr->selectorVisible.Get()) {
            HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] current card click ignored: already selected ";
            return;
        }
    }
    Json::Value action = MakeSelectorAction("setVisible", id);
    action["visible"] = true;
    CLowerThirdSettingsMgr::CommitValue(key, action);
    HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] current card click handled ";
}

}  // namespace

// Two rows without a right card compare equal on that side, because their right members both keep
// the default empty strings. hasRight is still compared, since it decides whether a card or a
// blank is drawn.
bool operator==(const LowerThirdTemplateRow& a, const LowerThirdTemplateRow& b) {
    return SameTemplate(a.left, b.left) && SameTemplate(a.right, b.right) && a.hasRight == b.hasRight;
}

std::string ReadJsonStringCapped(const Json::Value& object, const char* name, std::size_t limit) {
    return ReadTextMember(object, name, limit);
}

// A value that is not an object gives three empty strings, as ReadTextMember checks for that. The
// position stays 0 until BuildLowerThirdPopup numbers the templates.
LowerThirdTemplateData ParseLowerThirdTemplateData(const Json::Value& value) {
    LowerThirdTemplateData data;
    data.identifier = ReadJsonStringCapped(value, "identifier", kTemplateIdentifierLimit);
    data.name = ReadJsonStringCapped(value, "name", kTemplateNameLimit);
    data.thumbnailPath = ReadJsonStringCapped(value, "thumbnailPath", kTemplateThumbnailLimit);
    return data;
}

// Anything but an object yields an empty result, which the row shows as a none card alone. The
// current template is taken as the host gives it and need not occur in the templates list.
LowerThirdSelectorData ParseLowerThirdSelectorData(const Json::Value& value) {
    LowerThirdSelectorData data;
    if (!value.isObject()) return data;
    if (value.isMember("current")) data.current = ParseLowerThirdTemplateData(value["current"]);
    const Json::Value& templates = value["templates"];
    if (templates.isArray()) {
        for (const Json::Value& t : templates) {
            LowerThirdTemplateData parsed = ParseLowerThirdTemplateData(t);
            // An entry without an identifier could not be named in a "replace" action, so it is
            // dropped here. Counts and positions shown later therefore cover only the kept
            // entries: three entries with one unnamed give "1 of 2" and "2 of 2".
            if (!parsed.identifier.empty()) data.templates.push_back(std::move(parsed));
        }
    }
    return data;
}

// The identifier member is left out when empty, not written as "". Callers add further members,
// such as "visible", to the returned object.
Json::Value MakeSelectorAction(const std::string& action, const std::string& identifier) {
    Json::Value object(Json::objectValue);
    object["action"] = action;
    if (!identifier.empty()) object["identifier"] = identifier;
    return object;
}

// For example (true, 2, 5) gives "radio button, selected 2 of 5" and (false, 2, 5) gives "radio
// button, 2 of 5". The position is expected to be 1-based.
std::string BuildRadioAccessibilityText(bool selected, int position, int count) {
    return std::string("radio button, ") + (selected ? "selected " : "") + std::to_string(position) + " of " +
           std::to_string(count);
}

hui::View BuildArtworkPlaceholder(float w, float h) {
    return hui::HorizontalStack{hui::Image("NewUI_image_icon.svg").size(24, 24).accessibilityIntent(hui::intentDefault)}
        .alignment(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::centred)
        .size(w, h);
}

// Placeholder and image are both built, with opposite visibility conditions on the same path, so a
// change of the state swaps them without building the view again.
hui::View BuildLowerThirdArtworkBoundToState(std::shared_ptr<hui::State<std::string>> state, float w, float h) {
    // The lambda holds its own shared_ptr, which keeps the state alive as long as the view's
    // bindings do. A null state reads as an empty path and so leaves the placeholder showing.
    auto path = [state] { return state ? state->Get() : std::string(); };
    return hui::LayeredStack{BuildArtworkPlaceholder(w, h).visible(hui::calc([path] { return path().empty(); })),
                             hui::Image(hui::calc(path))
                                 .contentMode(hui::Image::aspectFit)
                                 .size(w, h)
                                 .maxWidth(w)
                                 .visible(hui::calc([path] { return !path().empty(); }))
                                 .accessibilityIntent(hui::intentDefault)}
        .size(w, h);
}

// Unlike the artwork in the row, this card is fixed when built: the selection, name and picture
// come from the arguments. The data must already carry its 1-based position, which is used in the
// accessibility text.
hui::View BuildLowerThirdPopupCard(const LowerThirdTemplateData& data, const std::string& currentIdentifier,
                                   const std::string& key, const std::string& accessibilityPrefix, int count,
                                   std::function<void()> close) {
    const bool current = data.identifier == currentIdentifier;
    // A template without a name is announced by its identifier, which the parser guarantees not to
    // be empty for templates in the list.
    const std::string name = data.name.empty() ? data.identifier : data.name;
    const std::string accessibleName = accessibilityPrefix.empty() ? name : accessibilityPrefix + ", " + name;
    hui::View artwork = data.thumbnailPath.empty()
                            ? BuildArtworkPlaceholder(152, 72)
                            : hui::View(hui::Image(data.thumbnailPath)
                                            .contentMode(hui::Image::aspectFit)
                                            .size(152, 72)
                                            .accessibilityIntent(hui::intentDefault));
    hui::HorizontalStack inner{artwork};
    inner.alignment(Layout::Alignment::centred).justifyContent(Layout::JustifyContent::centred);
    // The current card has a smaller filled area so that the frame fits around it: 168 + 2 * 2 =
    // 172 wide for the frame's 2-wide border, and another 2 on each side up to the card's 176. The
    // heights go 88, 92, 96 in the same way.
    if (current) {
        inner.size(168, 88).background(hui::fillSubtlerNeutral).borderRadius(8);
    } else {
        inner.size(176, 96);
    }
    // The click handler copies everything it needs, since data and the other references may be
    // gone by the time it runs. It calls close first, if one was given, and then commits "replace"
    // only when the identifier differs from the current one.
    hui::View card = hui::Pressable(hui::LayeredStack{inner}.size(176, 96))
                         .stateBackgrounds(kCardBackgrounds)
                         .size(176, 96)
                         .borderRadius(12)
                         .onClick([close, identifier = data.identifier, currentIdentifier, key] {
                             if (close) close();
                             if (identifier != currentIdentifier)
                                 CLowerThirdSettingsMgr::CommitValue(key, MakeSelectorAction("replace", identifier));
                         })
                         .accessibilityFocusable(true)
                         .accessibilityName(accessibleName)
                         .accessibilityDescription(BuildRadioAccessibilityText(current, data.position, count))
                         .accessibilityCustomRole(hui::customRoleAction)
                         .testId("lowerThird.popup.card." + data.identifier);
    if (current) return hui::LayeredStack{card, SelectionFrame(172, 92, hui::fillGlobalPrimary, 10, true)}.size(176, 96);
    return hui::LayeredStack{card}.size(176, 96);
}

// Each row is 96 high with 8 between rows: 2 rows give 96 * 2 + 8 = 200, 3 give 304, and 4 would
// give 408 but are held at 320.
float PopupGridHeight(std::size_t rows) {
    // Without this case the formula would give -8 for an empty list, as it counts one gap fewer
    // than rows.
    if (rows == 0) return 0;
    const double r = static_cast<double>(rows);
    return static_cast<float>(std::min(96 * r + 8 * (r - 1), 320.0));
}

hui::View BuildLowerThirdPopup(const std::optional<ClientItem>& item, const LowerThirdSelectorData& data,
                               std::function<void()> close) {
    const std::string key = item ? item->key : std::string();
    const std::string subtitle = item ? item->dialogSubtitle : std::string();
    const int count = static_cast<int>(data.templates.size());
    std::vector<LowerThirdTemplateRow> rows;
    // Templates are paired in list order, left then right. Five templates make three rows: (1, 2),
    // (3, 4) and 5 alone, with hasRight left false.
    for (std::size_t k = 0; 2 * k < data.templates.size(); ++k) {
        LowerThirdTemplateRow row;
        row.left = data.templates[2 * k];
        // Positions run on across the rows and start at 1: in row k = 1 the left card is 3 and the
        // right card is 4.
        row.left.position = static_cast<int>(2 * k + 1);
        if (2 * k + 1 < data.templates.size()) {
            row.right = data.templates[2 * k + 1];
            row.right.position = static_cast<int>(2 * k + 2);
            row.hasRight = true;
        }
        rows.push_back(std::move(row));
    }
    // The height has to be taken before rows is moved into the model below; afterwards its size
    // could no longer be relied on.
    const float grid = PopupGridHeight(rows.size());
    const std::string currentId = data.current.identifier;
    hui::TypedListModel<LowerThirdTemplateRow> model{std::move(rows)};
    // The capture is by copy, because the row builder can run after this function has returned and
    // its locals are gone.
    auto cards = hui::Loop(model, [=](const LowerThirdTemplateRow& row) {
        // An odd last row gets a blank of a card's size, so that its left card keeps its column.
        hui::View right = row.hasRight ? BuildLowerThirdPopupCard(row.right, currentId, key, subtitle, count, close)
                                       : hui::View(hui::VerticalStack{}.size(176, 96));
        return hui::HorizontalStack{BuildLowerThirdPopupCard(row.left, currentId, key, subtitle, count, close), right}
            .spacing(8)
            .percentWidth(1);
    });
    return hui::VerticalStack{
        hui::Text(item ? item->dialogTitle : std::string()).typography(hui::Text::cardTitle).color(hui::textStrongerNeutral),
        hui::Text(subtitle).typography(hui::Text::itemTitle).color(hui::textNeutral),
        hui::ScrollView(hui::VerticalStack{cards}.spacing(8)).direction(hui::ScrollView::listScroll).height(grid).testId("lowerThird.popup.grid")}
        .spacing(8)
        .padding(20, 12, 8, 20)
        .width(400)
        .background(hui::bgDefault)
        .border(hui::borderSubtleNeutral)
        .borderWidth(1)
        .darkMode(true);
}

// With no current template the row is the none card alone, without a thumbnail state or swap
// button. Otherwise the two cards act as a radio pair. Missing labels fall back to "None" and
// "Replace".
hui::View BuildLowerThirdSelectorRow(const ClientItem& item) {
    const LowerThirdSelectorData data = ParseLowerThirdSelectorData(item.value);
    HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] row build: current='"
                               << logging::EscapeForLog(data.current.identifier) << "' templates="
                               << data.templates.size() << " swapButton=" << (data.current.identifier.empty() ? 0 : 1)
                               << " ";
    const std::string key = item.key;
    const std::string noneText = item.noneLabel.empty() ? std::string("None") : item.noneLabel;
    const std::string replaceText = item.replaceLabel.empty() ? std::string("Replace") : item.replaceLabel;
    // The two conditions are exact opposites read from the same flag, so one card's frame is
    // visible at a time and the selection moves between the cards without a new row being built.
    auto shown = [] { return SelectorShown(); };
    auto hidden = [] { return !SelectorShown(); };

    hui::View noneCard =
        hui::LayeredStack{
            hui::Pressable(hui::HorizontalStack{hui::Text(noneText)
                                                    .typography(hui::Text::itemTitle)
                                                    .color(hui::textStrongerNeutral)}
                               .alignment(Layout::Alignment::centred)
                               .justifyContent(Layout::JustifyContent::centred)
                               .size(120, 72))
                .stateBackgrounds(kCardBackgrounds)
                .size(120, 72)
                .borderRadius(12)
                .onClick([key] { OnNoneCard(key); })
                .accessibilityFocusable(true)
                .accessibilityName(noneText)
                .accessibilityDescription(hui::calc([hidden] { return BuildRadioAccessibilityText(hidden(), 1, 2); }))
                .accessibilityCustomRole(hui::customRoleAction)
                .testId("lowerThird.selector.none"),
            SelectionFrame(120, 72, hui::fillPrimary, 12, hui::calc(hidden))}
            .size(120, 72);
    if (data.current.identifier.empty())
        return hui::HorizontalStack{noneCard, hui::Spacer()}.spacing(16).percentWidth(1);

    // The card's artwork and the manager share this state, so setting a new path through the
    // manager's pointer changes the picture in place.
    auto thumbnail = std::make_shared<hui::State<std::string>>(data.current.thumbnailPath);
    CLowerThirdSettingsMgr* mgr = CLowerThirdSettingsMgr::Instance();
    if (mgr) {
        // The pointer and its mounted flag are set together under the manager's mutex, so another
        // thread that takes the lock cannot see one without the other. The block ends the lock
        // before the rest of the row is built.
        std::lock_guard<std::mutex> lock(mgr->mutex);
        mgr->currentThumbnailState = thumbnail;
        mgr->thumbnailStateMounted = true;
    }
    const std::string displayName = data.current.name.empty() ? data.current.identifier : data.current.name;
    // The name is looked up in this order: the live name, the live identifier, then the name
    // captured at build time when there is no manager or the host state has no current template.
    auto accessibleName = hui::calc([displayName] {
        CLowerThirdSettingsMgr* m = CLowerThirdSettingsMgr::Instance();
        if (!m) return displayName;
        (void)m->dependencyRevision.Get();  // the host's later state renames the card
        const LowerThirdSelectorData live = ParseLowerThirdSelectorData(m->GetSelectorHostState());
        if (live.current.identifier.empty()) return displayName;
        return live.current.name.empty() ? live.current.identifier : live.current.name;
    });
    // The button sits in the card's layered stack beside the pressable, not inside it, and is
    // visible only while the lower third is shown. Its click opens the selector for this item's
    // key and commits nothing itself.
    hui::IconButton swap("icon_studio_swap_lowerthird.svg");
    swap.style(hui::IconButton::selectorIcon)
        .buttonSize(hui::IconButton::compactIconSize)
        .onClick([key] {
            HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] swap clicked ";
            if (CLowerThirdSettingsMgr* m = CLowerThirdSettingsMgr::Instance()) m->ShowSelector(key);
        })
        .visible(hui::calc(shown))
        .offset(40, -16)
        .tooltip(replaceText)
        .accessibilityName(replaceText)
        .accessibilityCustomRole(hui::customRolePicker)
        .testId("lowerThird.selector.swap");
    if (mgr) swap.idObserver(mgr->anchorId);
    hui::View currentCard =
        hui::LayeredStack{
            hui::Pressable(
                hui::HorizontalStack{BuildLowerThirdArtworkBoundToState(thumbnail, 76, 44)}.alignment(Layout::Alignment::centred).justifyContent(Layout::JustifyContent::centred).size(
                    120, 72))
                .size(120, 72)
                .onClick([key, id = data.current.identifier] { OnCurrentCard(key, id); })
                .accessibilityFocusable(true)
                .accessibilityName(accessibleName)
                .accessibilityDescription(hui::calc([shown] { return BuildRadioAccessibilityText(shown(), 2, 2); }))
                .accessibilityCustomRole(hui::customRoleAction)
                .testId("lowerThird.selector.current"),
            SelectionFrame(120, 72, hui::fillPrimary, 12, hui::calc(shown)), swap}
            .size(120, 72)
            .background(hui::fillSubtlerNeutral)
            .borderRadius(12);
    return hui::HorizontalStack{noneCard, currentCard, hui::Spacer()}.spacing(16).alignment(Layout::Alignment::centred).percentWidth(1);
}

}  // namespace lower_third_settings
