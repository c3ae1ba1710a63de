/*
 * Assembles an on/off row from its fields: title, description, information icon or popover, and
 * switch. Build first drops what an earlier build left, then derives the values that follow
 * bindings, and last composes the views from them. Rarely used settings live in a block that
 * copies of a row share until one changes it, while hover and title colour states belong to one
 * mounted copy. Watches write into those states and into the page's flag, so they are cleared
 * before the states are replaced. The popover gets its own copies of what it needs.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

#include <memory>
#include <utility>

#include <hUI/derive.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_component_string.h"

namespace {

// The title and description column beside the switch.
constexpr float kTitleMaxWidth = 436;  // points

// One of the four characters is enough and pairs are not checked: "Use [beta] mode" counts as
// markup, and so does a lone "{". Such a description is built as a link control instead of plain
// text.
bool HasLinkMarkup(const std::string& text) { return text.find_first_of("{}[]") != std::string::npos; }

// The information popover's content, built when it opens: it holds what it
// shows, not the widget.
struct InfoPopover {
    // Kept as a binding, not a string, so the popover's text control is bound to the same source
    // as the row.
    hui::Bind<std::string> tooltip;
    hui::Bind<bool> hasTooltip;
    // The row's link, shared with the row (none: no link).
    std::shared_ptr<const SettingToggleView::Extras> extras;

    hui::View operator()() const {
        static const std::string kNoText;
        // Both arms are const strings that outlive this call's use of them, so this binds to one
        // of them without a copy. The static empty string stands in when the row has no extras.
        const std::string& linkText = extras ? extras->linkText : kNoText;
        // Copied, because the click handler below captures it and runs after this call has
        // returned.
        const std::string url = extras ? extras->linkUrl : std::string();
        auto link = hui::Link(linkText)
                        .destination(url)
                        .linkType(extras ? extras->linkType : hui::Link::inlineLink)
                        .maxWidth(288.f)
                        .onLinkClicked([url](hui::Link::DestType, const std::string&) {
                            // The environment may hold no opener; the click then does nothing.
                            auto open = hui::Environment::Instance().GetFunc(hui::Environment::openUrl);
                            if (open) open(url);
                        });
        auto text = hui::Text(tooltip)
                        .typography(hui::Text::body)
                        .color(hui::textStrongerNeutral)
                        .accessibilityIntent(hui::intentText)
                        .maxWidth(288.f);
        return hui::VerticalStack{
            hui::Conditional(hasTooltip, text),
            hui::Conditional(!linkText.empty(), link),
        }
            .spacing(8)
            .padding(16)
            .maxWidth(320.f);
    }
};

}  // namespace

// Binds the description to a constant empty string, which lets Build settle the description's
// values once and use the title alone as the switch's name.
SettingToggleView::SettingToggleView(const std::string& titleText)
    : title(titleText), description(std::string()) {}

SettingToggleView::SettingToggleView(hui::Bind<std::string> titleText, hui::Bind<std::string> descriptionText)
    : title(std::move(titleText)), description(std::move(descriptionText)) {}

// Replaces all three bindings at once, so a visible, enabled or on binding set before this call is
// lost. Title, description and extras are left alone.
SettingToggleView& SettingToggleView::BindItemStates(BoolSettingItemState& item) {
    visible = item.visible;
    enabled = item.enabled;
    on = item.value;
    return *this;
}

// The text is stored in the row itself, but the flag goes into the extras, so this call creates or
// unshares them. Build writes the flag, so the page should treat it as an output.
SettingToggleView& SettingToggleView::BindInfoTooltip(hui::Bind<std::string> tooltipText, hui::Bind<bool> shown) {
    tooltip = std::move(tooltipText);
    Extra().infoShown = std::move(shown);
    return *this;
}

// Copy on write: no block makes a new one, a block with one owner is changed in place, and a block
// with two owners is copied first so the other keeps its values. A popover builder counts as an
// owner too, so changes made after Build do not reach its popover. Do not hold the returned
// reference across a copy of the row: both copies would then share the block it writes to.
SettingToggleView::Extras& SettingToggleView::Extra() {
    if (!extras_) {
        extras_ = std::make_shared<Extras>();
    } else if (extras_.use_count() > 1) {
        extras_ = std::make_shared<Extras>(*extras_);
    }
    return *extras_;
}

// Reading allocates nothing: a row without extras gets one static set of defaults, shared by such
// rows and never changed.
const SettingToggleView::Extras& SettingToggleView::ReadExtra() const {
    static const Extras kDefaults;
    return extras_ ? *extras_ : kDefaults;
}

// Hands over the extras as a shared, read-only block, which keeps the link alive for as long as
// the builder exists.
std::function<hui::View()> SettingToggleView::InfoPopoverBuilder(const hui::Bind<bool>& hasTooltip) const {
    return InfoPopover{tooltip, hasTooltip, extras_};
}

// The strong colour needs both flags: a row that is enabled but whose switch is disabled gets the
// neutral colour.
std::string SettingToggleView::TitleColor() const {
    return std::string(enabled.Get() && ReadExtra().toggleEnabled.Get() ? hui::textStrongerNeutral : hui::textNeutral);
}

hui::View SettingToggleView::Build() {
    // A build starts afresh: nothing left of an earlier build; the hover
    // look belongs to this mounted copy alone.
    watches_.Clear();
    // A copied row starts with its source's hover state, so it is cloned here; sharing it would
    // highlight both rows when the pointer enters one.
    hover_ = hover_ ? hover_->Clone() : hui::State<std::string>(std::string());
    // This refers into the current extras block, so nothing below may call Extra(), which could
    // put a new block in its place and leave x reading the old one.
    const Extras& x = ReadExtra();
    const std::string& linkText = x.linkText;
    const std::string& leadingIcon = x.leadingIcon;
    const bool infoOnToggle = x.infoOnToggle;

    // What follows a state is derived; what reads only constants (most rows:
    // a fixed title, no description) is worked out once, here.
    const hui::Bind<std::string> text = description, tip = tooltip, name = title;
    // These locals are copied into the computations below, which can run after Build and so must
    // not refer to the widget's fields.
    const hui::Bind<bool> iconVisible = x.infoIconVisible;
    const std::string link = linkText;
    const bool onSwitch = infoOnToggle;
    // Each computation names the bindings it reads, so that one on constants
    // is worked out without tracking its reads.
    const hui::Bind<bool> hasDescription = hui::DeriveOrConstant<bool>([text] { return !text.Get().empty(); }, text);
    // Tested apart from hasDescription, because it picks the control and not whether there is one.
    const hui::Bind<bool> descriptionHasLink = hui::DeriveOrConstant<bool>([text] { return HasLinkMarkup(text.Get()); }, text);
    const hui::Bind<bool> hasTooltip = hui::DeriveOrConstant<bool>([tip] { return !tip.Get().empty(); }, tip);
    // Either source is enough: an empty tooltip with the link text "More" still counts as
    // information. The link text is a plain string fixed for this build, so only the tooltip is
    // named as a dependency.
    const hui::Bind<bool> shown =
        hui::DeriveOrConstant<bool>([tip, link] { return !tip.Get().empty() || !link.empty(); }, tip);
    // Mode 2 needs all three conditions: information placed on the switch, something to show, and
    // a visible icon flag. If one is false the mode is 0. Both bindings are listed, so a change in
    // either works the mode out again.
    const hui::Bind<hui::PopoverTriggerMode> popoverTriggerMode = hui::DeriveOrConstant<hui::PopoverTriggerMode>(
        [shown, iconVisible, onSwitch] {
            return hui::PopoverTriggerMode(onSwitch && shown.Get() && iconVisible.Get() ? 2 : 0);
        },
        shown, iconVisible);
    // The tooltip doubles as the spoken description only when there is no link; with a link, the
    // description is left unset.
    const hui::Bind<std::string> infoAccessibilityDescription = link.empty() ? tip : hui::Bind<std::string>();
    // The icon's name carries the title, so it follows the title too.
    const hui::Bind<std::string> infoAccessibilityName = hui::DeriveOrConstant<std::string>(
        [shown, name] {
            return shown.Get() ? setting_widgets::LearnMoreName(
                                     CSettingComponentString::GetInstance()->learnMoreAboutText, name.Get())
                               : std::string();
        },
        shown, name);
    // The row's enabled flag is most often a state: a state of this copy
    // that a watch sets is cheaper than a Derived. The watch captures only
    // this copy, which the toolkit keeps in place and which removes the
    // watch when it goes, so that its function holds no block of its own.
    hui::Bind<std::string> titleColor;
    // The old watches dereference this optional, so it may be emptied only after watches_.Clear()
    // above has removed them.
    titleColor_.reset();
    if (enabled.IsConstant() && x.toggleEnabled.IsConstant()) {
        titleColor = TitleColor();
    } else {
        // The state must exist before a watch is registered, because the watch function
        // dereferences it.
        titleColor_.emplace(TitleColor());
        titleColor = *titleColor_;
        auto follow = [this] { titleColor_->Set(TitleColor()); };
        // Both watches call the same function, which reads both flags, so a change in either gives
        // the combined colour. With enabled going true while toggleEnabled is false, the title
        // stays neutral. A constant flag cannot change and gets no watch.
        if (!enabled.IsConstant()) watches_.Follow(enabled, follow);
        if (!x.toggleEnabled.IsConstant()) watches_.Follow(x.toggleEnabled, follow);
    }
    // The default is a constant, so rows that never called BindInfoTooltip skip this. A bound
    // state is written once now, to replace a stale value, and again whenever the derived flag
    // changes. The local copy is needed because x is const and Write changes the binding.
    if (hui::Bind<bool> target = x.infoShown; target.IsState()) {
        target.Write(shown.Get());
        watches_.Follow(shown, [target, shown]() mutable { target.Write(shown.Get()); });
    }

    const std::string rowId = setting_widgets::RowViewId(id, idIsFull);
    const bool hasLeadingIcon = !leadingIcon.empty();

    // The text is forced enabled, so its disabled look comes from titleColor, which also takes the
    // switch's own flag into account.
    auto titleText = [this, &titleColor](float maxWidth) {
        return hui::Text(title).typography(hui::Text::itemTitle).color(titleColor).forceEnabled().maxWidth(maxWidth);
    };
    auto leadingImage = [&leadingIcon](float gap) {
        return hui::Image(leadingIcon).size(16, 16).accessibilityFocusable(false).padding(0, 0, gap, 0);
    };

    // Only the branches that can show are built: a row without information
    // never shows its icon, nor one without a description its description.
    hui::View plainTitle = hui::HorizontalStack{
        hui::ConditionalOf(
            hasLeadingIcon, [&] { return leadingImage(8); }, [] { return hui::Spacer(0, 24); }),
        titleText(kTitleMaxWidth),
    }
                               .alignItems(Layout::Alignment::centred);

    // The title is capped at 412 here, 24 less than the column's 436, to leave room for the
    // spacing and the icon. The popover can take focus only when it holds a link, since the
    // tooltip text gives the user nothing to activate.
    auto titleWithIcon = [&] {
        return hui::HorizontalStack{
            hui::ConditionalOf(hasLeadingIcon, [&] { return leadingImage(4); }),
            titleText(412),
            hui::IconButton(hui::IconButton::kInformationIcon)
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .popover(InfoPopoverBuilder(hasTooltip))
                .popoverCanFocus(!linkText.empty())
                .accessibilityName(infoAccessibilityName)
                .accessibilityDescription(infoAccessibilityDescription)
                .forceEnabled()
                .visible(x.infoIconVisible),
        }
            .spacing(4)
            .alignItems(Layout::Alignment::centred)
            .maxWidth(kTitleMaxWidth);
    };
    // Hands back the title already built above, so both cases without an icon share one view.
    auto keepPlainTitle = [&] { return plainTitle; };

    // Three outcomes: no information gives the plain title, information on the switch gives the
    // plain title too, and other information gives the title with its icon.
    hui::View titlePart = hui::HorizontalStack{
        hui::ConditionalOf(
            shown, [&] { return hui::ConditionalOf(infoOnToggle, keepPlainTitle, titleWithIcon); },
            keepPlainTitle),
    };

    // An empty description adds no view. Text with markup becomes a link that reports clicks to
    // the extras' handler, and other text becomes a wrapped label; both are capped at the title's
    // width.
    hui::View descriptionPart = hui::ConditionalOf(hasDescription, [&] {
        return hui::ConditionalOf(
            descriptionHasLink,
            [&] {
                return hui::Link(description)
                    .onLinkClicked(x.onDescriptionLinkClicked)
                    .typography(hui::Text::itemDescription)
                    .color(hui::textNeutral)
                    .maxWidth(kTitleMaxWidth);
            },
            [&] {
                return hui::Text(description)
                    .typography(hui::Text::itemDescription)
                    .color(hui::textNeutral)
                    .wrapMode(hui::Text::wrap)
                    .maxWidth(kTitleMaxWidth);
            });
    });

    hui::View textColumn = hui::VerticalStack{titlePart, descriptionPart}.padding(0, 0, 8, 0).alignment(Layout::Alignment::centred);

    // The switch's spoken texts follow the title and description it shows.
    const bool asHelp = descriptionAsHelp;
    // Without a description to add, the name is the title's own binding.
    const bool nameIsTitle = asHelp || (description.IsConstant() && description.Get().empty());
    // With the title "HD video" and the description "Uses more data", the name is "HD video Uses
    // more data". When the description serves as help text it is left out of the name, so that it
    // is not given to the switch twice.
    hui::Bind<std::string> switchName = nameIsTitle ? title
                                                    : hui::CalcOrConstant<std::string>(
                                                          [t = title, d = description] {
                                                              std::string name = t.Get();
                                                              const std::string& desc = d.Get();
                                                              if (!desc.empty()) name += " " + desc;
                                                              return name;
                                                          },
                                                          title, description);
    hui::Bind<std::string> switchHelp = asHelp ? description : hui::Bind<std::string>();

    // The switch takes toggleEnabled while the row takes enabled, so a page can disable the switch
    // and leave the rest of the row active.
    hui::Toggle toggle(on);
    toggle.toggleSize(hui::Toggle::settingSwitch)
        .telemetryId(telemetryId)
        .telemetryModule(telemetryModule)
        .accessibilityName(std::move(switchName))
        .accessibilityHelp(std::move(switchHelp))
        .hidden(toggleHidden)
        .enabled(x.toggleEnabled)
        .testId(x.testId);
    // No icon is built in this mode, so the switch carries the popover and its description, and is
    // made focusable so that they can be reached.
    if (infoOnToggle) {
        toggle.accessibilityFocusable(true)
            .forceFocusable()
            .popoverTriggerMode(popoverTriggerMode)
            .popoverCanFocus(!linkText.empty())
            .popover(InfoPopoverBuilder(hasTooltip))
            .accessibilityDescription(infoAccessibilityDescription);
    }
    toggle.padding(0, 2, 0, 0);
    // Attached only when set, so a row without a handler relies on the bound state alone.
    if (x.onToggleChanged) toggle.onChange(x.onToggleChanged);

    // This copy refers to the same state as the background binding below, so the hover handler can
    // change the look without capturing the widget.
    hui::State<std::string> hover = *hover_;
    auto row = hui::HorizontalStack{textColumn, toggle}
                   .justifyContent(Layout::JustifyContent::spaceBetween)
                   .percentWidth(1.f)
                   .padding(compactInsets ? Layout::EdgeInsets{8, 6, 8, 6} : Layout::EdgeInsets{8, 8, 8, 8})
                   .onHover([hover](bool inside) mutable { hover = inside ? setting_widgets::kHoverBackground
                                                                          : std::string(); })
                   .background(*hover_)
                   .borderRadius(4)
                   .id(rowId)
                   .visible(visible)
                   .enabled(enabled);
    return row;
}
