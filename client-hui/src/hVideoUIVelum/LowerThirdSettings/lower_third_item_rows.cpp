/*
 * Turns a published lower-third item into a row of controls and decides whether that row is shown.
 * BuildItemRow picks the builder by type. Toggle, radio, select and slider rows bind a control to
 * a shared state whose update function commits the change, and HoldWithRow ties that state to the
 * row. Text and number fields commit from their onChange, and the retry row from its button.
 * IsItemVisible works on the manager's schema and values instead, under the manager's mutex.
 */
#include "hVideoUIVelum/LowerThirdSettings/lower_third_item_rows.h"

#include <cmath>
#include <limits>
#include <list>
#include <unordered_set>
#include <utility>
#include <vector>

#include <hUI/tokens.h>

#include "hUIModule/hUIModule/hui_number_text.h"
#include "hVideoUIVelum/LowerThirdSettings/lower_third_selector_row.h"
#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h"

namespace lower_third_settings {

namespace {

constexpr float kFieldHeight = 32;

// Never fired: its handler holds a row's states for as long as the row is mounted.
constexpr hui::EventKey kHoldRowStates{"rowStates"};

// Styles the control in place through the reference, so a caller that has a named field can ignore
// the result.
template <class V>
V& FieldLook(V& v) {
    v.background(hui::fillSubtlerNeutral).border(hui::borderSubtleNeutral).borderWidth(1).borderRadius(8).height(
        kFieldHeight);
    return v;
}

// Gives the index of the first option whose value equals the item's, so of duplicates the first
// wins: values a, b, b with item value b give 1. The fallback is the caller's choice: the radio
// group passes 0, the drop-down -1.
int FirstOptionMatching(const ClientItem& item, int otherwise) {
    for (std::size_t i = 0; i < item.options.size(); ++i)
        if (item.options[i].value == item.value) return static_cast<int>(i);
    return otherwise;
}

// Commits the option at an index from 0 to count - 1; other indexes do nothing.
std::shared_ptr<hui::State<int>> SelectedIndexState(const ClientItem& item, int initial) {
    auto selected = std::make_shared<hui::State<int>>(initial);
    // key and options are copied into the function because it runs on a later user choice, when
    // the item it was built from may be gone.
    selected->SetUpdate([key = item.key, options = item.options](const int& index) {
        if (index < 0 || index >= static_cast<int>(options.size())) return;
        CLowerThirdSettingsMgr::CommitValue(key, options[static_cast<std::size_t>(index)].value);
    });
    return selected;
}

hui::View EmptyRow() { return hui::VerticalStack{hui::Text(std::string())}; }

hui::View BuildToggleRow(const ClientItem& item) {
    // A value that is missing or not a boolean shows as off; asBool is reached only after the type
    // check.
    auto on = std::make_shared<hui::State<bool>>(item.value.isBool() && item.value.asBool());
    on->SetUpdate([key = item.key](const bool& v) { CLowerThirdSettingsMgr::CommitValue(key, Json::Value(v)); });
    return HoldWithRow(hui::HorizontalStack{hui::Toggle(*on).accessibilityName(item.label),
                                            BuildRowLabel(item.label, hui::intentDefault), hui::Spacer()}
                           .alignment(Layout::Alignment::centred)
                           .spacing(6)
                           .percentWidth(1),
                       on);
}

// A value that is not a string starts the field empty. Clearing the field commits an empty string,
// whereas the number row commits null.
hui::View BuildInputRow(const ClientItem& item) {
    hui::State<std::string> text(item.value.isString() ? item.value.asString() : std::string());
    hui::InputField field(text);
    field.placeholder(item.placeholder)
        .disableEnter(true)
        .autoHeight(false)
        .width(373)
        .accessibilityName(item.label)
        .onChange([key = item.key](const std::string& t) { CLowerThirdSettingsMgr::CommitValue(key, Json::Value(t)); });
    FieldLook(field);
    return hui::VerticalStack{BuildRowLabel(item.label, hui::intentDefault),
                              hui::HorizontalStack{field, hui::Spacer()}.alignment(Layout::Alignment::centred).percentWidth(1)}
        .spacing(6)
        .percentWidth(1);
}

hui::View BuildRadioGroupRow(const ClientItem& item) {
    // Tested before the count below, which would otherwise send an item without options to the
    // drop-down.
    if (item.options.empty()) return EmptyRow();
    const std::size_t n = item.options.size();
    if (n != 2 && n != 3) return BuildSelectRow(item);
    // When no option matches, the first button appears selected, but nothing is committed until
    // the user picks one.
    auto selected = SelectedIndexState(item, FirstOptionMatching(item, 0));
    hui::VerticalStack buttons;
    buttons.spacing(12);
    for (std::size_t i = 0; i < n; ++i)
        buttons.add(hui::RadioButton(item.options[i].label, static_cast<int>(i)).accessibilityIntent(hui::intentText));
    return HoldWithRow(hui::VerticalStack{BuildRowLabel(item.label, hui::intentText), hui::RadioButtonGroup(*selected, {buttons})}
                           .spacing(12)
                           .percentWidth(1),
                       selected);
}

std::string IntegerText(double d) { return std::to_string(TruncToInt64(d)); }

// Missing limits default to 0 and 100 and a missing step to 1. The starting value is clamped, so
// 130 starts at 100, and a value that is not numeric starts at the low end.
hui::View BuildSliderRow(const ClientItem& item) {
    const double lo = item.hasMin ? item.min : 0, hi = item.hasMax ? item.max : 100,
                 step = item.hasStep ? item.step : 1;
    double v = item.value.isNumeric() ? item.value.asDouble() : lo;
    v = std::min(hi, std::max(lo, v));
    // A step without a fraction, such as 1 or 5, makes the row commit integers; a step of 0.5
    // makes it commit doubles.
    const bool whole = std::trunc(step) == step;
    auto position = std::make_shared<hui::State<float>>(static_cast<float>(v));
    hui::State<std::string> valueText(IntegerText(v));
    // The function keeps its own copy of the valueText state and is mutable so that it can call
    // Set on it, which updates the number beside the label as the slider moves.
    position->SetUpdate([key = item.key, valueText, whole](const float& p) mutable {
        if (whole) {
            valueText.Set(IntegerText(p));
            // The slider reports a float, so it is truncated and stored as a JSON integer: 7.0 is
            // committed as 7.
            CLowerThirdSettingsMgr::CommitValue(key, Json::Value(static_cast<Json::Int64>(TruncToInt64(p))));
        } else {
            valueText.Set(std::to_string(p));
            CLowerThirdSettingsMgr::CommitValue(key, Json::Value(static_cast<double>(p)));
        }
    });
    return HoldWithRow(
        hui::VerticalStack{hui::HorizontalStack{BuildRowLabel(item.label, hui::intentText), hui::Spacer(),
                                                hui::Text(valueText).color(hui::textNeutral).wrapMode(hui::Text::noWrap)}
                               .alignment(Layout::Alignment::centred)
                               .spacing(12)
                               .percentWidth(1),
                           hui::Slider(*position)
                               .range(static_cast<float>(lo), static_cast<float>(hi))
                               .step(static_cast<float>(step))
                               .showToolTip(true)
                               .accessibilityName(item.label)}
            .spacing(12)
            .percentWidth(1),
        position);
}

// Signed integers are tried first; the unsigned case then catches values above the signed maximum,
// which asInt64 could not return. A value that is not numeric gives an empty field.
std::string NumberText(const Json::Value& value) {
    if (!value.isNumeric()) return {};
    if (value.isInt64()) return std::to_string(value.asInt64());
    if (value.isUInt64()) return std::to_string(value.asUInt64());
    const double d = value.asDouble();
    // Whole doubles are written without decimals, while 2.5 becomes 2.500000. The limit lies just
    // under 2 to the power 63, about 9.22e18, so IntegerText never has to saturate here.
    if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.2e18) return IntegerText(d);
    return std::to_string(d);
}

hui::View BuildNumberRow(const ClientItem& item) {
    // Without a step the field accepts fractions, unlike the slider row, where a missing step
    // counts as 1 and so as whole.
    const bool whole = item.hasStep && std::trunc(item.step) == item.step;
    hui::State<std::string> text(NumberText(item.value));
    return hui::VerticalStack{
        BuildRowLabel(item.label, hui::intentText),
        hui::InputField(text)
            .style(hui::InputField::styleNumber)
            .placeholder(item.placeholder)
            .percentWidth(1)
            .accessibilityName(item.label)
            .onChange([key = item.key, whole](const std::string& t) {
                // An emptied field commits a null value. Text that does not parse commits nothing,
                // so the stored value stays.
                if (t.empty()) return CLowerThirdSettingsMgr::CommitValue(key, Json::Value());
                if (whole) {
                    if (auto n = ParseLeadingInt64(t)) CLowerThirdSettingsMgr::CommitValue(key, Json::Value(Json::Int64(*n)));
                } else if (auto d = ParseLeadingDouble(t)) {
                    CLowerThirdSettingsMgr::CommitValue(key, Json::Value(*d));
                }
            })}
        .spacing(12)
        .percentWidth(1);
}

// Has no value to edit: a click commits true under the item's key, and that commit is the retry
// request. An item without an action label gets the button text Retry.
hui::View BuildErrorWithRetryRow(const ClientItem& item) {
    const std::string button = item.actionLabel.empty() ? std::string("Retry") : item.actionLabel;
    return hui::HorizontalStack{
        hui::HorizontalStack{
            hui::Image("Error_AlertCircle.svg").contentMode(hui::Image::aspectFit).size(16, 16).accessibilityIntent(hui::intentDefault),
            hui::Text(item.label).typography(hui::Text::itemTitle).color(hui::textStrongerNeutral), hui::Spacer(),
            hui::BasicButton(button).style(hui::BasicButton::tertiary).accessibilityName(button).onClick(
                [key = item.key] { CLowerThirdSettingsMgr::CommitValue(key, Json::Value(true)); })}
            .alignment(Layout::Alignment::centred)
            .spacing(12)
            .padding(16)
            .background(hui::fillSubtlerError)
            .border(hui::borderSubtleError)
            .borderWidth(1)
            .borderRadius(16)
            .maxWidth(hui::kUnbounded)
            .layoutPriority(1),
        hui::Spacer().width(100)}
        .percentWidth(1);
}

}  // namespace

