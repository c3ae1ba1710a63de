// The accessibility page mounted and used as a user would.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <hUI/hui.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/accessibility_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_accessibility/setting_panel_accessibility.h"
#include "hVideoUIVelum/meeting_component/caption_setting/conf_caption_setting_view.h"

namespace {

using Model = CAccessibilitySettingDataModel;
using S = std::vector<std::string>;

std::string Res(const char* key) { return hResString::LoadResString(key); }

class AccessibilityPageTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
    fake_host::FakeConfApp conf;
    fake_host::FakePTApp pt;
    std::unique_ptr<hui::MountedTree> tree;

    void TearDown() override {
        // The page goes before the model it is bound to, and both go before the fakes.
        tree.reset();
        Model::ReleaseInstance();
    }
    // Whatever mounting itself records is dropped, so tests see just the results of their own
    // actions. The page uses the singleton model, so values set on it before this call are there
    // when the page is built.
    void Show(bool inMeeting = false) {
        tree = hui::Mount(SettingPanelAccessibility(inMeeting));
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
    }
    S Writes() {
        S out;
        for (const auto& [id, value] : host.PolicyWriteTexts()) out.push_back(std::to_string(id) + "=" + value);
        return out;
    }
    // Climbs from the label to the closest ancestor that finds a Toggle. Gives null when the label
    // is not on the page, which the tests use as a presence check.
    hui::Node* Toggle(const char* key) {
        hui::Node* text = tree->FindByText(Res(key));
        for (hui::Node* n = text; n; n = n->Parent())
            if (hui::Node* t = n->FindByKind("Toggle")) return t;
        return nullptr;
    }
};

TEST_F(AccessibilityPageTest, TheMeetingVariantShowsOnlyAlwaysShowAndCaptionStyle) {
    // On the second pass the meeting page is mounted before the assignment destroys the first one,
    // so both exist for a moment.
    for (bool inMeeting : {false, true}) {
        Show(inMeeting);
        EXPECT_EQ(tree->FindById("setting.item.AccessibilityChatDisplaySize") != nullptr, !inMeeting);
        EXPECT_EQ(tree->FindById("setting.item.AccessibilityRestoreAlerts") != nullptr, !inMeeting);
        EXPECT_NE(Toggle("LN_HUIST_Always_Show_Caption_Available_1200849"), nullptr);
        EXPECT_NE(tree->FindByKind("CaptionPreview"), nullptr);
        // The same switch reports under module 6 in a meeting and under 4 in the settings.
        EXPECT_EQ(Toggle("LN_HUIST_Always_Show_Caption_Available_1200849")->Get(hui::props::kTelemetryModule),
                  inMeeting ? 6 : 4);
    }
}

TEST_F(AccessibilityPageTest, ThePreviewFollowsSizeColourAndFontAtOnce) {
    Model* m = Model::GetInstance();
    // Filled before mounting, so the font dropdown has an entry 1 to select.
    m->fontTypeList = {"Sans", "Serif"};
    Show();
    // The node is fetched before the changes and read after them, so the preview has to update in
    // place and not be replaced.
    hui::Node* preview = tree->FindByKind("CaptionPreview");
    ASSERT_TRUE(tree->FindById("setting.item.AccessibilityCaptionFontSize")->Slide(30.f));
    auto cards = tree->FindAll([](const hui::Node& n) { return n.Kind() == "SelectiveCard"; });
    // One card for each preset 0..7, so the card's position is the preset number.
    ASSERT_EQ(cards.size(), 8u);
    ASSERT_TRUE(cards[5]->Click());
    ASSERT_TRUE(tree->FindById("setting.item.AccessibilityCaptionFontType")->Select(1));
    const hui::CaptionPreviewShown shown = hui::CaptionPreviewState(*preview);
    EXPECT_EQ(shown.fontSize, 30.f);
    EXPECT_EQ(shown.translationFontSize, 30.f);
    EXPECT_EQ(shown.captionColor, "#000000FF");
    EXPECT_EQ(shown.translationColor, "#8F7000FF");
    EXPECT_EQ(shown.backgroundColor, "#F0F5FFFF");
    EXPECT_EQ(shown.fontName, "Serif");
    EXPECT_EQ(shown.caption, Res("LN_Closed_Captioning_Will_Look_Like_This_463494"));
    EXPECT_TRUE(cards[5]->Get(hui::props::kIsSelected));
    // The font size is missing here because it is not a numbered policy; it goes to the
    // application context and is reported as event 151.
    EXPECT_EQ(Writes(), (S{"132=5", "642=false", "129=Serif"}));
}

// The host reads a preset stored elsewhere into the page: the preview takes
// that preset's colours, and reading writes nothing back.
TEST_F(AccessibilityPageTest, ThePreviewFollowsThePresetTheHostReadsIn) {
    Show();
    hui::Node* preview = tree->FindByKind("CaptionPreview");
    auto cards = tree->FindAll([](const hui::Node& n) { return n.Kind() == "SelectiveCard"; });
    ASSERT_EQ(cards.size(), 8u);
    // Captions are white at first, so the black expected below proves that the preview changed.
    ASSERT_EQ(hui::CaptionPreviewState(*preview).captionColor, "#FFFFFFFF");
    // Seeding changes just the stored value. The page shows it once UpdateCaptionTheme reads it
    // into the model.
    host.SeedInt(132, 5);
    Model::GetInstance()->UpdateCaptionTheme();
    const hui::CaptionPreviewShown shown = hui::CaptionPreviewState(*preview);
    EXPECT_TRUE(cards[5]->Get(hui::props::kIsSelected));
    EXPECT_EQ(shown.captionColor, "#000000FF");
    EXPECT_EQ(shown.translationColor, "#8F7000FF");
    EXPECT_EQ(shown.backgroundColor, "#F0F5FFFF");
    // A click on the same card would write 132=5 and 642=false. A preset that is merely read must
    // not be stored again or stop the following of the theme.
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(host.SettingEvents().Events().empty());
}

