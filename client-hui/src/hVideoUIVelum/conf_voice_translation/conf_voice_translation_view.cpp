/*
 * Lays out the voice translator panel, the trial banner it can show at the top, and the popover
 * that introduces a new feature. Helper functions each build one section from the shared
 * CVoiceTranslationDataModel, and the panel's Build initialises that model before calling them.
 * Values flow from the model through bindings; choices return through bound indexes, the slider's
 * state or click handlers that call the model. Banner events also go to the coachmark service,
 * which may be absent. Lambdas that outlive the builders capture states and bindings by value, or
 * fetch the model again when they run.
 */
#include "hVideoUIVelum/conf_voice_translation/conf_voice_translation_view.h"

#include <hUI/control_state.h>
#include <hUI/html_text.h>
#include <hUI/tokens.h>
#include <vekbiz/policy.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/conf_voice_translation/conf_voice_translation_data_model.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

// These colour names are plain strings that the toolkit looks up at run time, so the compiler will
// not catch a misspelling here.
constexpr const char kClearColor[] = "custom/clear-color";
constexpr const char kBannerBorder[] = "border/border-subtle-primary";

std::string Localised(const char* key) { return hResString::LoadResString(key); }

hui::View SectionTitle(const std::string& text) {
    return hui::Text(text).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral));
}

// One text serves as the popover's content, the accessible name and the description, so a screen
// reader user gets the explanation without opening the popover. The concrete IconButton type is
// returned so that callers can go on chaining, as both do with id.
hui::IconButton InfoButton(const std::string& text) {
    return hui::IconButton(std::string(hui::IconButton::kInformationIcon))
        .style(hui::IconButton::pageIcon)
        .buttonSize(hui::IconButton::pageIconSize)
        .popover(BuildPopoverTextView(text))
        .accessibilityName(text)
        .accessibilityDescription(text);
}

// Runs from the banner row's onAppear, so the service can hear of the same coachmark more than
// once. The model's coachmark is passed on only while coachmarkPresent is true, and a null service
// is skipped.
void OnBannerShown() {
    CVoiceTranslationDataModel* m = CVoiceTranslationDataModel::GetInstance();
    if (!m->coachmarkPresent.Get()) return;
    if (uui::IVekHpnsCoachmarkService* service = GetCoachmarkService()) service->OnCoachmarkShown(m->coachmark);
}

void OnBannerClosed() {
    CVoiceTranslationDataModel* m = CVoiceTranslationDataModel::GetInstance();
    // Hiding comes before the checks so that the close button works even when there is no service
    // or no coachmark. With coachmarkPresent false, for example, the banner still disappears but
    // nothing is reported. Otherwise the service is told to close the coachmark first and then to
    // complete it.
    m->coachmarkVisible.Set(false);
    uui::IVekHpnsCoachmarkService* service = GetCoachmarkService();
    if (!service || !m->coachmarkPresent.Get()) return;
    service->CloseCoachmark(m->coachmark);
    service->CompleteCoachmark(m->coachmark);
}

// Records the tip as shown in two places: the model's state, which the heading's popover is bound
// to in this session, and the user setting, which keeps the fact outside the model. Dropping
// either one would leave the two records disagreeing.
void OnTranslateVoiceTipShown() {
    CVoiceTranslationDataModel::GetInstance()->translateVoiceTipShown.Set(true);
    Vek::UpdateUserSettingAsBoolean(kTranslateVoiceTipShownPolicy, 1, 1, nullptr);
}

