// The greeting drop-down as a user meets it: a mounted trigger, its popups
// found among the windows, rows hovered and clicked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/mount.h>
#include <hUI/window.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_voicemail_dropdown.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Item = VoicemailDropdownManager::MenuItemData;

// Numbers run from 1, so the default current of 0 matches none and leaves the list without a
// checked entry. Names and ids share the number: choosing "Greeting 7" must report "file-7".
std::vector<Item> Greetings(int n, int current = 0) {
    std::vector<Item> out;
    for (int i = 1; i <= n; ++i)
        out.push_back({"Greeting " + std::to_string(i), Vek::CStringT<char>("file-" + std::to_string(i)), i == current});
    return out;
}

// What an owner does: one manager, one trigger mirroring its id, the list and callbacks.
struct Owner {
    VoicemailDropdownManager manager;
    // The trigger writes its runtime id here once it is mounted, and the click handler reads it
    // back to tell the manager which trigger to open under.
    hui::State<std::string> triggerId;
    hui::State<bool> enabled{true};
    std::vector<std::string> chosen;
    int adds = 0;

    // The callbacks capture this, so an Owner must stay at its address and outlive the callbacks'
    // use. Greeting 2 is made the current one, in line with the trigger's label.
    explicit Owner(int n) {
        manager.menuItems.Set(Greetings(n, 2));
        manager.onSelectGreeting = [this](const Vek::CStringT<char>& v) { chosen.push_back(v.str()); };
        manager.onAddNewGreeting = [this] { ++adds; };
    }
    // The click handler reads the id at the time of the click, not when the view is built, because
    // the id is known only after mounting.
    hui::View Trigger() {
        return SettingDropdownTriggerButton("setting.item.GreetingDropdown")
            .triggerIdObserver(triggerId)
            .label(std::string("Greeting 2"))
            .enabled(enabled)
            .onClick([this] { manager.ShowDropdownMenu(triggerId.Get()); });
    }
};

class GreetingDropdownTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper and not the test that called it. The mounted tree
    // goes into the fixture and replaces the one from an earlier call.
    void Open(Owner& owner) {
        tree = hui::Mount(owner.Trigger());
        ASSERT_TRUE(tree->FindById("setting.item.GreetingDropdown")->Click());
        ASSERT_TRUE(owner.manager.menuWindow());
    }
    // Finds the label's text node and climbs to the nearest ancestor that handles clicks, which is
    // the row itself. Gives null without a window, content, label or such an ancestor, so callers
    // may assert on the result.
    static hui::Node* Row(const std::shared_ptr<hui::HUIWindow>& window, const std::string& label) {
        hui::Node* text = window && window->Content() ? window->Content()->FindByText(label) : nullptr;
        for (hui::Node* n = text; n; n = n->Parent())
            if (n->HasHandler(hui::events::kClick)) return n;
        return nullptr;
    }
    // The row labels a user sees in a popup.
    static std::vector<std::string> Shown(const std::shared_ptr<hui::HUIWindow>& window) {
        std::vector<std::string> out;
        for (hui::Node* n : window->Content()->FindAll([](const hui::Node& n) {
                 // The prefix leaves out "More greetings" and "Add a new greeting", which do not
                 // start with it. Hidden rows are left out too, since rows past the fifth can
                 // exist without being seen.
                 return n.Kind() == "Text" && n.IsShown() && n.Text().rfind("Greeting ", 0) == 0;
             }))
            out.push_back(n->Text());
        return out;
    }
    // Takes the first image in the row as its check mark. A missing row and a hidden mark both
    // give false.
    static bool Checked(const std::shared_ptr<hui::HUIWindow>& window, const std::string& label) {
        hui::Node* row = Row(window, label);
        hui::Node* icon = row ? row->FindByKind("Image") : nullptr;
        return icon && icon->IsShown();
    }
    static hui::Node* MoreRow(const std::shared_ptr<hui::HUIWindow>& menu) { return Row(menu, "More greetings"); }
    static hui::Node* AddRow(const std::shared_ptr<hui::HUIWindow>& menu) { return Row(menu, "Add a new greeting"); }

    // Declared before the tree so that it is destroyed after it: the mounted views still have
    // their host while they are taken down.
    fake_host::FakeHost host;
    std::unique_ptr<hui::MountedTree> tree;
};

