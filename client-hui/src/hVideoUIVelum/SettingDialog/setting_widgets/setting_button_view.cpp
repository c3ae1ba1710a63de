/*
 * Builds two kinds of settings row with a button at the end, and works out what a screen reader
 * says for that button from the row's title, description and extra texts. SettingButtonView
 * computes these texts once when their sources are constant; otherwise a shared ButtonDerived
 * holds them as states and watches refresh them. SettingButtonView2 keeps its two spoken texts in
 * states in either case. Both Builds clear old watches and separate the hover state before they
 * create views, because the views and handlers bind to the states that exist at that moment.
 */
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"

#include <memory>
#include <optional>
#include <utility>

#include <hUI/derive.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

namespace {

// The title column beside the button, without and with the information icon.
constexpr float kTitleMaxWidth = 388;          // points
// The 28 points less than above leave room for the icon button and the 4-point gap before it.
constexpr float kTitleWithInfoMaxWidth = 360;  // points

// Joins with one space only when both sides have text: "a" and "b" give "a b", while an empty side
// adds no stray space.
void AppendWithSpace(std::string& to, const std::string& more) {
    if (more.empty()) return;
    if (!to.empty()) to += ' ';
    to += more;
}

// The button's spoken texts, worked out from the row's texts.
struct ButtonTexts {
    std::string name;
    std::string description;
    std::string help;

    // The title, joined by the description unless that serves as help, becomes the name or the
    // description; the extras are appended last. Title "Proxy", desc "Off" and extraHelp "Opens a
    // dialog" give name "Proxy Off" and help "Opens a dialog" with both flags false. With both
    // flags true the name is empty, the description is "Proxy" and the help is "Off Opens a
    // dialog".
    static ButtonTexts Of(const std::string& title, const std::string& desc, const std::string& extraHelp,
                          const std::string& extraDescription, bool titleAsDescription, bool descriptionAsHelp) {
        std::string base = title;
        if (!descriptionAsHelp && !desc.empty()) {
            base += ' ';
            base += desc;
        }
        ButtonTexts out;
        if (titleAsDescription) {
            out.description = std::move(base);
        } else {
            out.name = std::move(base);
        }
        AppendWithSpace(out.description, extraDescription);
        if (descriptionAsHelp) out.help = desc;
        AppendWithSpace(out.help, extraHelp);
        return out;
    }
};

// The button's spoken texts when one of the texts they are made of follows a
// state: the functions that keep them current share this, not the widget.
// Only a text that reads a state is a state; the others are worked out once.
struct ButtonDerived {
    // Texts reads through these bindings on each call, so it works with the sources' current
    // values and does not need the widget.
    hui::Bind<std::string> title;
    hui::Bind<std::string> description;
    hui::Bind<std::string> extraHelp;
    hui::Bind<std::string> extraDescription;
    bool titleAsDescription = false;
    bool descriptionAsHelp = false;
    // Each optional stays empty when its text has only constant sources, and Update then skips it.
    std::optional<hui::State<std::string>> name;
    std::optional<hui::State<std::string>> descriptionText;
    std::optional<hui::State<std::string>> help;

    ButtonTexts Texts() const {
        return ButtonTexts::Of(title.Get(), description.Get(), extraHelp.Get(), extraDescription.Get(),
                               titleAsDescription, descriptionAsHelp);
    }
    // Makes the states of the texts that read one, and returns the three
    // texts' bindings. Which sources each text reads is ButtonTexts::Of's rule.
    void Start(hui::Bind<std::string>& nameOut, hui::Bind<std::string>& descriptionOut,
               hui::Bind<std::string>& helpOut) {
        // These four conditions mirror ButtonTexts::Of and must change with it, or a text would
        // keep its first value after a source changes. If only the description follows a state and
        // both flags are false, only the name becomes a state; with descriptionAsHelp set, only
        // the help does.
        const bool titleText = !title.IsConstant() || (!descriptionAsHelp && !description.IsConstant());
        const bool nameFollows = !titleAsDescription && titleText;
        const bool descriptionFollows = (titleAsDescription && titleText) || !extraDescription.IsConstant();
        const bool helpFollows = (descriptionAsHelp && !description.IsConstant()) || !extraHelp.IsConstant();
        ButtonTexts texts = Texts();
        // A following text is bound to its new state, so a later Set in Update reaches the button;
        // any other text is handed out as a plain value.
        auto bind = [](bool follows, std::optional<hui::State<std::string>>& state, std::string& text,
                       hui::Bind<std::string>& out) {
            if (follows) {
                state.emplace(std::move(text));
                out = *state;
            } else {
                out = std::move(text);
            }
        };
        bind(nameFollows, name, texts.name, nameOut);
        bind(descriptionFollows, descriptionText, texts.description, descriptionOut);
        bind(helpFollows, help, texts.help, helpOut);
    }
    // A change of one source recomputes all three texts, but only those for which Start made a
    // state are written.
    void Update() {
        ButtonTexts texts = Texts();
        if (name) name->Set(texts.name);
        if (descriptionText) descriptionText->Set(texts.description);
        if (help) help->Set(texts.help);
    }
};

std::string InfoName(const std::string& title) {
    return setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, title);
}