hui::View TranslateYourVoiceSection(CVoiceTranslationDataModel* m) {
    const std::string title = Localised("LN_Translate_Your_Voice_1217446");
    const std::string tipTitle = Localised("LN_Try_Translate_Your_Voice_1217446");
    // The popover opens by itself rather than on a click. Its shown flag is the same state that
    // OnTranslateVoiceTipShown sets, so the heading and the handler have to keep using the one
    // model field.
    auto heading = hui::Text(title)
                       .typography(hui::Text::body)
                       .color(std::string(hui::textStrongerNeutral))
                       .popoverDirection(hui::popoverFeatureTip)
                       .popoverAutoShow(true)
                       .popoverShown(m->translateVoiceTipShown)
                       .popover(GetPopoverView(tipTitle, hui::Badge::newBadge, Localised("LN_NEW_218632"),
                                               Localised("LN_Try_Translate_Your_Voice_Desc_1217446"), true))
                       .popoverWindowTitle(tipTitle)
                       .onPopoverShown(OnTranslateVoiceTipShown)
                       .id("voice.panel.translate_voice");
    // The explanation appears under exactly the condition that disables the dropdown below, so a
    // user who finds the choice locked can see why.
    auto info = hui::Conditional(
        m->livePerformanceAudioOn,
        InfoButton(Localised("LN_Translate_Your_Voice_Live_Performance_Tooltip_1217446")).id("voice.panel.live_info"));
    // The lambda below captures this state object, not the model pointer, and reads it when the
    // binding is evaluated instead of when the section is built. If live performance audio is on,
    // live.Get() is true, the negation gives false and the dropdown is disabled; turning it off
    // enables the dropdown again.
    hui::State<bool> live = m->livePerformanceAudioOn;
    return hui::VerticalStack{
        hui::HorizontalStack{heading, info}.alignItems(Layout::Alignment::centred).spacing(4).alignment(Layout::Alignment::leading),
        hui::Dropdown(m->myVoiceTargetLanguages, m->myVoiceTargetLanguageIndex)
            .prop(hui::props::kText, std::string())
            .dropdownSize(hui::Dropdown::panelRow)
            .percentWidth(hui::kFullWidth)
            .enabled(hui::Bind<bool>(hui::calc([live] { return !live.Get(); })))
            .accessibilityName(title)
            .id("voice.panel.my_voice_target")}
        .spacing(14)
        .percentWidth(hui::kFullWidth);
}

// The dropdown has no change handler: the list and the selected index both come from the model,
// and a new choice reaches it only through that bound index. The other dropdowns in this panel
// work the same way, so the order of a list and the meaning of its index have to change together.
hui::View ListeningSection(CVoiceTranslationDataModel* m) {
    const std::string title = Localised("LN_Language_You_Want_To_Hear_961527");
    return hui::VerticalStack{SectionTitle(title),
                              hui::Dropdown(m->listeningLanguages, m->listeningLanguageIndex)
                                  .prop(hui::props::kText, std::string())
                                  .dropdownSize(hui::Dropdown::panelRow)
                                  .percentWidth(hui::kFullWidth)
                                  .accessibilityName(title)
                                  .id("voice.panel.listening")}
        .spacing(14)
        .percentWidth(hui::kFullWidth);
}