TEST_F(GreetingDropdownTest, SixGreetingsShowEveryRowAndMoreShowFivePlusTheRestInASubmenu) {
    {
        // Six is the largest list shown without a submenu. With seven the menu stops at five and
        // the submenu takes two, so a submenu never opens for a single greeting. The block around
        // this owner ends its life before the live windows are counted.
        Owner owner(6);
        Open(owner);
        auto menu = owner.manager.menuWindow();
        EXPECT_THAT(Shown(menu), ElementsAre("Greeting 1", "Greeting 2", "Greeting 3", "Greeting 4", "Greeting 5",
                                             "Greeting 6"));
        EXPECT_FALSE(MoreRow(menu)->IsShown());
        EXPECT_TRUE(Checked(menu, "Greeting 2"));
        EXPECT_FALSE(Checked(menu, "Greeting 1"));
        EXPECT_EQ(menu->Data().styleFlags, 0x10100u);
        EXPECT_EQ(menu->GetFrame().top, 24.f) << "under the trigger";
        EXPECT_EQ(menu->GetFrame().Width(), 198.f);
    }
    EXPECT_THAT(hui::HUIWindow::LiveWindows(), IsEmpty()) << "the last copy of the manager closed its popup";

    Owner owner(7);
    Open(owner);
    auto menu = owner.manager.menuWindow();
    EXPECT_THAT(Shown(menu), ElementsAre("Greeting 1", "Greeting 2", "Greeting 3", "Greeting 4", "Greeting 5"));
    ASSERT_TRUE(MoreRow(menu)->IsShown());
    // Hovering is enough to open the submenu; the tests below also open it by a click on the same
    // row.
    EXPECT_TRUE(MoreRow(menu)->Hover(true));
    auto submenu = owner.manager.submenuWindow();
    ASSERT_TRUE(submenu && submenu->IsVisible());
    EXPECT_THAT(Shown(submenu), ElementsAre("Greeting 6", "Greeting 7"));
    // The submenu starts 8 to the right of the menu's right edge and level with its top.
    EXPECT_EQ(submenu->GetFrame().left, menu->GetFrame().right + 8) << "beside the more row";
    EXPECT_EQ(submenu->GetFrame().top, menu->GetFrame().top);
    EXPECT_TRUE(owner.manager.submenuActive());
    // Showing the submenu takes the activation from the menu. The manager has to treat this change
    // between its own two popups differently from a loss to another window, or the menu would
    // close as the submenu opens.
    EXPECT_FALSE(owner.manager.menuActive()) << "the submenu took the keyboard";
    EXPECT_TRUE(menu->IsVisible()) << "and the menu stays";
}

TEST_F(GreetingDropdownTest, ChoosingARowCallsTheSelectionOnceAndClosesBoth) {
    Owner owner(8);
    Open(owner);
    auto menu = owner.manager.menuWindow();
    // With eight greetings the submenu has numbers 6 to 8, so Greeting 7 can be chosen only after
    // the more row has opened it.
    ASSERT_TRUE(MoreRow(menu)->Click());
    auto submenu = owner.manager.submenuWindow();
    ASSERT_TRUE(Row(submenu, "Greeting 7"));
    EXPECT_TRUE(Row(submenu, "Greeting 7")->Click());
    // Lets the work posted by the click run first. The checks that follow cover the closed
    // windows, the handles the manager dropped and a single call of the callback.
    host.RunPending();
    EXPECT_THAT(owner.chosen, ElementsAre("file-7"));
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_TRUE(submenu->IsClosed());
    EXPECT_FALSE(owner.manager.menuWindow());
    EXPECT_FALSE(owner.manager.submenuWindow());
    EXPECT_THAT(owner.manager.closedWindows(), IsEmpty()) << "both handles were reported destroyed";

    // The manager can be opened again after closing. The windows are new, so menu must be fetched
    // again, and chosen goes on collecting from the first round.
    ASSERT_TRUE(tree->FindById("setting.item.GreetingDropdown")->Click());
    menu = owner.manager.menuWindow();
    ASSERT_TRUE(Row(menu, "Greeting 3")->Click());
    host.RunPending();
    EXPECT_THAT(owner.chosen, ElementsAre("file-7", "file-3"));
    EXPECT_TRUE(menu->IsClosed());

    ASSERT_TRUE(tree->FindById("setting.item.GreetingDropdown")->Click());
    menu = owner.manager.menuWindow();
    // The add row has a callback of its own: adds rises to 1 while the list of chosen ids stays
    // the same.
    ASSERT_TRUE(AddRow(menu)->Click());
    host.RunPending();
    EXPECT_EQ(owner.adds, 1);
    EXPECT_THAT(owner.chosen, ElementsAre("file-7", "file-3"));
    EXPECT_TRUE(menu->IsClosed());
}

