/*
 * Lays out the share dialog from fields and bindings that its owner has filled in. The full dialog
 * puts a title above the content view and two buttons below it; the content view sets up one card
 * for present and one for collaborate and decides from the two availability flags whether they can
 * be clicked. A click changes nothing here: it runs a callback, and the new look arrives through
 * the bound states. The callbacks are copied into the handlers and tested first, so a view without
 * them simply ignores clicks.
 */
#include "hVideoUIVelum/meeting_component/doc_share_permission/doc_share_permission_views.h"

#include <hUI/tokens.h>

namespace doc_share_permission {

namespace {

std::string Token(const char* token) { return std::string(token); }

// Builds the list of five that the card's backgrounds and borders take. The last two entries stay
// empty; the unselected card shows the order of the first three: at rest, hover, press.
std::vector<std::string> States(const char* first, const char* second, const char* third) {
    return {Token(first), Token(second), Token(third), std::string(), std::string()};
}

}  // namespace

// The mark comes last: a description "Others watch" on an unselected card reads "Others watch, not
// checked". Without a description the mark stands alone, with no leading comma.
std::string PermissionScopeSelector::AccessibilityDescription(bool isSelected) const {
    const char* mark = isSelected ? "checked" : "not checked";
    return description.empty() ? std::string(mark) : description + ", " + mark;
}

// Gives one of three rows: icon and title, icon with title and description, or the latter with the
// level drop-down. The caller passes the drop-down's enabled state, because an unselected card
// must lock it whatever levelPickerEnabled says.
hui::View PermissionScopeSelector::OptionRow(hui::Bind<bool> dropdownEnabled) const {
    hui::View icon = hui::Image(iconName).size(20, 20);
    hui::View titleText =
        hui::Text(title).typography(hui::Text::bodyLargeBold).color(Token(hui::textStrongerNeutral));
    // This return comes before the levels are looked at, so a card without a description has no
    // drop-down even if it was given level names.
    if (description.empty())
        return hui::HorizontalStack{icon, hui::Spacer(8, 0), titleText}.percentWidth(1.f).alignItems(Layout::Alignment::centred);
    auto left = hui::HorizontalStack{icon, hui::Spacer(8, 0),
                                     hui::VerticalStack{titleText, hui::Spacer(0, 4),
                                                        hui::Text(description)
                                                            .typography(hui::Text::body)
                                                            .color(Token(hui::textNeutral))
                                                            .wrapMode(hui::Text::wrap)}
                                         .alignItems(Layout::Alignment::leading)};
    if (levelNames.empty()) return left.percentWidth(1.f).alignItems(Layout::Alignment::leading);
    // The widths fit the card: 456 less 16 of padding and 2 of border on each side leaves 420,
    // which is 315 for the text plus 105 for the drop-down. Change one and the others must follow.
    // Only the text part is merged into one accessibility element, so the drop-down keeps a name
    // of its own.
    return hui::HorizontalStack{left.alignItems(Layout::Alignment::leading).accessibilityChildrenPolicy(hui::childrenAsOneElement).maxWidth(315.f),
                                hui::Dropdown(levelNames, levelIndex)
                                    .prop(hui::props::kPlaceholder, std::string())
                                    .prop(hui::props::kStyle, 2)
                                    .dropdownSize(hui::Dropdown::panelRow)
                                    .accessibilityName(title + " permission level")
                                    .width(105.f)
                                    .enabled(std::move(dropdownEnabled))}
        .percentWidth(1.f)
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween);
}

hui::View PermissionScopeSelector::Build() {
    auto card = [this](hui::View row, std::vector<std::string> backgrounds, std::vector<std::string> borders,
                       bool isSelected, bool clickable) {
        auto pressable = hui::Pressable(std::move(row))
                             .padding(16)
                             .borderRadius(12)
                             .borderWidth(2)
                             .width(456.f)
                             .accessibilityCustomRole(hui::customRoleAction)
                             .forceFocusable(true)
                             .accessibilityName(title)
                             .accessibilityDescription(AccessibilityDescription(isSelected))
                             .stateBackgrounds(std::move(backgrounds))
                             .stateBorders(std::move(borders));
        // The handler copies the callback and the scope instead of capturing this, because the
        // content view creates the selectors as locals of its Build and the click comes later.
        if (clickable)
            pressable.onClick([fn = onSelected, s = scope] {
                if (fn) fn(s);
            });
        return pressable;
    };
    const auto neutralBorders = States(hui::borderSubtleNeutral, hui::borderSubtleNeutral, hui::borderSubtleNeutral);
    // A fixed card does not consult the selected binding. Its first three fills are the same, so
    // it does not react to the pointer, but its level picker still works.
    if (fixedChoice)
        return card(OptionRow(levelPickerEnabled), States(hui::fillDefault, hui::fillDefault, hui::fillDefault),
                    neutralBorders, true, false);
    // Both looks are prepared here and the binding chooses between them, so a change of scope
    // needs no new Build. The unselected look passes false for the drop-down: the level can be
    // changed only on the chosen card.
    return hui::Conditional(
        selected,
        card(OptionRow(levelPickerEnabled),
             {Token(hui::fillSubtlerPrimary), std::string(), std::string(), std::string(), std::string()},
             {Token(hui::fillPrimary), std::string(), std::string(), std::string(), std::string()}, true, true),
        card(OptionRow(false),
             States(hui::fillDefault, hui::stateSubtleNeutralHover, hui::stateSubtleNeutralPress), neutralBorders,
             false, true));
}