hui::View BalanceSection(CVoiceTranslationDataModel* m) {
    // A copy is taken for the slider's handler to capture. It has to refer to the same underlying
    // value as m->audioBalance, because the handler writes through the copy while the slider
    // displays the model's field.
    hui::State<float> balance = m->audioBalance;
    // The fixed widths stop the slider from shifting as the percentage grows from one digit to
    // three. Of the 52 units, the text takes 36 and the spacing 4, which leaves 12 for the icon.
    // The translated column uses the same numbers in mirrored order, so the slider stays centred;
    // change both together.
    auto original = hui::HorizontalStack{hui::Text(m->originalVolumeText)
                                             .typography(hui::Text::subtitle)
                                             .color(std::string(hui::textNeutral))
                                             .wrapMode(hui::Text::noWrap)
                                             .width(36.f)
                                             .padding(1, 0, 0, 0)
                                             .id("voice.panel.original_percent"),
                                         hui::Image(m->originalVolumeIcon).id("voice.panel.original_icon")}
                        .alignItems(Layout::Alignment::centred)
                        .spacing(4)
                        .width(52.f);
    // With no upper width and a raised layout priority, the slider takes the room left between the
    // two fixed columns. Its value runs from 0 at the original side to 1 at the translated side,
    // so 0.25 sits a quarter of the way along. The handler is mutable because Set is called on a
    // captured copy.
    auto slider = hui::Slider(m->audioBalance)
                      .range(0.f, 1.f)
                      .showToolTip(false)
                      .maxWidth(hui::kUnbounded)
                      .layoutPriority(2)
                      .accessibilityName(Localised("LN_AX_Audio_Balance_961527"))
                      .onChange([balance](float v) mutable { balance.Set(v); })
                      .id("voice.panel.balance");
    auto translated = hui::HorizontalStack{hui::Image(m->translatedVolumeIcon).id("voice.panel.translated_icon"),
                                           hui::Text(m->translatedVolumeText)
                                               .typography(hui::Text::subtitle)
                                               .color(std::string(hui::textNeutral))
                                               .wrapMode(hui::Text::noWrap)
                                               .width(36.f)
                                               .id("voice.panel.translated_percent")}
                          .alignItems(Layout::Alignment::centred)
                          .spacing(4)
                          .width(52.f);
    auto labels = hui::HorizontalStack{hui::Text(Localised("LN_Original_961527"))
                                           .typography(hui::Text::subtitle)
                                           .color(std::string(hui::textNeutral)),
                                       hui::Text(Localised("LN_Translated_961527"))
                                           .typography(hui::Text::subtitle)
                                           .color(std::string(hui::textNeutral))}
                      .alignItems(Layout::Alignment::centred)
                      .justifyContent(Layout::JustifyContent::spaceBetween)
                      .percentWidth(hui::kFullWidth);
    return hui::VerticalStack{
        SectionTitle(Localised("LN_Balance_Audio_Volume_961527")),
        hui::VerticalStack{hui::HorizontalStack{original, slider, translated}.alignItems(Layout::Alignment::centred).spacing(2).percentWidth(hui::kFullWidth),
                           labels}
            .spacing(4)
            .percentWidth(hui::kFullWidth)}
        .spacing(10)
        .percentWidth(hui::kFullWidth);
}