TEST_F(GreetingDropdownTest, HoveringAMenuRowOrTheAddRowHidesTheSubmenu) {
    Owner owner(9);
    Open(owner);
    auto menu = owner.manager.menuWindow();
    // The loop runs over two row finders. The unary plus turns the lambda into a plain function
    // pointer, the type &AddRow has, so that both fit in one list.
    for (hui::Node* (*target)(const std::shared_ptr<hui::HUIWindow>&) :
         {+[](const std::shared_ptr<hui::HUIWindow>& m) { return Row(m, "Greeting 4"); }, &AddRow}) {
        ASSERT_TRUE(MoreRow(menu)->Hover(true));
        auto submenu = owner.manager.submenuWindow();
        ASSERT_TRUE(submenu && submenu->IsVisible());
        ASSERT_TRUE(target(menu)->Hover(true));
        EXPECT_FALSE(submenu->IsVisible());
        EXPECT_FALSE(submenu->IsClosed()) << "hidden, ready to show again";
        // The hidden window is kept and shown again on the next hover, so the second round of the
        // loop starts without a new submenu having to replace a closed one.
        EXPECT_EQ(owner.manager.submenuWindow(), submenu);
        EXPECT_EQ(target(menu)->Get(hui::props::kBackground), "state/state-subtle-neutral-hover");
        target(menu)->Hover(false);
        // The "?" is the fallback for a property that is absent. Getting an empty string means
        // that leaving the row set the background back to empty.
        EXPECT_EQ(target(menu)->PropOr(hui::props::kBackground, std::string("?")), "");
    }
    EXPECT_TRUE(menu->IsVisible());
}

TEST_F(GreetingDropdownTest, LosingTheActivationClosesBothUnlessAPopupKeepsOpen) {
    hui::HUIWindow::WindowData data;
    // A window outside the drop-down that can take the activation away. It is made before the
    // popups, so it is not active once they open.
    auto other = hui::HUIWindow::Create(data);
    other->Show();

    Owner owner(7);
    Open(owner);
    auto menu = owner.manager.menuWindow();
    MoreRow(menu)->Hover(true);
    auto submenu = owner.manager.submenuWindow();
    bool keep = true;
    // The lambda refers to keep, so the answer can be changed later without setting another query.
    submenu->SetKeepOpenQuery([&keep] { return keep; });
    // Neither popup is active now, which would normally close both. One of them asking to stay
    // open is enough to keep the pair.
    other->MakeKey();
    EXPECT_FALSE(menu->IsClosed()) << "the submenu answers the keep-open query";
    EXPECT_FALSE(owner.manager.menuActive());
    EXPECT_FALSE(owner.manager.submenuActive());

    keep = false;
    // The popups lost the activation earlier, so the menu has to get it back before it can be lost
    // a second time, now with the query answering false.
    menu->MakeKey();
    EXPECT_TRUE(owner.manager.menuActive());
    other->MakeKey();
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_TRUE(submenu->IsClosed());
}

TEST_F(GreetingDropdownTest, EscapeInTheMenuAndAClickOutsideCloseBoth) {
    Owner owner(7);
    Open(owner);
    auto menu = owner.manager.menuWindow();
    MoreRow(menu)->Hover(true);
    auto submenu = owner.manager.submenuWindow();
    submenu->UserPressKey("Escape");
    EXPECT_FALSE(submenu->IsClosed()) << "the submenu's own close-worthy event changes nothing";
    // Five in from the submenu's left and top edges is inside the submenu but outside the menu.
    // The click must count as inside the drop-down as a whole.
    const hui::Rect inside = submenu->GetFrame();
    hui::HUIWindow::UserClickAt(inside.left + 5, inside.top + 5);
    EXPECT_FALSE(menu->IsClosed());
    menu->UserPressKey("Escape");
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_TRUE(submenu->IsClosed());

    // Opens afresh for the click outside, since Escape has already closed the first pair of
    // windows.
    ASSERT_TRUE(tree->FindById("setting.item.GreetingDropdown")->Click());
    menu = owner.manager.menuWindow();
    hui::HUIWindow::UserClickAt(1500, 900);
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_THAT(owner.chosen, IsEmpty());
}

