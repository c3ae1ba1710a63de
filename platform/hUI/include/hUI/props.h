#pragma once
// Typed keys of view properties and events.
//
// Every property is declared once, here or beside the control that owns it:
// its value type, the name the tree printer shows and its role. Views set
// properties through keys (View::prop(key, value)), nodes read them through
// keys (Node::Get(key)), and mounting, behaviours and the printer take what a
// property is for from its key:
//   userValue  a control writes the user's change through it (Node::WriteUserValue)
//   layout     layout or a style code, printed only with PrintOptions::layout
//   style      a control's own look, printed likewise
//   identity   printed in the head of a node's line (id, text, shown and
//              enabled flags), never as name=value
// A custom control declares its own keys the same way:
//   static constexpr hui::Prop<int> kCount{"count", hui::PropRole::userValue};
// Keys of one name share their value's storage on a node; their roles agree.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Layout {
struct EdgeInsets;
}

namespace hui {

enum PopoverTriggerMode : int;

enum class PropRole : std::uint8_t {
    plain = 0,
    userValue = 1 << 0,
    layout = 1 << 1,
    style = 1 << 2,
    identity = 1 << 3,
};
constexpr PropRole operator|(PropRole a, PropRole b) {
    return PropRole(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

class PropKey {
public:
    constexpr PropKey(std::string_view name, PropRole role) : name_(name), role_(role) {}
    constexpr std::string_view Name() const { return name_; }
    constexpr PropRole Role() const { return role_; }
    constexpr bool Is(PropRole role) const {
        return (static_cast<std::uint8_t>(role_) & static_cast<std::uint8_t>(role)) != 0;
    }
    // Printed only with the layout option.
    constexpr bool IsLayoutOrStyle() const { return Is(PropRole::layout | PropRole::style); }
    constexpr bool SameName(const PropKey& other) const { return this == &other || name_ == other.name_; }

private:
    std::string_view name_;  // static storage: a literal or an interned name
    PropRole role_;
};

// A property holding a T.
template <class T>
class Prop : public PropKey {
public:
    using Type = T;
    constexpr explicit Prop(std::string_view name, PropRole role = PropRole::plain) : PropKey(name, role) {}
};

// An event a control fires; handlers are set with View::on(key, ...).
class EventKey {
public:
    constexpr explicit EventKey(std::string_view name) : name_(name) {}
    constexpr std::string_view Name() const { return name_; }

private:
    std::string_view name_;
};

namespace props {
using R = PropRole;

// Identity: printed in the head of a node's line.
inline constexpr Prop<std::string> kId{"id", R::identity};
inline constexpr Prop<std::string> kText{"text", R::identity | R::userValue};
inline constexpr Prop<bool> kVisible{"visible", R::identity};
inline constexpr Prop<bool> kHidden{"hidden", R::identity};
inline constexpr Prop<bool> kEnabled{"enabled", R::identity};
inline constexpr Prop<std::string> kTestId{"testId"};

// Layout.
inline constexpr Prop<Layout::EdgeInsets> kPadding{"padding", R::layout};
inline constexpr Prop<Layout::EdgeInsets> kMargin{"margin", R::layout};
inline constexpr Prop<float> kWidth{"width", R::layout};
inline constexpr Prop<float> kHeight{"height", R::layout};
inline constexpr Prop<float> kPercentWidth{"percentWidth", R::layout};
inline constexpr Prop<float> kPercentHeight{"percentHeight", R::layout};
inline constexpr Prop<float> kMaxWidth{"maxWidth", R::layout};
inline constexpr Prop<float> kMaxHeight{"maxHeight", R::layout};
inline constexpr Prop<float> kMinWidth{"minWidth", R::layout};
inline constexpr Prop<float> kMinHeight{"minHeight", R::layout};
inline constexpr Prop<float> kFlexGrow{"flexGrow", R::layout};
inline constexpr Prop<int> kLayoutPriority{"layoutPriority", R::layout};
inline constexpr Prop<int> kAlignItems{"alignItems", R::layout};
inline constexpr Prop<int> kAlignSelf{"alignSelf", R::layout};
inline constexpr Prop<int> kJustifyContent{"justifyContent", R::layout};
inline constexpr Prop<int> kAlignment{"alignment", R::layout};
inline constexpr Prop<float> kSpacing{"spacing", R::layout};
inline constexpr Prop<int> kDirection{"direction", R::layout};

// Look: tokens and codes of the design system.
inline constexpr Prop<std::string> kBackground{"background", R::layout};
inline constexpr Prop<std::string> kBorder{"border", R::layout};
inline constexpr Prop<float> kBorderWidth{"borderWidth", R::layout};
inline constexpr Prop<float> kBorderRadius{"borderRadius", R::layout};
inline constexpr Prop<float> kOpacity{"opacity", R::layout};
inline constexpr Prop<int> kTypography{"typography", R::layout};
inline constexpr Prop<std::string> kColor{"color", R::layout};
inline constexpr Prop<int> kWrapMode{"wrapMode", R::layout};
inline constexpr Prop<int> kMaxLines{"maxLines", R::layout};
inline constexpr Prop<int> kTextAlign{"textAlign", R::layout};
inline constexpr Prop<int> kToggleSize{"toggleSize", R::layout};
inline constexpr Prop<int> kButtonSize{"buttonSize", R::layout};
// The style code of icon buttons and input fields (BasicButton::kStyle for buttons).
inline constexpr Prop<int> kStyle{"style", R::layout};
inline constexpr Prop<int> kLinkType{"linkType", R::layout};
inline constexpr Prop<bool> kDarkMode{"darkMode"};

// Behaviour flags printed with layout.
inline constexpr Prop<bool> kForceEnabled{"forceEnabled", R::layout};
inline constexpr Prop<bool> kForceFocusable{"forceFocusable", R::layout};
inline constexpr Prop<bool> kLoopListItem{"loopListItem", R::layout};
inline constexpr Prop<int> kTelemetryModule{"telemetryModule", R::layout};
inline constexpr Prop<std::string> kTelemetryId{"telemetryId"};

// Focus and ids.
inline constexpr Prop<bool> kFocused{"focused", R::userValue};
inline constexpr Prop<std::string> kIdObserver{"idObserver"};

// Accessibility.
inline constexpr Prop<std::string> kAccessibilityName{"accessibilityName"};
inline constexpr Prop<std::string> kAccessibilityDescription{"accessibilityDescription"};
inline constexpr Prop<std::string> kAccessibilityHelp{"accessibilityHelp"};
inline constexpr Prop<std::string> kAccessibilityGroupName{"accessibilityGroupName"};
inline constexpr Prop<bool> kAccessibilityFocusable{"accessibilityFocusable"};
inline constexpr Prop<int> kAccessibilityIntent{"accessibilityIntent", R::layout};
inline constexpr Prop<int> kAccessibilityCustomRole{"accessibilityCustomRole", R::layout};
inline constexpr Prop<int> kAccessibilityChildrenPolicy{"accessibilityChildrenPolicy"};
inline constexpr Prop<bool> kAccessibilityIgnoreSelfText{"accessibilityIgnoreSelfText"};

// Tooltips and popovers.
inline constexpr Prop<std::string> kTooltip{"tooltip"};
inline constexpr Prop<bool> kPopoverAutoShow{"popoverAutoShow"};
inline constexpr Prop<bool> kPopoverShown{"popoverShown"};
inline constexpr Prop<std::string> kPopoverWindowTitle{"popoverWindowTitle"};
inline constexpr Prop<PopoverTriggerMode> kPopoverTriggerMode{"popoverTriggerMode", R::layout};
inline constexpr Prop<bool> kPopoverCanFocus{"popoverCanFocus", R::layout};
inline constexpr Prop<int> kPopoverDirection{"popoverDirection"};
inline constexpr Prop<bool> kPopoverArrow{"popoverArrow"};

// Controls.
inline constexpr Prop<bool> kOn{"on", R::userValue};
// Sliders and level meters.
inline constexpr Prop<float> kValue{"value", R::userValue};
// The value a radio button or a card of a group stands for.
inline constexpr Prop<int> kChoiceValue{"value", R::userValue};
inline constexpr Prop<float> kMin{"min"};
inline constexpr Prop<float> kMax{"max"};
inline constexpr Prop<float> kStep{"step"};
inline constexpr Prop<bool> kShowToolTip{"showToolTip"};
inline constexpr Prop<std::vector<std::string>> kOptions{"options"};
inline constexpr Prop<int> kSelectedIndex{"selectedIndex", R::userValue};
// The value chosen in a radio-button group or an accent-theme chooser.
inline constexpr Prop<int> kSelected{"selected", R::userValue};
// Whether a selective card is selected.
inline constexpr Prop<bool> kIsSelected{"selected", R::userValue};
inline constexpr Prop<int> kGroupValue{"groupValue", R::userValue};
inline constexpr Prop<int> kColorMode{"colorMode", R::userValue};
inline constexpr Prop<int> kThemeMode{"themeMode"};
inline constexpr Prop<int> kDropdownSize{"dropdownSize"};
inline constexpr Prop<bool> kEditable{"editable"};
inline constexpr Prop<std::string> kPlaceholder{"placeholder"};
inline constexpr Prop<int> kMaxLength{"maxLength"};
inline constexpr Prop<bool> kMultiLine{"multiLine"};
inline constexpr Prop<bool> kAutoHeight{"autoHeight"};
inline constexpr Prop<bool> kHtml{"html"};
inline constexpr Prop<int> kGradientMode{"gradientMode"};
inline constexpr Prop<bool> kSelectable{"selectable"};
inline constexpr Prop<std::string> kDestination{"destination"};
inline constexpr Prop<int> kDestinationType{"destinationType"};
inline constexpr Prop<std::string> kIcon{"icon"};
inline constexpr Prop<bool> kLoading{"loading"};
inline constexpr Prop<float> kOffsetX{"offsetX"};
inline constexpr Prop<float> kOffsetY{"offsetY"};
inline constexpr Prop<std::string> kImage{"image"};
inline constexpr Prop<bool> kAnimated{"animated"};
inline constexpr Prop<int> kAvatarSize{"avatarSize"};
inline constexpr Prop<int> kBadgeStyle{"badgeStyle"};
inline constexpr Prop<std::string> kFillImage{"fillImage"};
inline constexpr Prop<float> kSelectedFrameRadius{"selectedFrameRadius"};
inline constexpr Prop<float> kSelectedFrameWidth{"selectedFrameWidth"};
inline constexpr Prop<std::vector<std::string>> kStateBackgrounds{"stateBackgrounds"};
inline constexpr Prop<std::string> kTabTitle{"tabTitle"};
inline constexpr Prop<bool> kTabVisible{"tabVisible"};
inline constexpr Prop<int> kCount{"count"};
inline constexpr Prop<int> kNotifierType{"notifierType"};
inline constexpr Prop<bool> kShowsName{"showsName"};
inline constexpr Prop<int> kMaxShown{"maxShown"};
inline constexpr Prop<std::string> kIconColor{"iconColor"};
inline constexpr Prop<std::string> kStrokeColor{"strokeColor"};
inline constexpr Prop<int> kLoadingSize{"loadingSize"};
// Images and links that keep their own colour, size or line.
inline constexpr Prop<bool> kKeepIconColor{"keepIconColor"};
inline constexpr Prop<bool> kFixedSizeHorizontal{"fixedSizeHorizontal"};
inline constexpr Prop<bool> kFixedSizeVertical{"fixedSizeVertical"};
inline constexpr Prop<bool> kFixedWidth{"fixedWidth"};
inline constexpr Prop<bool> kFixedHeight{"fixedHeight"};
inline constexpr Prop<bool> kFullDisplay{"fullDisplay"};
inline constexpr Prop<bool> kStandaloneLink{"standaloneLink"};
inline constexpr Prop<std::vector<std::string>> kStateBorders{"stateBorders"};
inline constexpr Prop<float> kPercentMaxWidth{"percentMaxWidth"};
inline constexpr Prop<std::vector<std::string>> kBorderGradient{"borderGradient"};

// Images and video players.
inline constexpr Prop<std::string> kHexColor1{"hexColor1"};
inline constexpr Prop<std::string> kHexColor2{"hexColor2"};
inline constexpr Prop<int> kContentMode{"contentMode"};
inline constexpr Prop<bool> kLooping{"looping"};
inline constexpr Prop<bool> kPlaying{"playing"};
inline constexpr Prop<std::string> kPath{"path"};
inline constexpr Prop<float> kVolume{"volume"};
inline constexpr Prop<bool> kReplay{"replay"};

// Drop-downs.
inline constexpr Prop<int> kDropdownStyle{"dropdownStyle"};
inline constexpr Prop<std::string> kLabel{"label"};
// What the user typed into an editable drop-down.
inline constexpr Prop<std::string> kEditText{"editText", R::userValue};

// Input fields.
inline constexpr Prop<bool> kShowCount{"showCount"};
inline constexpr Prop<bool> kClearButton{"clearButton"};
inline constexpr Prop<std::string> kTrailingHoverImage{"trailingHoverImage"};
inline constexpr Prop<bool> kDisableEnter{"disableEnter"};
inline constexpr Prop<std::string> kTextColor{"textColor"};
inline constexpr Prop<bool> kReadOnly{"readOnly"};
inline constexpr Prop<int> kNumberMin{"numberMin"};
inline constexpr Prop<int> kNumberMax{"numberMax"};
inline constexpr Prop<bool> kUpArrow{"upArrow"};
inline constexpr Prop<std::string> kUnitSuffix{"unitSuffix"};

// Progress bars: Progress::Scale.
inline constexpr Prop<int> kScale{"scale"};

// Lists.
inline constexpr Prop<float> kCellHeight{"cellHeight"};
inline constexpr Prop<float> kScrollOffset{"scrollOffset"};
inline constexpr Prop<int> kRowCount{"rowCount"};
inline constexpr Prop<float> kContentHeight{"contentHeight"};

// File pickers.
inline constexpr Prop<int> kPickerType{"pickerType"};
inline constexpr Prop<std::vector<std::string>> kFilters{"filters"};
inline constexpr Prop<std::string> kPrompt{"prompt"};
// In megabytes.
inline constexpr Prop<int> kSizeLimit{"sizeLimit"};

// Caption previews.
inline constexpr Prop<std::string> kTranslationText{"translationText"};
inline constexpr Prop<float> kFontSize{"fontSize"};
inline constexpr Prop<float> kTranslationFontSize{"translationFontSize"};
inline constexpr Prop<std::string> kCaptionColor{"captionColor"};
inline constexpr Prop<std::string> kTranslationColor{"translationColor"};
inline constexpr Prop<std::string> kBackgroundColor{"backgroundColor"};
inline constexpr Prop<std::string> kFontName{"fontName"};

}  // namespace props

namespace events {
inline constexpr EventKey kClick{"click"};
// A control's value changed by the user; the payload is the new value.
inline constexpr EventKey kChange{"change"};
inline constexpr EventKey kHover{"hover"};
inline constexpr EventKey kFocus{"focus"};
inline constexpr EventKey kAppear{"appear"};
inline constexpr EventKey kDisappear{"disappear"};
inline constexpr EventKey kLinkClicked{"linkClicked"};
inline constexpr EventKey kPopoverShown{"popoverShown"};
inline constexpr EventKey kPopoverHidden{"popoverHidden"};
inline constexpr EventKey kPopoverMouseEnter{"popoverMouseEnter"};
inline constexpr EventKey kPopoverMouseExit{"popoverMouseExit"};
// A drop-down's list opened; the text typed into an editable one changed.
inline constexpr EventKey kOpened{"opened"};
inline constexpr EventKey kEditTextChanged{"editTextChanged"};
// A list scrolled; the payload is the asked offset.
inline constexpr EventKey kScroll{"scroll"};
// A file picker's file was taken; the payload is its path.
inline constexpr EventKey kSelect{"select"};
}  // namespace events

}  // namespace hui
