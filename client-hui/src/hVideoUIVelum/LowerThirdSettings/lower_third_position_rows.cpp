/*
 * Builds two rows that each join a pair of items: the X and Y position, and always show with the
 * auto-hide delay. Position fields give the manager their text and maximum states, so that it can
 * change them without a rebuild, and commit what the user types as integers. The auto-hide row
 * works on one process-wide set of states that outlives a build, so each build first brings that
 * set in line with the items, without committing the choice. ResetAutoHideStates drops the set.
 */
#include "hVideoUIVelum/LowerThirdSettings/lower_third_position_rows.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/hUIModule/hui_number_text.h"
#include "hVideoUIVelum/LowerThirdSettings/lower_third_item_rows.h"
#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h"

namespace lower_third_settings {

namespace {

// False: the group's radio buttons belong together though they are not
// siblings (the second sits in a row with its slider and field).
constexpr hui::Prop<bool> kSiblingGrouping{"siblingGrouping"};

// Goes through TruncToInt64 first, since casting a large double straight to int is undefined, and
// then clamps: 3e9 becomes 2147483647 and NaN becomes 0.
int ToIntBound(double d) {
    const long long v = TruncToInt64(d);
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

template <class V>
V& FieldLook(V& v) {
    v.background(hui::fillSubtlerNeutral).border(hui::borderSubtleNeutral).borderWidth(1).borderRadius(8).height(32);
    return v;
}

// The auto-hide row's states: one set for the process, shared by every build.
struct AutoHideStates {
    // 0 stands for always show, 1 for auto-hide; these are also the numbers of the two radio
    // buttons.
    hui::State<int> choice{0};
    hui::State<float> delay{1.f};
    hui::State<std::string> delayText;
    // Lives in the set itself, so a fresh set gets its update function installed again.
    bool updateInstalled = false;
    // True while a build writes choice from the item, so that the update function can tell this
    // from a user's click.
    bool suppress = false;
};

// Returns the slot by reference so that a reset and the next build work on the same pointer. It is
// null until the first build and after a reset.
std::unique_ptr<AutoHideStates>& AutoHide() {
    static std::unique_ptr<AutoHideStates> states;
    return states;
}

std::string IntText(double d) { return std::to_string(TruncToInt64(d)); }

}  // namespace

void ResetAutoHideStates() { AutoHide().reset(); }

hui::View BuildPositionField(const ClientItem& item, const std::string& letter, const std::string& groupLabel) {
    const int lower = item.hasMin ? ToIntBound(item.min) : 0;
    // Without a maximum the Y field stops at 1080 and any other key at 1920.
    const int upper = item.hasMax ? ToIntBound(item.max) : (item.key == kPosYKey ? 1080 : 1920);
    hui::Text letterText(letter);
    letterText.typography(hui::Text::itemTitle).color(hui::textStrongerNeutral).width(16).accessibilityIntent(hui::intentDefault);
    // An item without a number shows only its letter, in the same height and width as a full
    // field, and registers nothing with the manager.
    if (!item.value.isNumeric())
        return hui::HorizontalStack{letterText}.alignment(Layout::Alignment::centred).spacing(6).height(32).width(120);

    // Integers are printed directly, which avoids a trip through double that could lose digits; a
    // fraction is cut off, so 12.7 shows as 12.
    const std::string text = item.value.isInt64() ? std::to_string(item.value.asInt64()) : IntText(item.value.asDouble());
    auto textState = std::make_shared<hui::State<std::string>>(text);
    auto boundState = std::make_shared<hui::State<int>>(upper);
    if (CLowerThirdSettingsMgr* mgr = CLowerThirdSettingsMgr::Instance()) {
        mgr->RegisterPositionText(item.key, textState);
        if (!item.key.empty()) {
            std::lock_guard<std::mutex> lock(mgr->mutex);
            // Written under the manager's mutex. A rebuilt field replaces the entry for its key,
            // so the manager reaches the newest field.
            mgr->positionMaxStates[item.key] = boundState;
        }
    }
    hui::InputField field(*textState);
    field.style(hui::InputField::styleNumber)
        .upArrow(true)
        .numberRange(lower, *boundState)
        .width(98)
        .minWidth(98)
        .accessibilityName(groupLabel + " " + letter)
        .testId("lowerThird.position." + letter)
        // The field's row holds its states; the manager only follows them.
        .onChange([key = item.key, textState, boundState](const std::string& typed) {
            CLowerThirdSettingsMgr* mgr = CLowerThirdSettingsMgr::Instance();
            // While the manager is publishing, a text change is its own and must not be committed
            // back. Empty text is a user in the middle of retyping, so the stored number is kept.
            if ((mgr && mgr->publishing) || typed.empty()) return;
            if (auto n = ParseLeadingInt(typed)) CLowerThirdSettingsMgr::CommitValue(key, Json::Value(Json::Int64(*n)));
        });
    FieldLook(field);
    return hui::HorizontalStack{letterText, field}.alignment(Layout::Alignment::centred).spacing(6).width(120);
}

// Takes the X item and looks up Y among the published items; without one, the row holds only the X
// field. Both fields use the label of X, followed by their letter, as accessibility name.
hui::View BuildPositionRow(const ClientItem& x) {
    const std::optional<ClientItem> y = FindPublishedItem(kPosYKey);
    hui::VerticalStack header{BuildRowLabel(x.label, hui::intentText),
                              hui::Text(x.description)
                                  .typography(hui::Text::itemTitle)
                                  .color(hui::textNeutral)
                                  .percentWidth(1)
                                  .visible(!x.description.empty())
                                  .accessibilityIntent(hui::intentText)};
    header.spacing(4).percentWidth(1);
    hui::View fields = BuildPositionField(x, "X", x.label);
    if (y)
        fields = hui::HorizontalStack{fields, BuildPositionField(*y, "Y", x.label)}.alignment(Layout::Alignment::centred).spacing(16).percentWidth(1);
    return hui::VerticalStack{header, fields}.spacing(6).percentWidth(1).testId(x.key);
}

hui::View BuildAlwaysShowAutoHideRow(const ClientItem& a) {
    const std::optional<ClientItem> d = FindPublishedItem("autoHideDelay");
    std::string first = a.label, second = d ? d->label : std::string();
    // Each radio label comes from its own item first and falls back to the matching option of the
    // always-show item.
    if (first.empty() && !a.options.empty()) first = a.options[0].label;
    if (second.empty() && a.options.size() >= 2) second = a.options[1].label;
    // Only an explicit false selects auto-hide; a missing value or one that is not a boolean
    // counts as always show.
    const int selected = a.value.isBool() && !a.value.asBool() ? 1 : 0;

    std::unique_ptr<AutoHideStates>& slot = AutoHide();
    if (!slot) {
        slot = std::make_unique<AutoHideStates>();
        // The first build sets the choice before an update function exists, so nothing is
        // committed.
        slot->choice.SetWithoutNotify(selected);
    }
    AutoHideStates& s = *slot;
    if (!s.updateInstalled) {
        s.updateInstalled = true;
        // Commits through the live manager, whichever made the row first.
        s.choice.SetUpdate([&s](const int& index) {
            if (s.suppress || (index != 0 && index != 1)) return;
            CLowerThirdSettingsMgr::CommitValue("alwaysShow", Json::Value(index == 0));
        });
    }
    // The set may still hold the choice of an earlier build. Set is used so that bound controls
    // follow, with suppress around it to keep the update function from committing; this relies on
    // Set running that function before it returns.
    if (s.choice.Get() != selected) {
        s.suppress = true;
        s.choice.Set(selected);
        s.suppress = false;
    }
    hui::State<int> choice = s.choice;
    // Follows the choice, so the slider and the field can be used only while auto-hide is
    // selected.
    auto enabled = hui::calc([choice] { return choice.Get() == 1; });

    double lo = 1, hi = 60, step = 1, start = 1;
    if (d) {
        lo = d->hasMin ? d->min : 1;
        hi = d->hasMax ? d->max : 60;
        step = d->hasStep ? d->step : 1;
        start = d->value.isNumeric() ? d->value.asDouble() : lo;
    }
    // Keeps the start inside the limits: with 1 to 60, a stored 90 starts at 60. Without a delay
    // item the start is 1.
    start = std::min(hi, std::max(lo, start));
    const float startF = static_cast<float>(start);
    // Both states are written only when they differ, so a rebuild with the same delay notifies
    // nobody.
    if (s.delay.Get() != startF || std::isnan(s.delay.Get())) s.delay.Set(startF);
    if (s.delayText.Get() != IntText(start)) s.delayText.Set(IntText(start));

    hui::State<float> delay = s.delay;
    hui::State<std::string> delayText = s.delayText;
    auto slider = hui::Slider(delay)
                      .range(static_cast<float>(lo), static_cast<float>(hi))
                      .step(static_cast<float>(step))
                      .showToolTip(true)
                      .width(130)
                      .accessibilityName(second)
                      .enabled(enabled)
                      .onChange([delayText](float f) mutable {
                          CLowerThirdSettingsMgr::CommitValue("autoHideDelay", Json::Value(Json::Int64(TruncToInt64(f))));
                          const std::string t = IntText(f);
                          // Copies the slider's value into the field. Movement inside one second
                          // leaves the text alone, as 7.2 and 7.8 both give 7. If the field's own
                          // write to delay is reported here, the text usually matches already and
                          // the exchange ends.
                          if (delayText.Get() != t) delayText.Set(t);
                      });
    hui::InputField field(delayText);
    field.style(hui::InputField::styleNumber)
        .upArrow(true)
        .unitSuffix("s")
        .numberRange(ToIntBound(lo), ToIntBound(hi))
        .width(80)
        .minWidth(80)
        .accessibilityName(second)
        .enabled(enabled)
        .onChange([delay](const std::string& typed) mutable {
            // Empty or unreadable text changes nothing, so the delay survives while the user
            // retypes it.
            if (typed.empty()) return;
            const std::optional<int> n = ParseLeadingInt(typed);
            if (!n) return;
            // Moves the slider to the typed number before the commit. Typing 12 sets the slider to
            // 12, commits 12 and announces 12 seconds.
            delay.Set(static_cast<float>(*n));
            CLowerThirdSettingsMgr::CommitValue("autoHideDelay", Json::Value(Json::Int64(*n)));
            hui::Environment::Instance().NotifyAccessibilityMessage(std::to_string(*n) + " seconds");
        });
    FieldLook(field);
    return hui::RadioButtonGroup(
               choice, {hui::VerticalStack{hui::RadioButton(first, 0).accessibilityIntent(hui::intentText),
                                           hui::HorizontalStack{hui::RadioButton(second, 1).accessibilityIntent(hui::intentText),
                                                                slider, field, hui::Spacer()}
                                               .alignment(Layout::Alignment::centred)
                                               .spacing(12)
                                               .percentWidth(1)}
                            .spacing(12)
                            .percentWidth(1)})
        .prop(kSiblingGrouping, false)
        .testId(a.key);
}

}  // namespace lower_third_settings