// Row background while hovered.
std::function<void(bool)> HoverHandler(hui::State<std::string> hover) {
    // The lambda owns a copy of the state handle, and assigning through it changes the background
    // of the row bound to that state; mutable is needed for the assignment.
    return [hover](bool inside) mutable { hover = inside ? setting_widgets::kHoverBackground : std::string(); };
}

}  // namespace

// The constant empty description lets Build settle at once that this row has no description line.
SettingButtonView::SettingButtonView(hui::Bind<std::string> titleText, hui::Bind<std::string> buttonCaption)
    : title(std::move(titleText)), buttonText(std::move(buttonCaption)), description(std::string()) {}

SettingButtonView::SettingButtonView(hui::Bind<std::string> titleText, hui::Bind<std::string> descriptionText,
                                     hui::Bind<std::string> buttonCaption)
    : title(std::move(titleText)), buttonText(std::move(buttonCaption)), description(std::move(descriptionText)) {}

hui::View SettingButtonView::Build() {
    // Watches left from an earlier Build go first, so that they do not pile up or keep updating
    // texts that are no longer shown.
    watches_.Clear();
    // A widget copied after a Build brings along the other copy's state; the clone separates them,
    // so that hovering one row does not highlight both.
    hover_ = hover_ ? hover_->Clone() : hui::State<std::string>(std::string());

    // Texts that follow only constants (most rows) are worked out once, here;
    // the others are states of this copy that follow what they read.
    hui::Bind<std::string> buttonAccessibilityName, buttonAccessibilityDescription, buttonAccessibilityHelp;
    // All four sources must be constant for this shortcut, which needs neither a shared object nor
    // a watch.
    if (title.IsConstant() && description.IsConstant() && accessibilityExtraHelp.IsConstant() &&
        accessibilityExtraDescription.IsConstant()) {
        ButtonTexts texts =
            ButtonTexts::Of(title.Get(), description.Get(), accessibilityExtraHelp.Get(),
                            accessibilityExtraDescription.Get(), titleAsDescription, descriptionAsHelp);
        buttonAccessibilityName = std::move(texts.name);
        buttonAccessibilityDescription = std::move(texts.description);
        buttonAccessibilityHelp = std::move(texts.help);
    } else {
        // The watch functions below hold the shared pointer and so keep this object alive for as
        // long as they are registered.
        auto derived = std::make_shared<ButtonDerived>();
        derived->title = title;
        derived->description = description;
        derived->extraHelp = accessibilityExtraHelp;
        derived->extraDescription = accessibilityExtraDescription;
        derived->titleAsDescription = titleAsDescription;
        derived->descriptionAsHelp = descriptionAsHelp;
        // Start has to run before a source can trigger Update, because Update writes only to
        // states that Start has made.
        derived->Start(buttonAccessibilityName, buttonAccessibilityDescription, buttonAccessibilityHelp);
        for (const hui::Bind<std::string>* source :
             {&title, &description, &accessibilityExtraDescription, &accessibilityExtraHelp})
            watches_.Follow(*source, [derived] { derived->Update(); });
    }
    using setting_widgets::FollowOrConstant;
    // In these three calls the last argument is the source that decides between a constant and a
    // followed state. The functions capture a copy of the binding, not this, so they do not rely
    // on the widget staying where it is.
    const hui::Bind<std::string> infoAccessibilityName = FollowOrConstant<std::string>(watches_, [t = title] { return InfoName(t.Get()); }, title);
    const hui::Bind<bool> hasDescription = FollowOrConstant<bool>(watches_, [d = description] { return !d.Get().empty(); }, description);
    const hui::Bind<bool> tooltipEmpty = FollowOrConstant<bool>(watches_, [t = tooltip] { return t.Get().empty(); }, tooltip);

    auto titleText = [this](float maxWidth) {
        return hui::Text(title).typography(typography).color(hui::textStrongerNeutral).maxWidth(maxWidth);
    };
    // A constant tooltip or description decides its branch now: the other
    // one is never built. The popover's content is built when it opens.
    const hui::Bind<bool>& noTooltip = tooltipEmpty;
    const hui::Bind<bool>& withDescription = hasDescription;
    hui::View titlePart = hui::ConditionalOf(
        noTooltip,
        [&] {
            return hui::HorizontalStack{hui::Spacer(0, 24), titleText(kTitleMaxWidth)}.alignItems(
                Layout::Alignment::centred);
        },
        [&] {
            // forceEnabled keeps the information button usable while the row's enabled binding is
            // false, so that the explanation of a disabled option can still be read.
            return hui::HorizontalStack{
                titleText(kTitleWithInfoMaxWidth),
                hui::IconButton(hui::IconButton::kInformationIcon)
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .popover(std::function<hui::View()>([tip = tooltip] { return BuildPopoverTextView(tip); }))
                    .accessibilityName(infoAccessibilityName)
                    .forceEnabled(),
            }
                .alignItems(Layout::Alignment::centred)
                .spacing(4);
        });

    hui::View descriptionPart = hui::ConditionalOf(withDescription, [&] {
        return hui::Text(description).typography(hui::Text::itemDescription).color(hui::textNeutral).width(kTitleMaxWidth);
    });

    hui::View textColumn = hui::VerticalStack{titlePart, descriptionPart};

    // One callback is handed over as it is, so that the handler keeps it
    // inline; only a row with both pays for a function holding the two.
    std::function<void()> click;
    // With both callbacks set, onClick runs before onAfterClick. With neither, an empty lambda
    // stands in, so the button gets a callable handler in every case.
    if (onClick && onAfterClick) {
        click = [first = onClick, second = onAfterClick] {
            first();
            second();
        };
    } else if (onClick || onAfterClick) {
        click = onClick ? onClick : onAfterClick;
    } else {
        click = [] {};
    }
    // The button carries the spoken texts for the whole row, which is why the title and
    // description are folded into them.
    auto button = hui::BasicButton(buttonText)
                      .style(hui::BasicButton::secondary)
                      .buttonSize(hui::BasicButton::dialogButton)
                      .onClick(std::move(click))
                      .accessibilityName(buttonAccessibilityName)
                      .accessibilityDescription(buttonAccessibilityDescription)
                      .accessibilityHelp(buttonAccessibilityHelp)
                      .accessibilityIgnoreSelfText(ignoreSelfText)
                      .idObserver(buttonIdObserver)
                      .telemetryId(telemetryId)
                      .telemetryModule(telemetryModule);

    // The hover handler, the background and the disappear handler share this one state. Clearing
    // it on disappearance matters because a row removed under the pointer may get no hover-out
    // event and would come back highlighted.
    hui::State<std::string> hover = *hover_;
    return hui::HorizontalStack{textColumn, button}
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(8)
        .onHover(HoverHandler(hover))
        .background(hover)
        .borderRadius(4)
        .visible(visible)
        .enabled(enabled)
        .id(setting_widgets::RowViewId(id, idIsFull))
        .onDisappear([hover]() mutable { hover = std::string(); });
}

