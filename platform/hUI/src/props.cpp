/*
 * Maps a printed property name to one key object with a stable address. A look-up first searches a
 * fixed table of toolkit keys, sorted by name and built on first use. A name that is not there
 * goes to a second, growing table under a mutex, which creates a plain key the first time the name
 * is asked for. Later requests for that name get the same object, so two look-ups can be compared
 * by address.
 */
#include <hUI/props.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>
#include <string>

namespace hui::detail {

namespace {

// The toolkit's keys, for views and look-ups that still name a property by
// its printed name. Keys of controls' own types live with their controls and
// are found by the plain key of their name.
const std::vector<const PropKey*>& ToolkitKeys() {
    // The initializer runs once, even if several threads arrive together; after that the vector is
    // const and is read without a lock.
    static const std::vector<const PropKey*> keys = [] {
        using namespace props;
        std::vector<const PropKey*> all = {
            &kId, &kText, &kVisible, &kHidden, &kEnabled, &kTestId, &kPadding, &kMargin, &kWidth, &kHeight,
            &kPercentWidth, &kPercentHeight, &kMaxWidth, &kMaxHeight, &kMinWidth, &kMinHeight, &kFlexGrow,
            &kLayoutPriority, &kAlignItems, &kAlignSelf, &kJustifyContent, &kAlignment, &kSpacing, &kDirection,
            &kBackground, &kBorder, &kBorderWidth, &kBorderRadius, &kOpacity, &kTypography, &kColor, &kWrapMode,
            &kMaxLines, &kTextAlign, &kToggleSize, &kButtonSize, &kStyle, &kLinkType, &kDarkMode, &kForceEnabled,
            &kForceFocusable, &kLoopListItem, &kTelemetryModule, &kTelemetryId, &kFocused, &kIdObserver,
            &kAccessibilityName, &kAccessibilityDescription, &kAccessibilityHelp, &kAccessibilityGroupName,
            &kAccessibilityFocusable, &kAccessibilityIntent, &kAccessibilityCustomRole,
            &kAccessibilityChildrenPolicy, &kAccessibilityIgnoreSelfText, &kTooltip, &kPopoverAutoShow,
            &kPopoverShown, &kPopoverWindowTitle, &kPopoverTriggerMode, &kPopoverCanFocus, &kPopoverDirection,
            &kPopoverArrow, &kOn, &kValue, &kMin, &kMax, &kStep, &kShowToolTip, &kOptions, &kSelectedIndex,
            &kSelected, &kGroupValue, &kColorMode, &kThemeMode, &kDropdownSize, &kEditable, &kPlaceholder,
            &kMaxLength, &kMultiLine, &kAutoHeight, &kHtml, &kGradientMode, &kSelectable, &kDestination,
            &kDestinationType, &kIcon, &kLoading, &kOffsetX, &kOffsetY, &kImage, &kAnimated, &kAvatarSize,
            &kBadgeStyle, &kFillImage, &kSelectedFrameRadius, &kSelectedFrameWidth, &kStateBackgrounds,
            &kTabTitle, &kTabVisible, &kCount, &kNotifierType, &kShowsName, &kMaxShown, &kIconColor,
            &kStrokeColor, &kLoadingSize, &kKeepIconColor, &kFixedSizeHorizontal, &kFixedSizeVertical,
            &kFixedWidth, &kFixedHeight, &kFullDisplay, &kStandaloneLink, &kTranslationText, &kFontSize,
            &kTranslationFontSize, &kCaptionColor, &kTranslationColor, &kBackgroundColor, &kFontName,
            &kStateBorders, &kPercentMaxWidth, &kBorderGradient, &kHexColor1, &kHexColor2, &kContentMode,
            &kLooping, &kPlaying, &kPath, &kVolume, &kReplay, &kDropdownStyle, &kLabel, &kEditText,
            &kShowCount, &kClearButton, &kTrailingHoverImage, &kDisableEnter, &kTextColor, &kReadOnly,
            &kNumberMin, &kNumberMax, &kUpArrow, &kUnitSuffix, &kScale, &kCellHeight, &kScrollOffset,
            &kRowCount, &kContentHeight, &kPickerType, &kFilters, &kPrompt, &kSizeLimit};
        // The binary search in ToolkitKey relies on this order, so keys may be listed above in any
        // order.
        std::sort(all.begin(), all.end(), [](const PropKey* a, const PropKey* b) { return a->Name() < b->Name(); });
        return all;
    }();
    return keys;
}

}  // namespace

const PropKey* ToolkitKey(std::string_view name) {
    const auto& keys = ToolkitKeys();
    auto it = std::lower_bound(keys.begin(), keys.end(), name,
                               [](const PropKey* k, std::string_view n) { return k->Name() < n; });
    // lower_bound gives the first key not less than the name, which may be a different key or the
    // end, so equality is checked before returning it; a miss gives null.
    return it != keys.end() && (*it)->Name() == name ? *it : nullptr;
}

// Never fails for an unknown name: it makes a key with the plain role. Toolkit names are settled
// before the lock is taken, so they never get a second key here.
const PropKey& KeyNamed(std::string_view name) {
    if (const PropKey* key = ToolkitKey(name)) return *key;
    static std::mutex mutex;
    // Owns the text of the created names, since the caller's view may not outlive the call. Set
    // nodes do not move when others are added.
    static std::set<std::string, std::less<>> names;
    // A deque, because appending leaves existing elements in place; the pointers in byName and the
    // references already returned stay valid.
    static std::deque<PropKey> keys;
    static std::vector<const PropKey*> byName;  // sorted by name
    std::lock_guard<std::mutex> lock(mutex);
    auto it = std::lower_bound(byName.begin(), byName.end(), name,
                               [](const PropKey* k, std::string_view n) { return k->Name() < n; });
    if (it != byName.end() && (*it)->Name() == name) return **it;
    const std::string& kept = *names.emplace(name).first;
    const PropKey* key = &keys.emplace_back(kept, PropRole::plain);
    // The position found above still holds: the lock is kept and byName has not changed since the
    // search. Inserting there keeps the order.
    byName.insert(it, key);
    return *key;
}

}  // namespace hui::detail