long long TruncToInt64(double d) {
    if (std::isnan(d)) return 0;
    // The literal is not representable as a double and rounds up to 2 to the power 63, the first
    // value that no longer fits, so >= is the right test. Casting a double outside the range is
    // undefined, which is why NaN and both ends are handled before the cast. In range, -2.9 gives
    // -2.
    if (d >= 9223372036854775807.0) return std::numeric_limits<long long>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<long long>::min();
    return static_cast<long long>(d);
}

// A shared_ptr<void> accepts a state of any type and still destroys it as its real type, so one
// function serves the bool, int and float states.
hui::View HoldWithRow(hui::View row, std::shared_ptr<void> held) {
    return row.on(kHoldRowStates, [held = std::move(held)](const hui::any&) {});
}

hui::Text BuildRowLabel(const std::string& text, hui::AccessibilityIntent accessibilityIntent) {
    return hui::Text(text)
        .typography(hui::Text::itemTitle)
        .color(hui::textStrongerNeutral)
        .wrapMode(hui::Text::noWrap)
        .accessibilityIntent(accessibilityIntent);
}

hui::View BuildSelectRow(const ClientItem& item) {
    std::list<std::string> labels;
    for (const ItemOption& o : item.options) labels.push_back(o.label);
    // With no matching option the index is -1 rather than 0, so the row doesn't present an option
    // that the item does not hold.
    auto selected = SelectedIndexState(item, FirstOptionMatching(item, -1));
    return HoldWithRow(
        hui::VerticalStack{BuildRowLabel(item.label, hui::intentText), hui::Dropdown(std::string())
                                                             .option(labels)
                                                             .select(*selected)
                                                             .percentWidth(1)
                                                             .accessibilityName(item.label)}
            .spacing(12)
            .percentWidth(1),
        selected);
}

