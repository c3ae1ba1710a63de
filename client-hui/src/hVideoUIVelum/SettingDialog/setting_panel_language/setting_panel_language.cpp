/*
 * Builds the two language pages of the meeting settings. The first draws states held by
 * CLanguageSettingDataModel and syncs them on each build; the advanced page keeps its own static
 * states and fills them straight from the language-panel logic. Host values go into those static
 * states quietly, so a read does not run the update functions that carry a choice back. The
 * drop-downs work with row numbers while the logic works with language ids, so LanguageNamesAndRow
 * turns ids into rows and the update functions turn a row into an id again.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_language/setting_panel_language.h"

#include <cstdint>
#include <vector>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_language/language_host.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_language/language_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/labeled_arrow_item.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace uui = ns_hv_conf_universal_ui;
using hui::kUnbounded;

namespace {

constexpr hui::TelemetryModule kInMeetingModule = hui::meetingWindowModule;

using hres::Res;

// The control itself gets no label, so callers must set accessibilityName. The speaking-language
// drop-downs also have a heading above them; the translation one has none, so that name is the
// only thing that identifies it.
hui::View Dropdown(const hui::State<std::list<std::string>>& names, const hui::State<int>& index,
                   const hui::State<bool>& enabled) {
    return hui::Dropdown(std::string()).option(names).select(index).dropdownSize(hui::Dropdown::panelRow).enabled(enabled);
}

hui::View Toggle(const std::string& title, const hui::State<bool>& on, const hui::State<bool>& enabled,
                 const std::string& id) {
    SettingToggleView row(title);
    row.on = on;
    row.enabled = enabled;
    row.telemetryModule = hui::TelemetryModule(kInMeetingModule);
    // An empty id leaves the row's own default id in place.
    if (!id.empty()) row.id = id;
    return row;
}

// The names of the ids and the row of the current one (row 0 when absent).
int LanguageNamesAndRow(IConfLanguageAPI& conf, const uui::LanguageSelectorInfo& info, std::list<std::string>& names) {
    // -1 means "not found yet", which keeps the first match if an id occurs twice. With ids {10,
    // 20, 30} and current id 20 the result is row 1; with current id 99, or no ids at all, it is
    // row 0.
    int row = -1;
    for (std::size_t i = 0; i < info.languageIds.size(); ++i) {
        // Names are appended in id order without clearing the list, so the caller must pass an
        // empty one. Row n of the drop-down then stands for languageIds[n], which the update
        // functions of the advanced page rely on.
        names.push_back(conf.GetLanguageName(info.languageIds[i]).str());
        if (row < 0 && info.languageIds[i] == info.currentLanguageId) row = static_cast<int>(i);
    }
    return row < 0 ? 0 : row;
}

// Set by the first build of the advanced page. The states it guards are static and outlive each
// page, so their update functions need installing only once.
bool installed = false;

}  // namespace

hui::View SettingPanelLanguage::Build() {
    CLanguageSettingDataModel* m = CLanguageSettingDataModel::GetInstance();
    m->Initialize();
    // Both syncs come before any view is made, so the drop-downs start with the host's current
    // names and rows.
    m->SyncMeetingSpeakingLanguageData();
    m->SyncTranslatedLanguageData();
    // Read once per build and used only for layout: it tightens the bottom padding of the speaking
    // block and the spacing of the page from 8 to 4.
    const bool simulatedLive = m->GetLanguageLabelType() == uui::kLanguageLabelSimulatedLive;

    // The help text is used twice: as the drop-down's accessibility description, which is set
    // whether or not the help is shown, and as a visible line that depends on
    // speakingLanguageHelpShown.
    hui::View speaking = hui::Conditional(
        m->speakingLanguageShown,
        hui::VerticalStack{
            hui::Text(m->speakingLanguageTitle).typography(hui::Text::body).color(hui::textStrongerNeutral),
            hui::VerticalStack{
                hui::View(Dropdown(m->speakingLanguageNames, m->speakingLanguageIndex, m->speakingLanguageEnabled))
                    .percentWidth(1.f)
                    .accessibilityName(m->speakingLanguageTitle)
                    .accessibilityDescription(m->speakingLanguageHelp)
                    .testId(kSpeakingLanguageId),
                hui::Conditional(m->speakingLanguageHelpShown,
                                 hui::Text(m->speakingLanguageHelp).typography(hui::Text::subtitle).color(hui::textNeutral)),
            }
                .spacing(4.f),
        }
            .spacing(4.f)
            .percentWidth(1.f)
            .padding(8.f, 6.f, simulatedLive ? 4.f : 8.f, 6.f));

    // The conditions are nested: the language drop-down and the show-original toggle need
    // translateCaptionsOn as well as their own shown state. With translation off and
    // translationLanguageShown true, only the translate toggle is drawn.
    hui::View translation = hui::Conditional(
        m->translateCaptionsShown,
        hui::VerticalStack{
            Toggle(Res("LN_Translate_Captions_1200849"), m->translateCaptionsOn, m->translateCaptionsEnabled,
                   "TranslateCaptions"),
            hui::Conditional(
                m->translateCaptionsOn,
                hui::VerticalStack{
                    hui::Conditional(m->translationLanguageShown,
                                     hui::View(Dropdown(m->translationLanguageNames, m->translationLanguageIndex,
                                                        m->translationLanguageEnabled))
                                         .accessibilityName(Res("LN_Translation_Language_1200849"))
                                         .padding(8.f, 4.f, 8.f, 6.f)
                                         .testId(kTranslationLanguageId)),
                    hui::Conditional(m->showOriginalAndTranslatedShown,
                                     Toggle(Res("LN_Show_Orginal_And_Translated_Captions_722366"),
                                            m->showOriginalAndTranslated, m->showOriginalAndTranslatedEnabled,
                                            "ShowOriginalAndTranslated")),
                }
                    .spacing(8.f)),
        }
            .spacing(1.f));

    LabeledArrowItem advanced;
    advanced.title = Res("LN_Advanced_114898");
    advanced.accessibilityName = advanced.title;
    // Focus comes back to the row when the advanced page is left.
    if (CMeetingSettingMgr* settings = GetMeetingSettingMgr())
        advanced.focused = *settings->ReturnFocusState(CMeetingSettingMgr::kPageLanguageAdvanced);
    // The manager is looked up again on each click instead of being captured, so the row keeps no
    // pointer to it, and a click without a manager does nothing.
    advanced.onClick = [] {
        if (CMeetingSettingMgr* settings = GetMeetingSettingMgr())
            settings->SetCurrentPage(CMeetingSettingMgr::kPageLanguageAdvanced);
    };

    return hui::ScrollView(hui::VerticalStack{speaking, translation,
                                              hui::View(advanced).visible(m->advancedShown).testId(kAdvancedId)}
                               .spacing(simulatedLive ? 4.f : 8.f)
                               .percentWidth(1.f))
        .accessibilityName(Res("LN_HUIST_Language_1200849"))
        .accessibilityIntent(hui::intentScrollArea)
        .maxWidth(kUnbounded)
        .maxHeight(kUnbounded);
}

// These initial values are repeated in ResetStates; change both together, or a reset will no
// longer give the state of a fresh start.
hui::State<std::list<std::string>> SettingPanelLanguageAdvanced::primarySpeakingLanguageNames;
hui::State<std::list<std::string>> SettingPanelLanguageAdvanced::secondarySpeakingLanguageNames;
hui::State<int> SettingPanelLanguageAdvanced::primarySpeakingLanguageIndex{0};
hui::State<int> SettingPanelLanguageAdvanced::secondarySpeakingLanguageIndex{0};
hui::State<bool> SettingPanelLanguageAdvanced::primarySpeakingLanguageShown{false};
hui::State<bool> SettingPanelLanguageAdvanced::primarySpeakingLanguageEnabled{true};
hui::State<bool> SettingPanelLanguageAdvanced::secondarySpeakingLanguageShown{false};
hui::State<bool> SettingPanelLanguageAdvanced::secondarySpeakingLanguageEnabled{true};

// Without the logic nothing is touched. The values are set quietly because the update functions on
// the two index states would otherwise send the host's own language back to it.
void SettingPanelLanguageAdvanced::RefreshState() {
    uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
    if (!logic) return;
    const uui::LanguageSelectorInfo p = logic->GetPrimarySpeakingLanguageInfo();
    const uui::LanguageSelectorInfo s = logic->GetSecondarySpeakingLanguageInfo();
    primarySpeakingLanguageShown.SetWithoutNotify(p.shown != 0);
    primarySpeakingLanguageEnabled.SetWithoutNotify(p.enabled != 0);
    secondarySpeakingLanguageShown.SetWithoutNotify(s.shown != 0);
    secondarySpeakingLanguageEnabled.SetWithoutNotify(s.enabled != 0);
    // The conference is needed only to turn ids into names. Without it the shown and enabled flags
    // above are already up to date, while names and rows keep their previous values as matching
    // pairs.
    IConfLanguageAPI* conf = GetActiveLanguageConf();
    if (!conf) return;
    std::list<std::string> primaryNames, secondaryNames;
    const int primaryRow = LanguageNamesAndRow(*conf, p, primaryNames);
    const int secondaryRow = LanguageNamesAndRow(*conf, s, secondaryNames);
    primarySpeakingLanguageNames.SetWithoutNotify(std::move(primaryNames));
    secondarySpeakingLanguageNames.SetWithoutNotify(std::move(secondaryNames));
    primarySpeakingLanguageIndex.SetWithoutNotify(primaryRow);
    secondarySpeakingLanguageIndex.SetWithoutNotify(secondaryRow);
}

// Quiet as well, so going back to row 0 does not choose a language. The installed flag and the
// update functions are left alone; the next build only has to read the host again.
void SettingPanelLanguageAdvanced::ResetStates() {
    primarySpeakingLanguageNames.SetWithoutNotify({});
    secondarySpeakingLanguageNames.SetWithoutNotify({});
    primarySpeakingLanguageIndex.SetWithoutNotify(0);
    secondarySpeakingLanguageIndex.SetWithoutNotify(0);
    primarySpeakingLanguageShown.SetWithoutNotify(false);
    primarySpeakingLanguageEnabled.SetWithoutNotify(true);
    secondarySpeakingLanguageShown.SetWithoutNotify(false);
    secondarySpeakingLanguageEnabled.SetWithoutNotify(true);
}

hui::View SettingPanelLanguageAdvanced::Build() {
    RefreshState();
    if (!installed) {
        installed = true;
        // The ids are fetched again when the user chooses, because the state holds only a row.
        // With three ids, rows 0 to 2 are passed on and rows such as -1 or 3 are dropped.
        primarySpeakingLanguageIndex.SetUpdate([](const int& row) {
            uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
            if (!logic) return;
            const uui::LanguageSelectorInfo info = logic->GetPrimarySpeakingLanguageInfo();
            if (row >= 0 && static_cast<std::size_t>(row) < info.languageIds.size())
                logic->SetPrimarySpeakingLanguage(info.languageIds[static_cast<std::size_t>(row)]);
        });
        // Works like the primary one but uses the secondary selector's own ids; the two lists may
        // differ, so a row of one must not be looked up in the other.
        secondarySpeakingLanguageIndex.SetUpdate([](const int& row) {
            uui::ISettingLanguagePanelLogic* logic = GetSettingLanguagePanelLogic();
            if (!logic) return;
            const uui::LanguageSelectorInfo info = logic->GetSecondarySpeakingLanguageInfo();
            if (row >= 0 && static_cast<std::size_t>(row) < info.languageIds.size())
                logic->SetSecondarySpeakingLanguage(info.languageIds[static_cast<std::size_t>(row)]);
        });
    }

    // Loaded once and used both as the visible heading and as the drop-down's accessible name,
    // which keeps the two the same.
    const std::string primaryText = Res("LN_Primary_Speaking_Language_1200849");
    const std::string secondaryText = Res("LN_Secondary_Speaking_Language_1200849");
    hui::View primary = hui::Conditional(
        primarySpeakingLanguageShown,
        hui::VerticalStack{
            hui::Text(primaryText).typography(hui::Text::body).color(hui::textStrongerNeutral),
            hui::View(Dropdown(primarySpeakingLanguageNames, primarySpeakingLanguageIndex,
                               primarySpeakingLanguageEnabled))
                .accessibilityName(primaryText)
                .testId(kPrimaryId),
        }
            .spacing(4.f)
            .padding(8.f, 6.f, 8.f, 6.f));
    // Differs from the primary block by an information button beside the heading. The button shows
    // only an icon, so it needs an accessible name of its own; its popover holds the explanation.
    hui::View secondary = hui::Conditional(
        secondarySpeakingLanguageShown,
        hui::VerticalStack{
            hui::HorizontalStack{
                hui::Text(secondaryText).typography(hui::Text::body).color(hui::textStrongerNeutral),
                hui::IconButton(hui::IconButton::kInformationIcon)
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .enabled(true)
                    .accessibilityName(Res("LN_AX_Secondary_Speaking_Language_Info_1200849"))
                    .popover(BuildPopoverTextView(Res("LN_Secondary_Speaking_Language_Tip_1200849"))),
            }
                .spacing(2.f)
                .alignItems(Layout::Alignment::centred),
            hui::View(Dropdown(secondarySpeakingLanguageNames, secondarySpeakingLanguageIndex,
                               secondarySpeakingLanguageEnabled))
                .accessibilityName(secondaryText)
                .testId(kSecondaryId),
        }
            .spacing(2.f)
            .padding(8.f, 6.f, 8.f, 6.f));

    return hui::ScrollView(hui::VerticalStack{primary, secondary}.spacing(4.f).percentWidth(1.f))
        .maxWidth(kUnbounded)
        .maxHeight(kUnbounded);
}
