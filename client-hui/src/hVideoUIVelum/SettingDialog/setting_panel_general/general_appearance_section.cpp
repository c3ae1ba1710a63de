// The appearance section of the general page: colour mode, accent theme with
// dark meetings and the team-chat sidebar contrast, and the emoji skin tone.
// Every control only assigns a state of the general model; the model's update
// functions write the policies and tell the host.
#include <string>
#include <vector>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/setting_panel_general_fields.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/appearance_option_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_title_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/theme_item_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

using hres::Res;

// Constant data of one colour-mode card. The title is a resource key, not a text, so it is looked
// up each time the section is built.
struct AppearanceOption {
    int value;
    const char* titleKey;
    const char* telemetryId;
};

// The value identifies a theme, not its place in the table. The third swatch, for instance, stands
// for 3 and the fourth for 2, so the table can be reordered without changing what a stored choice
// means.
struct ThemeOption {
    int value;  // policy numbering of the accent theme
    const char* nameKey;
    const char* image;
    const char* telemetryId;
};

// Shown in this order; agave (3) comes before rose (2).
constexpr ThemeOption kThemes[] = {
    {0, "LN_Theme_Name_Classic_643379", "theme_classic.png", "8b4bh3jf"},
    {1, "LN_Theme_Name_Bloom_643379", "theme_bloom.svg", "k6zdy109"},
    {3, "LN_Theme_Name_Agave_643379", "theme_agave.svg", "zucwv87x"},
    {2, "LN_Theme_Name_Rose_643379", "theme_rose.svg", "binhf41v"},
};

// Skin tones 1 to 6.
constexpr const char* kSkinToneKeys[] = {
    "LN_Default_98869",         "LN_Light_57774",           "LN_HUIST_Medium_Light_819462",
    "LN_Medium_148704",         "LN_HUIST_Medium_Dark_819462", "LN_Dark_57774",
};

// Heading shared by the colour-mode and skin-tone cards. The id is taken as given, so callers pass
// the complete string. The theme card uses SettingTitleView instead because it also has a second
// line of text.
hui::Text CardHeading(const std::string& text, const std::string& id) {
    return hui::Text(text)
        .typography(hui::Text::bodyLargeBold)
        .color(hui::textStrongerNeutral)
        .borderRadius(4)
        .id(id);
}

// Colour mode: light, dark or following the system, one picture card each.
hui::View ColorModeCard(CGeneralSettingDataModel* model, const std::string& sectionTitle,
                        const hui::State<std::string>& lightOptionImage, const hui::State<std::string>& darkOptionImage,
                        const hui::State<std::string>& systemOptionImage) {
    // Serves as the visible heading, as the name of the accessibility group and as the accessible
    // name of each card.
    const std::string colorModeText = Res("LN_HUIST_Color_Mode_819462");
    // Pairs the constant data of a mode with the state that holds its picture. The pictures are
    // states passed in by the panel, so they cannot sit in a constexpr table as the theme images
    // do.
    const struct {
        AppearanceOption option;
        hui::State<std::string> image;
    } modes[] = {
        {{CGeneralSettingDataModel::kLightMode, "LN_Light_98869", "65dzv6r8"}, lightOptionImage},
        {{CGeneralSettingDataModel::kDarkMode, "LN_Dark_98869", "17s4dmfy"}, darkOptionImage},
        {{CGeneralSettingDataModel::kFollowSystemMode, "LN_Appearance_System_643379", "dxlem3va"}, systemOptionImage},
    };
    hui::HorizontalStack modeRow;
    modeRow.spacing(8);
    for (const auto& mode : modes) {
        SettingAppearanceOptionView card;
        card.value = mode.option.value;
        card.title = Res(mode.option.titleKey);
        // The card receives the state and not the file name in it, so a name set later reaches the
        // card without this row being built again.
        card.image = mode.image;
        // All three cards share this one state, which makes them a single choice: the card whose
        // value equals it is the selected one.
        card.groupValue = model->appearanceMode;
        card.telemetryId = mode.option.telemetryId;
        card.telemetryModule = hui::settingsWindowModule;
        card.accessibilityName = colorModeText;
        modeRow.add(card);
    }
    // The heading lies inside the card, so hiding the card through colorModeVisible leaves no lone
    // heading behind.
    return general_page::SectionCard({CardHeading(colorModeText, "setting.item.ColorMode"), modeRow},
                                     general_page::kAppearanceCardPadding)
        .spacing(16)
        .accessibilityGroupName(colorModeText)
        .accessibilityName(sectionTitle)
        .visible(model->colorModeVisible);
}