TEST_F(AccessibilityPageTest, RestoreTurnsEveryAlertOnWithOneWrite) {
    // A valid mask without any bit, so all alerts start off and the restore has something to
    // change. It is seeded before mounting because the model reads it then.
    host.SeedString(847, "0");
    Show();
    ASSERT_FALSE(Toggle("LN_AXIMChatReceived_19946")->PropOr(hui::props::kOn, true));
    ASSERT_TRUE(tree->FindById("setting.item.AccessibilityRestoreAlerts")->Click());
    // The whole mask is stored at once, not switch by switch, and is reported as the single event
    // 165.
    EXPECT_EQ(Writes(), (S{"847=9223372036854775807"}));
    ASSERT_EQ(host.SettingEvents().Events().size(), 1u);
    EXPECT_EQ(host.SettingEvents().Events()[0].event, 165);
    for (const auto& a : Model::GetInstance()->ReaderAlerts())
        EXPECT_TRUE(Toggle(a.textKey)->Get(hui::props::kOn)) << a.textKey;
    // One switch afterwards keeps the other sixteen.
    host.ClearPolicyWrites();
    ASSERT_TRUE(Toggle("LN_AXParticipantJL_19946")->SetOn(false));
    // Bit 1 is cleared from the restored mask, so its value drops by 2.
    EXPECT_EQ(Writes(), (S{"847=9223372036854775805"}));
}

TEST_F(AccessibilityPageTest, PopOutWordingAndRowHover) {
    // Set before mounting, so the position options are built with the pop-out wording.
    conf.DefaultInst().Context().SetPopOutWording(true);
    Show();
    auto options = tree->FindById("setting.item.AccessibilityCaptionPosition")
                       ->PropOr(hui::props::kOptions, std::vector<std::string>());
    EXPECT_EQ(options, (S{Res("LN_Pin_To_Bottom_875284"), Res("Pop Out")}));
    // The hover background belongs to the row around the control, not to the control itself.
    hui::Node* row = tree->FindById("setting.item.AccessibilityChatDisplaySize")->Parent();
    ASSERT_TRUE(row->Hover(true));
    EXPECT_EQ(row->Get(hui::props::kBackground), "state/state-subtle-neutral-hover");
    row->Hover(false);
    EXPECT_EQ(row->PropOr(hui::props::kBackground, "x"), "");
    ASSERT_TRUE(tree->FindById("setting.item.AccessibilityChatDisplaySize")->Parent()->FindByKind("Dropdown")->Select(5));
    // Selecting the size is the one reported action; hovering over the row adds no event.
    ASSERT_EQ(host.SettingEvents().Events().size(), 1u);
    EXPECT_EQ(host.SettingEvents().Events()[0].event, 149);
}

}  // namespace

namespace {

// The page and the meeting view are mounted side by side on one singleton model, so a choice in
// the view has to show in the page as well.
TEST_F(AccessibilityPageTest, TheMeetingCaptionViewWritesThroughTheSameModel) {
    Model* m = Model::GetInstance();
    m->fontTypeList = {"Sans", "Serif"};
    Show();
    auto view = hui::Mount(CConfCaptionSettingView());
    // Mounting the view comes after Show has cleared the records, so they are cleared again.
    host.ClearPolicyWrites();
    auto cards = view->FindAll([](const hui::Node& n) { return n.Kind() == "SelectiveCard"; });
    ASSERT_EQ(cards.size(), 8u);
    ASSERT_TRUE(cards[2]->Click());
    EXPECT_EQ(Writes(), (S{"132=2", "642=false"}));
    // Read from the page's tree, although the click was made in the view: the change travels
    // through the shared model.
    EXPECT_EQ(hui::CaptionPreviewState(*tree->FindByKind("CaptionPreview")).backgroundColor, "#0F3433FF")
        << "the page's preview follows at once";
    host.ClearPolicyWrites();
    ASSERT_TRUE(cards[2]->Click());
    EXPECT_TRUE(Writes().empty()) << "the selected card again writes nothing";
    ASSERT_TRUE(view->FindById("caption.position")->Select(1));
    EXPECT_EQ(Writes(), (S{"131=1"}));
    ASSERT_TRUE(view->FindById("caption.fontSize")->Slide(40.f));
    // Events have been collecting since Show, so just the newest one is looked at.
    EXPECT_EQ(host.SettingEvents().Events().back().event, 151);
    // Building it again and again installs the model's functions once.
    const std::size_t updates = m->captionColorIndex.UpdateCount();
    // Each tree is a temporary and is destroyed at the end of its statement, so the count must
    // stay the same across building and tearing down.
    for (int i = 0; i < 20; ++i) hui::Mount(CConfCaptionSettingView());
    EXPECT_EQ(m->captionColorIndex.UpdateCount(), updates);
}

}  // namespace