hui::View VoiceSection(CVoiceTranslationDataModel* m) {
    const std::string styleTitle = Localised("LN_Translated_Voice_Style_961527");
    const std::string aiText = Localised("LN_Voices_AI_Generated_961527");
    const std::string varyText = Localised("LN_Voice_Style_Vary_By_Language_961527");
    // The AI notice is used twice: in the info button's popover and as the dropdown's accessible
    // description, so it is also announced when focus goes straight to the dropdown.
    auto style = hui::VerticalStack{
        hui::HorizontalStack{SectionTitle(styleTitle), InfoButton(aiText).id("voice.panel.style_info")}
            .alignItems(Layout::Alignment::centred)
            .spacing(4),
        hui::VerticalStack{hui::Dropdown(m->voiceStyles, m->voiceStyleIndex)
                               .prop(hui::props::kText, std::string())
                               .dropdownSize(hui::Dropdown::panelRow)
                               .percentWidth(hui::kFullWidth)
                               .accessibilityName(styleTitle)
                               .accessibilityDescription(aiText)
                               .id("voice.panel.voice_style"),
                           hui::Text(varyText)
                               .typography(hui::Text::subtitle)
                               .color(std::string(hui::textNeutral))
                               .padding(4, 0, 0, 0)
                               .accessibilityName(varyText)}
            .spacing(4)
            .percentWidth(hui::kFullWidth)}
                     .spacing(4)
                     .percentWidth(hui::kFullWidth);
    // Not localised: the row is never shown to users.
    auto engine = hui::VerticalStack{SectionTitle("Voice Engine"),
                                     hui::Dropdown(m->voiceEngines, m->voiceEngineIndex)
                                         .prop(hui::props::kText, std::string())
                                         .dropdownSize(hui::Dropdown::panelRow)
                                         .percentWidth(hui::kFullWidth)
                                         .accessibilityName(std::string("Voice Engine"))
                                         .id("voice.panel.engine")}
                      .spacing(4)
                      .percentWidth(hui::kFullWidth)
                      .visible(m->voiceEngineSelectorVisible);
    // The feedback row only reflects this status. Clicking a thumb calls the model and changes
    // nothing here directly, so an icon switches only once feedbackStatus itself has changed.
    hui::State<uui::UuiVoiceTranslationFeedbackStatus> status = m->feedbackStatus;
    // Makes an accessible name that spells out the selection, since the icon alone shows it only
    // visually. With a status of 1, the first button reads "Thumbs up, selected" and the second
    // "Thumbs down, not selected"; a status that is neither 1 nor 2 leaves both not selected. The
    // name is held as a raw pointer until evaluation, so pass string literals, not the buffer of a
    // temporary string.
    auto named = [status](const char* name, int selected) {
        return hui::Bind<std::string>(hui::calc([status, name, selected] {
            return std::string(name) + ", " + (static_cast<int>(status.Get()) == selected ? "selected" : "not selected");
        }));
    };
    // Picks the icon by the same comparison as named, with the same need for literals. Each button
    // must pass one number to both helpers, or its picture and its spoken state would disagree.
    // The numbers are compared with the enum cast to int, so renumbering the enum means changing
    // them here.
    auto icon = [status](const char* on, const char* off, int selected) {
        return hui::Bind<std::string>(
            hui::calc([status, on, off, selected] { return std::string(static_cast<int>(status.Get()) == selected ? on : off); }));
    };
    const std::string feedbackTitle = Localised("LN_Voice_Translator_feedback_title_1299939");
    auto feedback =
        hui::HorizontalStack{
            SectionTitle(feedbackTitle), hui::Spacer(),
            hui::HorizontalStack{
                hui::IconButton(icon("upvote_icon_14x14_primary.svg", "upvote_icon_14x14.svg", 1))
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .accessibilityName(named("Thumbs up", 1))
                    .onClick([] { CVoiceTranslationDataModel::GetInstance()->SubmitThumbsUpFeedback(); })
                    .id("voice.panel.thumbs_up"),
                hui::IconButton(icon("downvote_icon_14x14_primary.svg", "downvote_icon_14x14.svg", 2))
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .accessibilityName(named("Thumbs down", 2))
                    .onClick([] { CVoiceTranslationDataModel::GetInstance()->SubmitThumbsDownFeedback(); })
                    .id("voice.panel.thumbs_down")}
                .spacing(8)
                .alignItems(Layout::Alignment::centred)
                .accessibilityGroupName(feedbackTitle)}
            .alignItems(Layout::Alignment::centred)
            .justifyContent(Layout::JustifyContent::spaceBetween)
            .percentWidth(hui::kFullWidth)
            .visible(m->feedbackEntranceVisible)
            .id("voice.panel.feedback");
    return hui::VerticalStack{style, engine, feedback}.spacing(24);
}

// Builds both looks of the bottom area up front and lets translatorActive choose: the first view
// when it is true, the second when it is false.
hui::View StopArea(CVoiceTranslationDataModel* m) {
    const std::string offText = Localised("LN_Voice_Translator_Off_1217446");
    // Stopping from here runs no close callback, unlike in the popup: the panel stays open and
    // this button gives way to the off label when translatorActive turns false. The state
    // backgrounds are positional, with the normal, hover and press fills first, so their order
    // matters.
    auto on = hui::Pressable(hui::HorizontalStack{hui::Text(m->stopTranslatorText)
                                                      .typography(hui::Text::itemTitle)
                                                      .color(std::string(hui::textError))}
                                 .alignItems(Layout::Alignment::centred)
                                 .justifyContent(Layout::JustifyContent::centred)
                                 .percentWidth(hui::kFullWidth)
                                 .height(41.f))
                  .stateBackgrounds(std::vector<std::string>{hui::fillSubtleNeutral, hui::stateSubtleNeutralHover,
                                                             hui::stateSubtleNeutralPress, "", ""})
                  .borderRadius(20)
                  .accessibilityFocusable(true)
                  .accessibilityName(m->stopTranslatorText)
                  .accessibilityCustomRole(hui::customRoleAction)
                  .onClick([] { CVoiceTranslationDataModel::GetInstance()->StopTranslation(); })
                  .idObserver(m->stopTranslatorViewId)
                  .percentWidth(hui::kFullWidth)
                  .id("voice.panel.stop");
    // Height, width and corner radius match the stop button, so the area does not jump when the
    // two are swapped. It has no click handler, yet it stays focusable so that keyboard and screen
    // reader users can still find out that the translator is off.
    auto off = hui::HorizontalStack{hui::Text(offText).typography(hui::Text::itemTitle).color(std::string(hui::textNeutral))}
                   .alignItems(Layout::Alignment::centred)
                   .justifyContent(Layout::JustifyContent::centred)
                   .percentWidth(hui::kFullWidth)
                   .height(41.f)
                   .background(std::string(hui::fillSubtleNeutral))
                   .borderRadius(20)
                   .accessibilityFocusable(true)
                   .accessibilityName(offText)
                   .id("voice.panel.off");
    return hui::VerticalStack{hui::Conditional(m->translatorActive, on, off)}
        .padding(94, 16, 94, 16)
        .maxWidth(hui::kUnbounded);
}

}  // namespace