hui::View BuildItemRow(const ClientItem& item) {
    hui::View row;
    switch (item.type) {
        case kToggle: row = BuildToggleRow(item); break;
        case kInput: row = BuildInputRow(item); break;
        case kRadioGroup: row = BuildRadioGroupRow(item); break;
        case kSliderWithStepper: row = BuildSliderRow(item); break;
        case kNumber: row = BuildNumberRow(item); break;
        case kSelect: row = BuildSelectRow(item); break;
        case kSectionTitle:
            row = hui::Text(item.label)
                      .typography(hui::Text::itemTitle)
                      .color(hui::textStrongerNeutral)
                      .percentWidth(1)
                      .accessibilityIntent(hui::intentText);
            break;
        case kErrorWithRetry: row = BuildErrorWithRetryRow(item); break;
        case kLowerThirdSelector: row = BuildLowerThirdSelectorRow(item); break;
        // Returns directly, so an unknown type gets no test id; the other rows carry the item's
        // key as theirs.
        default: return EmptyRow();
    }
    return row.testId(item.key);
}

// Returns a copy, so the caller's item stays valid after the manager publishes a new list.
std::optional<ClientItem> FindPublishedItem(const std::string& key) {
    CLowerThirdSettingsMgr* mgr = CLowerThirdSettingsMgr::Instance();
    if (!mgr) return std::nullopt;
    for (const ClientItem& item : mgr->items.Get())
        if (item.key == key) return item;
    return std::nullopt;
}

bool IsItemVisible(const std::string& key) {
    CLowerThirdSettingsMgr* mgr = CLowerThirdSettingsMgr::Instance();
    if (!mgr) return true;
    (void)mgr->dependencyRevision.Get();  // re-evaluated whenever the revision rises
    // Held for the whole walk, because itemDef and up point into the schema and the rules read
    // values and hostState.
    std::lock_guard<std::mutex> lock(mgr->mutex);
    const ItemSpec* itemDef = mgr->schema.FindSpec(key);
    // A key that the schema does not know has no rule that could hide it.
    if (!itemDef) return true;
    if (!IsShowWhenSatisfied(*itemDef, mgr->values, mgr->hostState)) return false;
    std::string next = itemDef->showWhenKey;
    std::unordered_set<std::string> visited;
    // Walks up through the keys the rules refer to, so a row is hidden when any row above it is.
    // visited stops a cycle: if A depends on B and B on A, a walk from A checks B, then A again,
    // then fails to insert B and ends as shown.
    while (!next.empty() && visited.insert(next).second) {
        const ItemSpec* up = mgr->schema.FindSpec(next);
        // The chain ends at a key without a spec, and the rules passed so far decide.
        if (!up) return true;
        if (!IsShowWhenSatisfied(*up, mgr->values, mgr->hostState)) return false;
        next = up->showWhenKey;
    }
    return true;
}

}  // namespace lower_third_settings
