/*
 * Builds a scrolling panel with four sections: font type, font size, colour and position. The view
 * stores nothing: it gets the shared accessibility model, initialises it, loads the labels and
 * binds each control to a field of that model. A choice made here goes directly into the model,
 * with no apply step or click handler in between.
 */
#include "hVideoUIVelum/meeting_component/caption_setting/conf_caption_setting_view.h"

#include <list>
#include <string>
#include <vector>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

hui::View CConfCaptionSettingView::Build() {
    CAccessibilitySettingDataModel* m = CAccessibilitySettingDataModel::GetInstance();
    // Runs on every Build, so it must bear being called again. It has to come before the sections,
    // since fontTypeList is copied into the dropdown below and fonts added later would show only
    // after another Build.
    m->Initialize();
    auto res = [](const char* key) { return hResString::LoadResString(key); };
    // Labels are plain strings loaded at this point, so they keep their wording until Build runs
    // again. Each one serves as both the visible heading and an accessibility text of its
    // section's controls, which keeps the two the same.
    const std::string fontType = res("LN_Font_Type_875284");
    const std::string position = res("LN_Position_875284");
    const std::string fontSize = res("LN_AU_FontSize_484710");
    // This view keeps its own colour key, apart from the page's.
    const std::string color = res("LN_Caption_Color_463494");
    // Makes four colour cards starting at preset first: row(0) covers presets 0 to 3 and row(4)
    // covers 4 to 7, so kCaptionPresets needs at least eight entries. p is both the array index
    // and the card's value, so reordering the presets changes which colour a given
    // captionColorIndex means. Both rows share that one group value, so choosing a card in one row
    // replaces a choice in the other.
    auto row = [&](int first) {
        std::vector<hui::View> cards;
        for (int p = first; p < first + 4; ++p)
            cards.push_back(hui::SelectiveCard(p)
                                .fillImage(std::string(CAccessibilitySettingDataModel::kCaptionPresets[p].image))
                                .selectedFrameRadius(6.f)
                                .selectedFrameWidth(2.f)
                                .groupValue(m->captionColorIndex)
                                .size(66.f, 32.f)
                                .accessibilityName(
                                    std::string(CAccessibilitySettingDataModel::kCaptionPresets[p].accessibilityName))
                                .accessibilityDescription(color));
        return hui::View(hui::HorizontalStack(std::move(cards)).spacing(4.f));
    };
    // The dropdowns bind the value member of their model field, while the slider and the cards
    // bind the field itself. The slider limits the font size to 14 to 64; the small and large
    // marks under it are only text and take no part in the range.
    hui::View sections = hui::VerticalStack{
        hui::VerticalStack{
            hui::Text(fontType).typography(hui::Text::body).color(hui::textStrongerNeutral).padding(0, 0, 0, 4),
            hui::Dropdown(std::string())
                .select(m->captionFontType.value)
                .option(std::list<std::string>(m->fontTypeList.begin(), m->fontTypeList.end()))
                .dropdownSize(hui::Dropdown::panelRow)
                .percentWidth(1.f)
                .accessibilityName(fontType)
                .id("caption.fontType"),
        }
            .spacing(4.f)
            .percentWidth(1.f),
        hui::VerticalStack{
            hui::Text(fontSize).typography(hui::Text::itemTitle),
            hui::VerticalStack{
                hui::Slider(m->captionFontSize)
                    .range(14.f, 64.f)
                    .showToolTip(true)
                    .percentWidth(1.f)
                    .height(16.f)
                    .accessibilityName(fontSize)
                    .id("caption.fontSize"),
                hui::HorizontalStack{
                    hui::Text(res("LN_Size_Mark_Small_268211")).typography(hui::Text::smallCaption).padding(8, 0, 0, 0),
                    hui::Text(res("LN_Size_Mark_Large_268211")).typography(hui::Text::smallCaption).padding(0, 0, 8, 0),
                }
                    .percentWidth(1.f)
                    .justifyContent(Layout::JustifyContent::spaceBetween),
            }
                .maxWidth(hui::kUnbounded),
        }
            .spacing(4.f)
            .percentWidth(1.f)
            .justifyContent(Layout::JustifyContent::spaceBetween),
        hui::VerticalStack{
            hui::Text(color).color(hui::textStrongerNeutral).typography(hui::Text::itemTitle),
            row(0),
            row(4),
        }
            .spacing(4.f)
            .percentWidth(1.f),
        hui::VerticalStack{
            hui::Text(position).typography(hui::Text::body).color(hui::textStrongerNeutral).padding(0, 0, 0, 4),
            hui::Dropdown(std::string())
                .select(m->captionPosition.value)
                .DoOptionArgs(hui::Text(res("LN_Pin_To_Bottom_875284")))
                .DoOptionArgs(hui::Text(res("LN_Pop_Out_Overlay_875284")))
                .dropdownSize(hui::Dropdown::panelRow)
                .percentWidth(1.f)
                .accessibilityName(position)
                .id("caption.position"),
        }
            .spacing(4.f)
            .percentWidth(1.f),
    }
                              .spacing(24.f)
                              .percentWidth(1.f);
    // The sections have a fixed order and no height limit of their own, so the scroll view is what
    // keeps the last one within reach in a short window.
    return hui::ScrollView(hui::VerticalStack{sections}
                               .alignment(Layout::Alignment::centred)
                               .maxWidth(hui::kUnbounded)
                               .padding(22, 16, 22, 0))
        .percentWidth(1.f);
}