TEST_F(GreetingDropdownTest, ADisabledTriggerShowsItAndIgnoresClicks) {
    Owner owner(3);
    owner.enabled.Set(false);
    // Mounted directly and not through Open, which would fail here because it asserts that the
    // click succeeds.
    tree = hui::Mount(owner.Trigger());
    hui::Node* trigger = tree->FindById("setting.item.GreetingDropdown");
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->Get(hui::props::kBorder), "state/state-subtle-disable");
    EXPECT_FALSE(trigger->FindByKind("Image")->IsShown()) << "no chevron";
    EXPECT_FALSE(trigger->Click());
    EXPECT_FALSE(owner.manager.menuWindow());

    // The mounted trigger follows the state without being mounted again: border and chevron change
    // on the same node.
    owner.enabled.Set(true);
    EXPECT_EQ(trigger->Get(hui::props::kBorder), "borderNeutral");
    EXPECT_TRUE(trigger->FindByKind("Image")->IsShown());
    EXPECT_EQ(trigger->Get(hui::props::kAccessibilityName), "setting.item.GreetingDropdown");
    EXPECT_EQ(owner.triggerId.Get(), trigger->RuntimeId());
    EXPECT_TRUE(trigger->Click());
    EXPECT_TRUE(owner.manager.menuWindow());
    owner.manager.ShowDropdownMenu(owner.triggerId.Get());  // open: only to the front
    // The second call finds the menu open and raises it. Were a window created for each call, two
    // would be live here.
    EXPECT_EQ(hui::HUIWindow::LiveWindows().size(), 1u);
}

TEST_F(GreetingDropdownTest, TheListsFollowTheGreetingsWhileOpen) {
    Owner owner(8);
    Open(owner);
    auto menu = owner.manager.menuWindow();
    MoreRow(menu)->Click();
    auto submenu = owner.manager.submenuWindow();
    EXPECT_THAT(Shown(submenu), ElementsAre("Greeting 6", "Greeting 7", "Greeting 8"));
    // Both popups are open while the list shrinks from eight to three. The menu loses two of its
    // five rows and the more row, and the submenu has nothing left to show.
    owner.manager.menuItems.Set(Greetings(3));
    EXPECT_THAT(Shown(menu), ElementsAre("Greeting 1", "Greeting 2", "Greeting 3"));
    EXPECT_FALSE(MoreRow(menu)->IsShown());
    EXPECT_THAT(Shown(submenu), IsEmpty());
}

TEST_F(GreetingDropdownTest, DestroyingOneCopyLeavesTheOthersOpenMenuWorking) {
    auto original = std::make_unique<Owner>(7);
    Open(*original);
    auto menu = original->manager.menuWindow();
    std::vector<std::string> chosen;
    // The copy is made while the menu is open. It shares the window state with the original, but
    // its callback is its own, so replacing that leaves the original's alone.
    auto copy = std::make_unique<VoicemailDropdownManager>(original->manager);
    copy->onSelectGreeting = [&chosen](const Vek::CStringT<char>& v) { chosen.push_back(v.str()); };
    EXPECT_EQ(copy->menuWindow(), menu) << "copies share the windows";

    // The owner goes first, then the trigger, and only then does the pending work run. Work that
    // still referred to the owner would touch freed memory at that point.
    original.reset();
    tree.reset();
    host.RunPending();
    ASSERT_FALSE(menu->IsClosed()) << "another copy still lives";
    ASSERT_TRUE(menu->Content()) << menu->IsVisible();
    ASSERT_TRUE(MoreRow(menu)) << menu->Content()->Print();
    ASSERT_TRUE(MoreRow(menu)->Click());
    auto submenu = copy->submenuWindow();
    ASSERT_TRUE(submenu);
    menu->MakeKey();  // activation events reach the shared state, not the destroyed owner
    // The original's callback captured the destroyed Owner and must not run. The id has to arrive
    // in the local list through the copy.
    ASSERT_TRUE(Row(menu, "Greeting 1")->Click());
    host.RunPending();
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_TRUE(submenu->IsClosed());
    EXPECT_THAT(chosen, ElementsAre("file-1")) << "the copy that showed it is gone: a live copy answers";

    // Opens from the copy, with no trigger mounted any more.
    copy->ShowDropdownMenu("");
    menu = copy->menuWindow();
    ASSERT_TRUE(Row(menu, "Greeting 2")->Click());
    EXPECT_THAT(chosen, ElementsAre("file-1", "file-2"));
    copy->ShowDropdownMenu("");
    // This shared pointer keeps the window object alive after the last manager is gone, so that it
    // can still be asked whether it was closed.
    menu = copy->menuWindow();
    copy.reset();
    EXPECT_TRUE(menu->IsClosed()) << "the last copy closes the popups";
}

}  // namespace
