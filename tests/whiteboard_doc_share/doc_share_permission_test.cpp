// The document-share permission dialog: what the host's document allows, the
// user's choices and the answer that reaches the host on the next loop turn.
#include <fake_host/doc_share_sink.h>
#include <hUI/control_state.h>
#include <hUI/tokens.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/AlertDialog/alert_dialog_text.h>
#include <hVideoUIVelum/meeting_component/doc_share_permission/doc_share_permission_views.h>

#include "sharing_fixture.h"

namespace {

using namespace sharing_test;
using namespace doc_share_permission;

// The dialog manager comes from the client's hub and is not owned here. It stays null when the hub
// is missing or the cast fails, which is why tests that use it assert mgr first.
class DocShareTest : public SharingTest {
protected:
    DocShareTest() {
        if (auto* hub = HUIClientMgr::getInstance()->GetVideoMgrHub())
            mgr = dynamic_cast<CDocSharePermissionDialogMgr*>(hub->GetDocSharePermissionDialogMgr());
        // The manager keeps a pointer to this fixture's sink, so the destructor has to take it
        // back before the sink goes.
        if (mgr) mgr->SetDialogSink(&sink);
    }
    ~DocShareTest() override {
        // The hub is asked for again because the manager belongs to it: once the hub is gone, mgr
        // may no longer be used.
        if (mgr && HUIClientMgr::getInstance()->GetVideoMgrHub()) mgr->SetDialogSink(nullptr);
    }
    // Shows the dialog and mounts the view the host would place.
    void Open(std::uint32_t type, std::uint32_t maxLevel, bool persist) {
        mgr->Show(DocSharePermissionInfo{type, maxLevel, persist});
        // Show comes first because it sets the state the view displays. Assigning the tree
        // destroys the previous one, so node pointers from an earlier Open are invalid afterwards.
        tree = hui::Mount(*mgr->GetContentView());
    }
    // Finds a card by its accessible name, as assistive technology would. A hidden card counts as
    // absent, so null means that the user doesn't see it.
    hui::Node* Card(const char* titleKey) {
        return tree->Root()->FindFirst([&](const hui::Node& n) {
            return n.Kind() == "Pressable" && n.Get(hui::props::kAccessibilityName) == L(titleKey) &&
                   n.IsShown();
        });
    }
    hui::Node* Present() { return Card("LN_DocSharePerm_Present_1256560"); }
    hui::Node* Collaborate() { return Card("LN_Collaborate_318302"); }
    // Null when the view has no drop-down. Unlike Card, it doesn't ask whether the node is shown,
    // so a drop-down on a hidden card is still found.
    hui::Node* Levels() { return tree->FindByKind("Dropdown"); }
    hui::Node* Button(const std::string& text) {
        return tree->Root()->FindFirst(
            [&](const hui::Node& n) { return n.Kind() == "BasicButton" && n.Text() == text; });
    }
    std::string FileName(const char* key) { return L(key); }

