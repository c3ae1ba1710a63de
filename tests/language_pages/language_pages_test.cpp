// The language page and its advanced page as a user meets them in the
// meeting's settings window.
#include <gtest/gtest.h>

#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_language/setting_panel_language.h>

#include "language_test_support.h"

namespace language_tests {
namespace {

// False both for a node that is absent and for one that is in the tree but hidden. Tests that need
// to tell the two apart look the node up themselves.
bool Shown(hui::MountedTree& tree, const std::string& testId) {
    hui::Node* n = tree.FindByTestId(testId);
    return n && n->IsShown();
}

// Finds the node that takes the click by its accessible name, because the handler may sit on a
// different node than the one that shows the text.
hui::Node* Clickable(hui::MountedTree& tree, const std::string& name) {
    return tree.Root()->FindFirst([&](const hui::Node& n) {
        return n.HasHandler(hui::events::kClick) && n.Get(hui::props::kAccessibilityName) == name;
    });
}

TEST_F(LanguageTest, LabelTypeChoosesTitleHelpAndSpacing) {
    struct Case {
        int labelType;
        const char* title;
        const char* help;  // null: no help text
        float pageSpacing;
        Layout::EdgeInsets padding;
    };
    // Type 2 is the odd one: it has no help text, and both the page spacing and the third padding
    // value drop to 4. The unknown type 7 must look exactly like type 0.
    const Case cases[] = {
        {1, "LN_Your_Speaking_Language_1200849", "LN_Your_Speaking_Language_Help_1200849", 8.f, {8, 6, 8, 6}},
        {2, "LN_Reprisa_Language_1200849", nullptr, 4.f, {8, 6, 4, 6}},
        {0, "LN_Meeting_Language_1200849", "LN_Meeting_Language_Help_1200849", 8.f, {8, 6, 8, 6}},
        {7, "LN_Meeting_Language_1200849", "LN_Meeting_Language_Help_1200849", 8.f, {8, 6, 8, 6}},
    };
    logic.SetSpeakingInfo(Info({1031, 1036}, 1036));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labelType);
        // Set before the mount, since the page reads the host's answers while it is built.
        logic.SetLabelType(c.labelType);
        auto tree = hui::Mount(SettingPanelLanguage());
        hui::Node* scroll = tree->FindByKind("ScrollView");
        ASSERT_TRUE(scroll);
        EXPECT_EQ(scroll->Get(hui::props::kAccessibilityName), T("LN_HUIST_Language_1200849"));
        EXPECT_EQ(scroll->Get(hui::props::kAccessibilityIntent), 2);
        EXPECT_EQ(scroll->VisualChildren().at(0)->PropOr(hui::props::kSpacing, -1.f), c.pageSpacing);

        hui::Node* title = tree->FindByText(T(c.title));
        ASSERT_TRUE(title && title->IsShown());
        EXPECT_EQ(title->Parent()->Get(hui::props::kPadding), c.padding);
        hui::Node* dropdown = tree->FindByTestId(SettingPanelLanguage::kSpeakingLanguageId);
        ASSERT_TRUE(dropdown && dropdown->IsShown());
        // 1036 is the second id, so row 1 is expected; -9 can only appear if no row was set.
        EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -9), 1);
        EXPECT_EQ(dropdown->Get(hui::props::kAccessibilityName), T(c.title));
        // The fallback "?" separates a missing description from an empty one: without help text
        // the property must still be set, to an empty string.
        EXPECT_EQ(dropdown->PropOr(hui::props::kAccessibilityDescription, "?"), c.help ? T(c.help) : "");
        if (c.help) {
            hui::Node* help = tree->FindByText(T(c.help));
            EXPECT_TRUE(help && help->IsShown());
        }
    }

    logic.SetSpeakingInfo(Info({1031}, 1031, /*shown=*/0));
    auto tree = hui::Mount(SettingPanelLanguage());
    EXPECT_FALSE(Shown(*tree, SettingPanelLanguage::kSpeakingLanguageId));
}