// The caption comes before the description here, the reverse of the three-argument
// SettingButtonView constructor. All the parameters have one type, so swapped arguments still
// compile.
SettingButtonView2::SettingButtonView2(hui::Bind<std::string> titleText, hui::Bind<std::string> buttonCaption,
                                       hui::Bind<std::string> descriptionText)
    : title(std::move(titleText)), buttonText(std::move(buttonCaption)), description(std::move(descriptionText)) {}

hui::View SettingButtonView2::Build() {
    watches_.Clear();
    // The three clones must be made before update captures them and before the views bind to them;
    // otherwise this copy would write into the states of the widget it was copied from.
    hoverBackground = hoverBackground.Clone();
    buttonAccessibilityName = buttonAccessibilityName.Clone();
    buttonAccessibilityDescription = buttonAccessibilityDescription.Clone();

    // Title "A" and description "B" give "A B", which goes to the description when
    // titleAsDescription is set and to the name otherwise. The other text is emptied, so the same
    // words are not spoken twice.
    auto update = [t = title, d = description, asDescription = titleAsDescription,
                   name = buttonAccessibilityName, desc = buttonAccessibilityDescription]() mutable {
        std::string text = t.Get();
        AppendWithSpace(text, d.Get());
        name = asDescription ? std::string() : text;
        desc = asDescription ? text : std::string();
    };
    // Fills the fresh states for the first display; the two watches take care of later changes.
    update();
    watches_.Follow(title, update);
    watches_.Follow(description, update);

    hui::View textPart = hui::HorizontalStack{
        hui::Text(title),
        hui::Text(description).color(hui::textNeutral).maxWidth(462),
    };

    auto click = onClick;
    // Here visible hides the button alone and the texts stay, whereas in SettingButtonView it
    // hides the whole row.
    auto button = hui::BasicButton(buttonText)
                      .buttonSize(hui::BasicButton::dialogButton)
                      .style(hui::BasicButton::secondary)
                      .onClick([click] {
                          if (click) click();
                      })
                      .accessibilityName(buttonAccessibilityName)
                      .accessibilityDescription(buttonAccessibilityDescription)
                      .visible(visible)
                      .telemetryId(telemetryId)
                      .telemetryModule(telemetryModule);

    return hui::HorizontalStack{textPart, button}
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(8)
        .onHover(HoverHandler(hoverBackground))
        .background(hoverBackground)
        .borderRadius(4)
        .id(setting_widgets::kItemIdPrefix);
}