hui::View CConfVoiceTranslationView::Build() {
    CVoiceTranslationDataModel* m = CVoiceTranslationDataModel::GetInstance();
    // Has to come before the section helpers, which take the model's fields as they build and do
    // no initialising themselves.
    m->Initialize();
    const std::string name = Localised("LN_Voice_Translator_961527");
    // The banner row appears each time the banner comes into view.
    auto banner = hui::Conditional(
        m->coachmarkVisible,
        hui::VerticalStack{CTrialBannerView(m->coachmarkTitle, m->coachmarkDescription, OnBannerClosed)}
            .padding(12)
            .onAppear(OnBannerShown)
            .id("voice.panel.banner"));
    // The condition governs only whether the first section is shown. C++ evaluates the argument
    // first, so TranslateYourVoiceSection runs on every Build, even when the feature is
    // unavailable, and must not rely on its being available.
    auto sections = hui::VerticalStack{hui::Conditional(m->myVoiceTranslationAvailable, TranslateYourVoiceSection(m)),
                                       ListeningSection(m), BalanceSection(m), VoiceSection(m)}
                        .spacing(24)
                        .maxWidth(hui::kUnbounded)
                        .padding(16);
    // Only the sections scroll. The banner, the divider and the stop area are siblings of this
    // view, so stopping the translator stays within reach however long the settings get.
    auto scroll = hui::ScrollView(sections)
                      .accessibilityName(name)
                      .accessibilityIntent(hui::intentScrollArea)
                      .maxWidth(hui::kUnbounded)
                      .maxHeight(hui::kUnbounded);
    // The hide notice hangs on the outermost stack, so it follows the whole panel's disappearance
    // and not that of a single section. The handler fetches the model afresh and captures nothing
    // from this call.
    return hui::VerticalStack{banner, scroll, hui::Divider().accessibilityFocusable(false), StopArea(m)}
        .maxWidth(hui::kUnbounded)
        .maxHeight(hui::kUnbounded)
        .accessibilityName(name)
        .onDisappear([] { CVoiceTranslationDataModel::GetInstance()->NotifyVoiceTranslationPanelHide(); })
        .id("voice.panel");
}