// Accent theme: the swatches, dark meetings and the team-chat sidebar contrast.
hui::View ThemeCard(CGeneralSettingDataModel* model, const std::string& sectionTitle,
                    const hui::State<std::string>& sidebarRowBackground) {
    const std::string themeText = Res("LN_Theme_643379");
    // Used twice: as the second line under the theme title and as the help text of each swatch, so
    // that it can also be heard when focus is on a swatch.
    const std::string accentText = Res("LN_HUIST_Apply_An_Accent_Color_819462");
    SettingTitleView themeTitle(themeText, accentText);
    themeTitle.typography = hui::Text::sectionTitle;
    themeTitle.id = std::string(setting_widgets::kItemIdPrefix) + "Theme";

    hui::HorizontalStack swatches;
    // Locks the swatches together as a row. The dark-meetings toggle and the sidebar row below
    // take their states from elsewhere in the model and are not affected by this one.
    swatches.spacing(12).enabled(model->themeItemsEnabled);
    for (const ThemeOption& theme : kThemes) {
        // Each swatch gets the shared themeColor state and its own value. With themeColor at 3,
        // the agave swatch is the one that matches.
        SettingThemeItemView item(Res(theme.nameKey), theme.image, model->themeColor, theme.value);
        item.telemetryId = theme.telemetryId;
        item.telemetryModule = hui::settingsWindowModule;
        item.accessibilityName = themeText;
        item.accessibilityHelp = accentText;
        swatches.add(item);
    }

    SettingToggleView darkMeetings(Res("LN_General_AlwaysUseDarkThemeForMeetings_1306454"), std::string());
    darkMeetings.BindItemStates(model->darkThemeForMeetingsItem);

    // The enabled and visible states sit on the row, so the label and the selector are dimmed or
    // hidden together. The row's background comes from a state that belongs to the panel and is
    // changed by the hover handler.
    auto sidebarRow = hui::HorizontalStack{
        hui::Text(Res("LN_HUIST_Team_Chat_sidebar_973313")).typography(hui::Text::body).color(hui::textStrongerNeutral),
        hui::ThemeModeSelector()
            .colorMode(model->sidebarColorMode)
            .themeMode(model->themeMode)
            .accessibilityName(model->sidebarAccessibilityName),
    }
                          .alignItems(Layout::Alignment::centred)
                          .justifyContent(Layout::JustifyContent::spaceBetween)
                          .maxWidth(hui::kUnbounded)
                          .enabled(model->sidebarModeEnabled)
                          .padding(8)
                          .background(sidebarRowBackground)
                          .borderRadius(4)
                          .visible(model->sidebarModeVisible)
                          .id(setting_widgets::kItemIdPrefix)
                          .onHover([background = sidebarRowBackground](bool inside) mutable {
                              // An empty string takes the highlight away again. The handler holds
                              // its own copy of the state because it runs after this function has
                              // returned.
                              background.Set(inside ? setting_widgets::kHoverBackground : std::string());
                          });

    // themePanelVisible covers the whole card. While it is false, the sidebar row and the
    // dark-meetings toggle are hidden too, whatever their own states say.
    return general_page::SectionCard({themeTitle, swatches, darkMeetings, sidebarRow},
                                     general_page::kAppearanceCardPadding)
        .accessibilityGroupName(themeText)
        .accessibilityName(sectionTitle)
        .visible(model->themePanelVisible);
}

// Emoji skin tone: six tones in one row.
hui::View SkinToneCard(CGeneralSettingDataModel* model, const std::string& sectionTitle) {
    const std::string skinToneText = Res("LN_HUIST_Emoji_And_Reactions_Skin_Tone_819462");
    hui::HorizontalStack tones;
    tones.spacing(12);
    // The tone number starts at 1 and is used three ways: as the card's value, in the picture's
    // name and, less one, as the index of the key. For n = 3 that gives skin_tone_3.png and
    // kSkinToneKeys[2], medium light. The limit of 6 has to match the length of the key table.
    for (int n = 1; n <= 6; ++n) {
        tones.add(hui::SelectiveCard(n)
                      .fillImage("skin_tone_" + std::to_string(n) + ".png")
                      .groupValue(model->emojiSkinTone)
                      .size(48, 48)
                      .accessibilityName(Res(kSkinToneKeys[n - 1]))
                      .accessibilityDescription(skinToneText));
    }
    // Unlike the other two cards, this one has no visibility state, so it is present whenever the
    // section is.
    return general_page::SectionCard({CardHeading(skinToneText, "setting.item.EmojiSkinTone"), tones},
                                     general_page::kAppearanceCardPadding)
        .spacing(16)
        .accessibilityGroupName(skinToneText)
        .accessibilityName(sectionTitle);
}

}  // namespace

hui::View SettingPanelGeneral::GetAppearanceView() {
    CGeneralSettingDataModel* model = CGeneralSettingDataModel::GetInstance();

    // The dark card's picture has a fixed name, so it is simply set on each build, before the card
    // that shows it is made.
    darkOptionImage.Set("icon_theme_dark.svg");
    UpdateAppearanceResource();

    const std::string sectionTitle = Res("LN_Appearance_643379");
    auto heading = general_page::SectionHeading(sectionTitle, setting_widgets::kItemIdPrefix);

    // The panel keeps the image and background states and passes them in by reference. The cards
    // take copies that share the same values, so the panel can still change the pictures
    // afterwards.
    hui::View colorModeCard =
        ColorModeCard(model, sectionTitle, lightOptionImage, darkOptionImage, systemOptionImage);
    hui::View themeCard = ThemeCard(model, sectionTitle, sidebarRowBackground);
    hui::View skinToneCard = SkinToneCard(model, sectionTitle);

    return hui::VerticalStack{heading, colorModeCard, themeCard, skinToneCard}.spacing(12).percentWidth(1.f);
}