hui::View DocSharePermissionContentView::Build() {
    PermissionScopeSelector present;
    present.scope = kScopePresent;
    present.iconName = "_VelumIcon_DocShareSpeakerView";
    present.title = presentTitle;
    present.description = presentDescription;
    present.selected = presentSelected;
    PermissionScopeSelector collaborate;
    collaborate.scope = kScopeCollaborate;
    collaborate.iconName = "_VelumIcon_DocShareProfiles";
    collaborate.title = collaborateTitle;
    collaborate.description = collaborateDescription;
    collaborate.selected = collaborateSelected;
    // Only collaborate receives level names; the present card's list stays empty, so it gets no
    // drop-down.
    if (hasLevelSelection) collaborate.levelNames = levelNames;
    collaborate.levelIndex = levelIndex;
    collaborate.levelPickerEnabled = levelPickerEnabled;
    // With one option available its card is fixed; with both, each can be clicked. As the manager
    // fills the flags, type 2 gives a fixed collaborate card, type 1 gives both in a meeting and a
    // fixed present card in a webinar.
    if (!presentAvailable) {
        collaborate.fixedChoice = true;
    } else if (collaborateAvailable) {
        auto forward = [fn = onScopeSelected](DocSharePermissionScope s) {
            if (fn) fn(s);
        };
        present.onSelected = forward;
        collaborate.onSelected = forward;
    } else {
        present.fixedChoice = true;
    }
    // The note is built even when there is no text for it; the stack below then hides it together
    // with the gap above it.
    hui::View note = hui::VerticalStack{
        hui::HorizontalStack{hui::Image(std::string("IconInfoFillBlue.svg")).size(20, 20),
                             hui::Text(attendeeNote)
                                 .typography(hui::Text::body)
                                 .color(Token(hui::textStrongerNeutral))
                                 .accessibilityIntent(hui::intentText)}
            .spacing(12)
            .alignItems(Layout::Alignment::centred)
            .padding(16)
            .percentWidth(1.f)}
                         .percentWidth(1.f)
                         .background(Token(hui::fillSubtlerPrimary))
                         .border(Token(hui::borderSubtlePrimary))
                         .borderRadius(12);
    const bool both = presentAvailable && collaborateAvailable;
    // The gap between the cards shows only when both do, so a single card is not pushed 16 down or
    // followed by a double gap.
    return hui::VerticalStack{hui::View(present).visible(presentAvailable),
                              hui::Spacer(0, 16).visible(both),
                              hui::View(collaborate).visible(collaborateAvailable),
                              hui::Spacer(0, 16),
                              hui::Checkbox(persistStatus, persistText).enabled(persistEnabled),
                              hui::Spacer(0, 16).visible(!attendeeNote.empty()),
                              note.visible(!attendeeNote.empty())}
        .accessibilityGroupName(title)
        .width(456.f);
}

hui::View DocSharePermissionFullDialogView::Build() {
    hui::View body = contentView ? hui::View(*contentView) : hui::View();
    // With 32 of padding on each side, the 456 wide content makes a dialog 520 wide. A missing
    // content view leaves an empty body between the title and the buttons.
    return hui::VerticalStack{
        hui::Text(title)
            .typography(hui::Text::sectionTitle)
            .color(Token(hui::textStrongerNeutral))
            .accessibilityName(title),
        hui::Spacer(0, 16),
        body,
        hui::Spacer(0, 24),
        hui::HorizontalStack{hui::Spacer().flexGrow(1),
                             hui::BasicButton(cancelText).style(hui::BasicButton::secondary).buttonSize(hui::BasicButton::inlineButton).minWidth(100.f).onClick([fn = onCancel] {
                                 if (fn) fn();
                             }),
                             hui::BasicButton(shareText).style(hui::BasicButton::primary).buttonSize(hui::BasicButton::inlineButton).minWidth(100.f).onClick([fn = onShare] {
                                 if (fn) fn();
                             })}
            .spacing(8)
            .alignItems(Layout::Alignment::centred)}
        .spacing(0)
        .padding(32)
        .accessibilityName(title);
}

}  // namespace doc_share_permission