TEST_F(LanguageTest, TranslationSectionShowsItsDependantsWhileOn) {
    // The numbers are shown, enabled and on, so captions start visible and usable but switched
    // off, which hides everything that depends on them.
    logic.SetTranslateCaptionsOption({1, 1, 0});
    logic.SetShowOriginalOption({1, 1, 0});
    logic.SetTranslationInfo(Info({1031, 1036, 1041}, 1031));
    auto tree = hui::Mount(SettingPanelLanguage());
    hui::Node* row = tree->FindById("setting.item.TranslateCaptions");
    ASSERT_TRUE(row && row->IsShown());
    EXPECT_FALSE(Shown(*tree, SettingPanelLanguage::kTranslationLanguageId));
    EXPECT_FALSE(tree->FindByText(T("LN_Show_Orginal_And_Translated_Captions_722366")));

    // The real toggle is clicked instead of setting the model, so the whole path from the switch
    // to the host's logic is covered. The dependants are looked up only after the pending work has
    // run.
    ASSERT_TRUE(row->FindByKind("Toggle")->Click());
    host.RunPending();
    EXPECT_EQ(logic.Calls(), (Calls{"SetTranslateCaptions(true)"}));
    hui::Node* language = tree->FindByTestId(SettingPanelLanguage::kTranslationLanguageId);
    ASSERT_TRUE(language && language->IsShown());
    EXPECT_EQ(language->Get(hui::props::kAccessibilityName), T("LN_Translation_Language_1200849"));
    // Row 2 of the list is 1041, the id expected in the calls below.
    ASSERT_TRUE(language->Select(2));
    hui::Node* original = tree->FindById("setting.item.ShowOriginalAndTranslated");
    ASSERT_TRUE(original && original->IsShown());
    ASSERT_TRUE(original->FindByKind("Toggle")->Click());
    host.RunPending();
    EXPECT_EQ(logic.Calls(), (Calls{"SetTranslateCaptions(true)", "SetTranslationLanguage(1041)",
                                    "SetShowOriginalAndTranslated(true)"}));

    // The host hides the language list and locks the switch: the page follows at its next build.
    logic.SetTranslateCaptionsOption({1, 0, 1});
    logic.SetTranslationInfo(Info({1031, 1036, 1041}, 1041, /*shown=*/0));
    // Shown is 0 while the other two are 1, so this row is left out even though translation is on.
    logic.SetShowOriginalOption({0, 1, 1});
    tree = hui::Mount(SettingPanelLanguage());
    // The earlier tree is gone after the new mount and its nodes with it, so the row has to be
    // looked up again.
    row = tree->FindById("setting.item.TranslateCaptions");
    EXPECT_FALSE(row->FindByKind("Toggle")->Click());  // disabled
    EXPECT_FALSE(Shown(*tree, SettingPanelLanguage::kTranslationLanguageId));
    EXPECT_FALSE(tree->FindById("setting.item.ShowOriginalAndTranslated"));

    // A hidden switch is not built at all, unlike the language dropdowns, for which these tests
    // only ask that they are not shown.
    logic.SetTranslateCaptionsOption({0, 1, 1});
    tree = hui::Mount(SettingPanelLanguage());
    EXPECT_FALSE(tree->FindById("setting.item.TranslateCaptions"));
}

TEST_F(LanguageTest, AdvancedRowSwitchesToPage16OnlyWithTheSettingsManager) {
    const std::string advanced = T("LN_Advanced_114898");
    logic.SetAdvancedAvailable(0);
    {
        auto tree = hui::Mount(SettingPanelLanguage());
        // Here the node must exist and be hidden, so a null result would be wrong.
        EXPECT_FALSE(tree->FindByTestId(SettingPanelLanguage::kAdvancedId)->IsShown());
    }
    logic.SetAdvancedAvailable(1);
    {
        auto tree = hui::Mount(SettingPanelLanguage());  // no meeting-window hub yet
        hui::Node* row = Clickable(*tree, advanced);
        ASSERT_TRUE(row && row->IsShown());
        // The click is taken although there is no settings manager, and it must not leave a focus
        // request behind.
        EXPECT_TRUE(row->Click());  // nothing to switch
        EXPECT_FALSE(row->Get(hui::props::kFocused));
    }
    // Creates the settings manager that the row needs. The lookup right below would otherwise have
    // nothing to return.
    host.StartLibrary();
    CMeetingSettingMgr* settings = GetMeetingSettingMgr();
    ASSERT_TRUE(settings);
    auto tree = hui::Mount(SettingPanelLanguage());
    hui::Node* row = Clickable(*tree, advanced);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Click());
    host.RunPending();
    EXPECT_EQ(settings->GetCurrentPage(), CMeetingSettingMgr::kPageLanguageAdvanced);
    // Focus is not asked for on the way out, only when the language page becomes current again.
    EXPECT_FALSE(row->Get(hui::props::kFocused));
    // Back on the language page, focus returns to the row that opened the advanced page.
    settings->SetCurrentPage(CMeetingSettingMgr::kPageLanguage);
    EXPECT_TRUE(row->Get(hui::props::kFocused));
}