// The banner knows nothing of coachmarks: it shows two texts and reports a click through the
// callback it was given. Hiding it is the owner's job, which OnBannerClosed does for the panel by
// clearing coachmarkVisible.
hui::View CTrialBannerView::Build() {
    hui::State<std::string> title = title_;
    hui::State<std::string> description = description_;
    // Joins the current title and description for the close button. The title is not focusable by
    // itself, so this is how its text is heard when focus lands on the button. Both states are
    // read inside the lambda, so the result follows later changes to either text.
    const hui::Bind<std::string> a11y(hui::calc([title, description] {
        return BuildBannerAccessibilityDescription(title.Get(), description.Get());
    }));
    // A screen reader reads what the banner shows, not its markup.
    const hui::Bind<std::string> descriptionName(
        hui::calc([description] { return hui::PlainTextOfHtml(description.Get()); }));
    // An empty title hides its row, leaving the description as the only text. The text column has
    // no upper width, so it takes the space beside the close button and wraps there.
    return hui::HorizontalStack{
        hui::VerticalStack{hui::Text(title_)
                               .typography(hui::Text::body)
                               .color(std::string(hui::textStrongerNeutral))
                               .wrapMode(hui::Text::wrap)
                               .accessibilityName(title_)
                               .accessibilityFocusable(false)
                               .visible(hui::Bind<bool>(hui::calc([title] { return !title.Get().empty(); })))
                               .id("voice.banner.title"),
                           hui::Text(description_)
                               .typography(hui::Text::itemDescription)
                               .color(std::string(hui::textStrongerNeutral))
                               .wrapMode(hui::Text::wrap)
                               .html(true)
                               .accessibilityName(descriptionName)
                               .id("voice.banner.description")}
            .spacing(4)
            .alignItems(Layout::Alignment::leading)
            .maxWidth(hui::kUnbounded),
        hui::IconButton(std::string("_VelumIcon_Close"))
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .onClick([onClose = onClose_] {
                // The callback was copied when the banner was built, so the click does not depend
                // on the view object still existing. With an empty callback the button does
                // nothing.
                if (onClose) onClose();
            })
            .accessibilityName(Localised("LN_AX_Dismiss_Banner_961527"))
            .accessibilityDescription(a11y)
            .id("voice.banner.close")}
        .spacing(12)
        .alignItems(Layout::Alignment::leading)
        .padding(14)
        .background(std::string(hui::fillSubtlerPrimary))
        .borderRadius(12)
        .border(std::string(kBannerBorder))
        .borderWidth(1.f)
        .percentWidth(hui::kFullWidth);
}

// Returns a builder that runs later, when the popup is opened, not the content itself. The
// bindings are captured by value because callers may pass temporaries: TranslateYourVoiceSection
// hands over plain strings and a badge style, whose converted bindings are gone by the end of that
// statement. Capturing the references would leave the builder with dangling ones.
hui::PopupContentBuilder GetPopoverView(const hui::Bind<std::string>& title,
                                        const hui::Bind<hui::Badge::Style>& badgeStyle,
                                        const hui::Bind<std::string>& badgeText,
                                        const hui::Bind<std::string>& description,
                                        const hui::Bind<bool>& closeVisible) {
    return [title, badgeStyle, badgeText, description, closeVisible](hui::PopupContext& context) {
        // The close function belongs to the popup being built, so it is taken from the context on
        // each run and copied into the button's handler. It is checked before use because it may
        // be empty.
        const std::function<void()> close = context.GetCloseFunc();
        auto header =
            hui::HorizontalStack{
                hui::HorizontalStack{hui::Text(title).typography(hui::Text::sectionTitle).color(std::string(hui::textStrongerNeutral)),
                                     hui::Badge(badgeText).badgeStyle(badgeStyle)}
                    .spacing(8)
                    .alignItems(Layout::Alignment::centred),
                hui::IconButton(std::string("_VelumIcon_Close"))
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .background(std::string(kClearColor))
                    .visible(closeVisible)
                    .onClick([close] {
                        if (close) close();
                    })
                    .accessibilityName(CSettingComponentString::GetInstance()->closeText)
                    .id("voice.popover.close")}
                .alignItems(Layout::Alignment::centred)
                .justifyContent(Layout::JustifyContent::spaceBetween)
                .width(360.f)
                .padding(20, 16, 20, 8);
        // A fixed width together with wrapping makes a long description grow downwards instead of
        // widening the popover beyond its header.
        auto text = hui::Text(description)
                        .typography(hui::Text::bodyLargeBold)
                        .color(std::string(hui::textStrongerNeutral))
                        .wrapMode(hui::Text::wrap)
                        .width(320.f)
                        .padding(20, 0, 20, 20);
        return std::make_shared<hui::View>(hui::VerticalStack{header, text}.id("voice.popover"));
    };
}