    fake_host::RecordingDocSharePermissionSink sink;
    CDocSharePermissionDialogMgr* mgr = nullptr;
    std::unique_ptr<hui::MountedTree> tree;
};

TEST_F(DocShareTest, TheDocumentDecidesTheCardsLevelsAndDefaults) {
    ASSERT_TRUE(mgr);
    struct Case {
        std::uint32_t type;
        std::uint32_t maxLevel;
        bool webinar;
        bool present;      // present card shown
        bool collaborate;  // collaborate card shown
        bool presentChosen;
        bool clickable;        // the shown cards take clicks
        std::size_t levels;    // drop-down entries (0: no drop-down)
        int levelIndex;
        bool pickerEnabled;
    };
    // The rows follow a few rules. The level index is the maximum minus one, but 0 for a maximum
    // of 0, and the picker is enabled only above 1. Cards take clicks only when both are shown, as
    // there is nothing to choose otherwise. With both shown, type 1 starts on present and type 5
    // on collaborate. The drop-down has one entry per allowed level, except for types 5 and 0,
    // which have none: type 3 with maximum 2 gives two entries, index 1.
    const Case cases[] = {
        {5, 3, false, true, true, false, true, 0, 2, true},
        {5, 2, false, true, false, true, false, 0, 1, true},
        {1, 3, false, true, true, true, true, 3, 2, true},
        {1, 3, true, true, false, true, false, 3, 2, true},
        {3, 2, false, false, true, false, false, 2, 1, true},
        {3, 3, false, false, true, false, false, 3, 2, true},
        {2, 1, false, false, true, false, false, 1, 0, false},
        {4, 0, false, false, true, false, false, 0, 0, false},
        {0, 3, false, false, true, false, false, 0, 2, true},
        {9, 3, false, false, true, false, false, 3, 2, true},
    };
    // One manager serves all rows, so each Show must replace the previous row's choices with the
    // new document's defaults. Row two, for example, has to move from collaborate back to present.
    for (const Case& c : cases) {
        Context().SetWebinar(c.webinar);
        Open(c.type, c.maxLevel, true);
        // Added to each failure message, since the loop would otherwise not tell which row failed.
        const std::string at = "type " + std::to_string(c.type) + " max " + std::to_string(c.maxLevel) +
                               (c.webinar ? " webinar" : "");
        EXPECT_EQ(Present() != nullptr, c.present) << at;
        EXPECT_EQ(Collaborate() != nullptr, c.collaborate) << at;
        EXPECT_EQ(mgr->presentSelected.Get(), c.presentChosen) << at;
        // The two flags are opposites after Show: exactly one card is chosen, even when only one
        // is shown.
        EXPECT_EQ(mgr->collaborateSelected.Get(), !c.presentChosen) << at;
        for (hui::Node* card : {Present(), Collaborate()}) {
            if (card) {
                EXPECT_EQ(card->HasHandler(hui::events::kClick), c.clickable) << at;
            }
        }
        hui::Node* levels = Levels();
        // A missing drop-down counts as zero entries, the value the table uses for it.
        EXPECT_EQ(levels ? levels->Get(hui::props::kOptions).size() : 0u, c.levels) << at;
        EXPECT_EQ(mgr->levelIndex.Get(), c.levelIndex) << at;
        EXPECT_EQ(mgr->levelPickerEnabled.Get(), c.pickerEnabled) << at;
        // The note has no fixed text to search for, so it is found by its icon. It must be shown
        // in a webinar and nowhere else.
        const bool note = tree->Root()->FindFirst([](const hui::Node& n) {
            return n.Get(hui::props::kImage) == "IconInfoFillBlue.svg" && n.IsShown();
        }) != nullptr;
        EXPECT_EQ(note, c.webinar) << at;
        EXPECT_TRUE(mgr->IsVisible());
    }
}

TEST_F(DocShareTest, TheWebinarNoteReadsWithTheProductNamed) {
    ASSERT_TRUE(mgr);
    Context().SetWebinar(true);
    Open(1, 3, true);
    // The search needs the whole sentence, so a placeholder left unfilled, or the name of another
    // document type, would fail here.
    EXPECT_NE(tree->FindByText("Attendees can view but cannot collaborate in Slides."), nullptr);
}

TEST_F(DocShareTest, ACardClickSelectsOnTheNextTurnAndShareSendsTheChoices) {
    ASSERT_TRUE(mgr);
    Open(1, 3, true);
    EXPECT_FALSE(Levels()->IsEnabled());  // on the unselected card
    EXPECT_EQ(hui::StateBackgroundOf(*Collaborate(), hui::ControlState::hover), hui::stateSubtleNeutralHover);
    Collaborate()->Click();
    // The click only posts the change; the old choice stands until Settle runs the loop.
    EXPECT_TRUE(mgr->presentSelected.Get());
    Settle();
    EXPECT_TRUE(mgr->collaborateSelected.Get());
    EXPECT_FALSE(mgr->presentSelected.Get());
    ASSERT_TRUE(Levels());
    EXPECT_TRUE(Levels()->IsEnabled());
    EXPECT_EQ(hui::StateBorderOf(*Collaborate(), hui::ControlState::normal), hui::fillPrimary);
    EXPECT_EQ(hui::StateBackgroundOf(*Present(), hui::ControlState::pressed), hui::stateSubtleNeutralPress);
    // Index 1 is the second entry and is sent as level 2, since levels count from 1.
    Levels()->Select(1);
    const std::string share = FillTemplate(L("LN_DocSharePerm_Share_1256560"), FileName("LN_DocShare_Type1_FileName"));
    Button(share)->Click();
    // The answer is posted as well, so the sink sees nothing inside the click.
    EXPECT_TRUE(sink.Calls().empty());
    Settle();
    // The arguments are 2 for the collaborate card, level 2 from index 1, and the keep-access
    // choice that Open allowed.
    EXPECT_EQ(sink.Calls(), (Calls{"OnShare(2, 2, true)"}));
    EXPECT_TRUE(mgr->IsVisible());  // the host hides it

    // An index beyond the three entries is sent as level 0 and not as 8. Both clicks are queued
    // before the loop runs, and their answers must arrive in click order.
    mgr->levelIndex = 7;
    Button(share)->Click();
    Button(L("Cancel"))->Click();
    Settle();
    EXPECT_EQ(sink.Calls(), (Calls{"OnShare(2, 2, true)", "OnShare(2, 0, true)", "OnCancel()"}));
}

TEST_F(DocShareTest, KeepAccessNotAllowedIsUncheckedDisabledAndSentFalse) {
    ASSERT_TRUE(mgr);
    Open(3, 3, false);
    hui::Node* keep = tree->FindByKind("Checkbox");
    ASSERT_TRUE(keep);
    EXPECT_FALSE(keep->IsEnabled());
    // The fallback is checked, so a box that sets no status at all fails too.
    EXPECT_EQ(keep->PropOr(hui::Checkbox::kStatus, hui::Checkbox::checked), hui::Checkbox::unchecked);
    EXPECT_EQ(keep->Text(), FillTemplate(L("LN_DocSharePerm_PersistAccess_1256560"), FileName("LN_DocShare_Type3_FileName")));
    // Posts the share answer without a button. The level is 3 because the default index for a
    // maximum of 3 is 2, and the last argument is false because the document doesn't allow keeping
    // access.
    mgr->PostClickOutcome(true);
    Settle();
    EXPECT_EQ(sink.Calls(), (Calls{"OnShare(2, 3, false)"}));
}

TEST_F(DocShareTest, HideKeepsTheOldViewUntilTheReleaseRuns) {
    ASSERT_TRUE(mgr);
    Open(1, 3, true);
    auto old = mgr->GetContentView();
    // Set directly to differ from the type 1 defaults, so the fresh view below shows whether the
    // manager kept the choices.
    mgr->collaborateSelected = true;
    mgr->presentSelected = false;
    mgr->Hide();
    EXPECT_FALSE(mgr->IsVisible());
    // Hiding takes effect at once, but the view stays until a posted release runs.
    EXPECT_EQ(mgr->GetContentView(), old);
    // The mounted tree goes before the loop turn that releases the view it was mounted from.
    tree.reset();
    Settle();
    // Asking again after the release builds a new view without another Show, from the state the
    // manager still holds.
    auto fresh = mgr->GetContentView();
    EXPECT_NE(fresh, old);
    tree = hui::Mount(*fresh);
    EXPECT_TRUE(Collaborate());
    EXPECT_TRUE(mgr->collaborateSelected.Get());  // the last choices
    EXPECT_EQ(Collaborate()->Get(hui::props::kAccessibilityDescription),
              L("LN_DocSharePerm_CollaborateDesc_1256560") + ", checked");
}

TEST_F(DocShareTest, NothingReachesTheHostAfterUninit) {
    ASSERT_TRUE(mgr);
    Open(1, 3, true);
    // Three pieces of work are queued before the manager is shut down: the card change, the cancel
    // answer and the release of the view. Settle then gives them the chance to run, which they
    // must not take.
    Collaborate()->Click();
    Button(L("Cancel"))->Click();
    mgr->Hide();
    mgr->UninitManager();
    Settle();
    EXPECT_TRUE(sink.Calls().empty());
    EXPECT_TRUE(mgr->presentSelected.Get());  // the queued scope change was dropped
    EXPECT_FALSE(mgr->IsVisible());
    tree.reset();
}

TEST_F(DocShareTest, CardsReadTheirStateToAssistiveTechnology) {
    // A card on its own, without manager or dialog: the state follows the description after a
    // comma, and an empty description leaves the state alone, with no leading comma.
    PermissionScopeSelector card;
    card.title = "Present";
    card.description = "Only watch";
    EXPECT_EQ(card.AccessibilityDescription(true), "Only watch, checked");
    EXPECT_EQ(card.AccessibilityDescription(false), "Only watch, not checked");
    card.description.clear();
    EXPECT_EQ(card.AccessibilityDescription(true), "checked");
    EXPECT_EQ(card.AccessibilityDescription(false), "not checked");

    ASSERT_TRUE(mgr);
    Open(5, 2, true);  // the present card as the only choice
    // Type 5 has its own description for the present card, so the key differs from the other
    // types.
    EXPECT_EQ(Present()->Get(hui::props::kAccessibilityDescription),
              L("LN_DocSharePerm_WBPresentDesc_1335022") + ", checked");
    Open(3, 3, true);
    // With collaborate as the only card, the drop-down still names the card it belongs to.
    EXPECT_EQ(Levels()->Get(hui::props::kAccessibilityName), L("LN_Collaborate_318302") + " permission level");
    Open(1, 3, true);
    EXPECT_EQ(Collaborate()->Get(hui::props::kAccessibilityDescription),
              L("LN_DocSharePerm_CollaborateDesc_1256560") + ", not checked");
}

}  // namespace