TEST_F(LanguageTest, AdvancedPageShowsAndSetsPrimaryAndSecondaryLanguages) {
    using Page = SettingPanelLanguageAdvanced;
    logic.SetPrimaryInfo(Info({1031, 1036}, 1036));
    // 9999 is not among the ids, so the secondary row falls back to 0 instead of -1. The list is
    // also disabled, which the Select further down relies on.
    logic.SetSecondaryInfo(Info({1033, 2052}, 9999, 1, /*enabled=*/0));
    conf.SetLanguageName(2052, "Chinese");
    auto tree = hui::Mount(Page());
    hui::Node* primary = tree->FindByTestId(Page::kPrimaryId);
    hui::Node* secondary = tree->FindByTestId(Page::kSecondaryId);
    ASSERT_TRUE(primary && secondary);
    EXPECT_EQ(primary->PropOr(hui::props::kSelectedIndex, -9), 1);
    EXPECT_EQ(secondary->PropOr(hui::props::kSelectedIndex, -9), 0);  // current not in the list
    EXPECT_EQ(secondary->Get(hui::props::kOptions),
              (std::vector<std::string>{"lang-1033", "Chinese"}));
    EXPECT_EQ(primary->Get(hui::props::kAccessibilityName), T("LN_Primary_Speaking_Language_1200849"));
    // A disabled dropdown refuses the choice. The exact list of calls below confirms that nothing
    // reached the host for it.
    EXPECT_FALSE(secondary->Select(1));  // disabled
    ASSERT_TRUE(primary->Select(0));
    EXPECT_EQ(logic.Calls(), (Calls{"SetPrimarySpeakingLanguage(1031)"}));

    hui::Node* info = tree->Root()->FindFirst([](const hui::Node& n) { return n.Kind() == "IconButton"; });
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Get(hui::props::kAccessibilityName),
              T("LN_AX_Secondary_Speaking_Language_Info_1200849"));
    // The tip is part of the popover, so it is searched there once the popover is open.
    ASSERT_TRUE(info->OpenPopover());
    EXPECT_TRUE(info->Popover()->FindByText(T("LN_Secondary_Speaking_Language_Tip_1200849")));

    // A second build installs nothing twice; the host's new answers show.
    logic.ClearCalls();
    logic.SetSecondaryInfo(Info({1033, 2052}, 1033));
    tree = hui::Mount(Page());
    ASSERT_TRUE(tree->FindByTestId(Page::kSecondaryId)->Select(1));
    // Exactly one call is expected; a change handler that was installed again by the second mount
    // would send it twice.
    EXPECT_EQ(logic.Calls(), (Calls{"SetSecondarySpeakingLanguage(2052)"}));

    // Without a conference the flags still follow the host, the lists stay.
    host.ConfApp().DefaultInst().SetLanguageAPI(nullptr);
    logic.SetPrimaryInfo(Info({1041}, 1041, /*shown=*/0));
    // The page's state is static and shared by its mounts, so refreshing it without an instance
    // also updates the mounted tree, as the last check shows.
    Page::RefreshState();
    EXPECT_FALSE(Page::primarySpeakingLanguageShown.Get());
    // These are the names from the earlier builds: without a conference the new list with 1041 is
    // not taken over.
    EXPECT_EQ(Page::primarySpeakingLanguageNames.Get(), (Names{"lang-1031", "lang-1036"}));
    EXPECT_FALSE(Shown(*tree, Page::kPrimaryId));
}

}  // namespace
}  // namespace language_tests
