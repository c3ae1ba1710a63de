/*
 * Covers three small setting widgets: a title with a back button, a warning line that is plain
 * text or a link, and a row ending in an arrow. Each test mounts a widget, finds its nodes by
 * text, kind, id or handler, and checks what a user would see, hear or trigger. States are bound
 * before mounting and carry results both ways: the test changes texts and visibility, and the
 * widget reports focus and runtime ids. Widgets without a callback are clicked as well and must
 * cope.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <hVideoUIVelum/SettingDialog/setting_widgets/labeled_arrow_item.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/setting_back_view.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/warning_view.h>

#include "widget_test_support.h"

namespace {

using test_support::OfKind;
using test_support::Str;
using widget_tests::WidgetTest;

constexpr const char* kSmallViewHover = "state/state-subtle-neutral-hover";

using BackViewTest = WidgetTest;
using WarningViewTest = WidgetTest;
using ArrowItemTest = WidgetTest;

TEST_F(BackViewTest, BackButtonCallsBackAndReportsItsId) {
    int backs = 0;
    hui::State<std::string> buttonId("");
    SettingBackView view("Advanced");
    view.id = "advanced.title";
    view.onBack = [&] { ++backs; };
    view.backButtonIdObserver = buttonId;
    view.telemetryId = "adv1back";
    auto tree = hui::Mount(view);

    hui::Node* title = tree->FindById("advanced.title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "Advanced");
    EXPECT_EQ(title->Get(hui::props::kTypography), 18);
    hui::Node* button = tree->FindByKind("IconButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Str(button, hui::props::kIcon), "_VelumIcon_ArrowLeftSmall");
    EXPECT_EQ(Str(button, hui::props::kAccessibilityName), "Back");
    EXPECT_EQ(Str(button, hui::props::kTelemetryId), "adv1back");
    // The runtime id arrives during mounting, before any click.
    EXPECT_EQ(buttonId.Get(), button->RuntimeId());
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(backs, 1);

    SettingBackView bare("Advanced");
    bare.typography = hui::Text::bodyLargeBold;
    auto bareTree = hui::Mount(bare);
    ExpectClickChangesNothing(*bareTree, bareTree->FindByKind("IconButton"));
    // Replaces the default of 18 checked above, so the typography field does reach the title.
    EXPECT_EQ(bareTree->FindByText("Advanced")->Get(hui::props::kTypography), 20);
    // The bare view has no callback, and its click didn't reach the first view's counter either.
    EXPECT_EQ(backs, 1);
}

TEST_F(WarningViewTest, PlainTextOrLinkReachingTheCallback) {
    WarningView plain;
    plain.text = std::string("Your administrator locked this option.");
    auto plainTree = hui::Mount(plain);
    // The text is a Link node only when isLink is set; otherwise it is a Text node that
    // accessibility tools can still focus.
    EXPECT_EQ(plainTree->FindByKind("Link"), nullptr);
    hui::Node* text = plainTree->FindByText("Your administrator locked this option.");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Kind(), "Text");
    EXPECT_TRUE(text->Get(hui::props::kAccessibilityFocusable));
    hui::Node* icon = plainTree->FindByKind("Image");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Str(icon, hui::props::kImage), "IconWarningFillV2.svg");
    EXPECT_EQ(Str(plainTree->Root()->FindByKind("VerticalStack"), hui::props::kBackground), "fill/fill-subtler-warning");

    // The markup is a label in square brackets followed by its target in braces. The shown text
    // keeps the label, giving "Update needed: download", and the callback receives the target.
    hui::State<std::string> message("Update needed: [download]{https://example.test/get}");
    std::vector<std::pair<int, std::string>> clicks;
    WarningView linked;
    linked.text = message;
    linked.isLink = true;
    linked.onLinkClick = [&](hui::Link::DestType type, const std::string& target) {
        clicks.emplace_back(static_cast<int>(type), target);
    };
    auto linkTree = hui::Mount(linked);
    hui::Node* link = linkTree->FindByKind("Link");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Text(), "Update needed: download");
    // The index counts the links within the text, starting at 0.
    EXPECT_TRUE(link->ClickLink(0));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, static_cast<int>(hui::Link::url));
    EXPECT_EQ(clicks[0].second, "https://example.test/get");
    message = "Now [elsewhere]{https://example.test/other}";
    // The node found earlier is read again, so the new message is parsed in place and the link
    // isn't replaced.
    EXPECT_EQ(link->Text(), "Now elsewhere");
}

TEST_F(ArrowItemTest, LeadingPartWithAndWithoutIcon) {
    LabeledArrowItem noIcon;
    noIcon.title = "Languages";
    auto tree = hui::Mount(noIcon);
    auto images = OfKind(tree->Root(), "Image");
    ASSERT_EQ(images.size(), 1u);  // the arrow only
    EXPECT_EQ(Str(images[0], hui::props::kImage), "setting_arrow_right.svg");
    ASSERT_NE(tree->FindByText("Languages"), nullptr);

    LabeledArrowItem withIcon;
    withIcon.title = "Languages";
    withIcon.icon = "icon_globe.svg";
    auto iconTree = hui::Mount(withIcon);
    hui::Node* titleText = iconTree->FindByText("Languages");
    ASSERT_NE(titleText, nullptr);
    // The icon has no text to search for, so the stack is reached from the title: the icon is its
    // first child and the title its second.
    hui::Node* leading = titleText->Parent();
    ASSERT_EQ(leading->Kind(), "HorizontalStack");
    EXPECT_EQ(leading->Get(hui::props::kSpacing), 8.f);
    ASSERT_EQ(leading->Children().size(), 2u);
    EXPECT_EQ(Str(leading->Children()[0].get(), hui::props::kImage), "icon_globe.svg");
    // The fallback is true, so the icon must be marked as not focusable; a missing property would
    // fail here.
    EXPECT_FALSE(leading->Children()[0]->PropOr(hui::props::kAccessibilityFocusable, true));
}

TEST_F(ArrowItemTest, RowIsTheOneAccessibleElement) {
    struct Case {
        std::string accessibilityName;
        std::string expected;
    };
    // An empty accessibilityName falls back to the title, and a given one replaces it.
    for (const Case& c : std::vector<Case>{{"", "Captions"}, {"Open caption settings", "Open caption settings"}}) {
        LabeledArrowItem item;
        item.title = "Captions";
        item.accessibilityName = c.accessibilityName;
        auto tree = hui::Mount(item);
        auto focusable = tree->FindAll([](const hui::Node& n) { return n.Get(hui::props::kAccessibilityFocusable); });
        // Exactly one focusable node means the title and the arrow aren't announced separately
        // from the row.
        ASSERT_EQ(focusable.size(), 1u);
        EXPECT_EQ(Str(focusable[0], hui::props::kAccessibilityName), c.expected);
        EXPECT_EQ(focusable[0]->Get(hui::props::kAccessibilityCustomRole), 1);
        EXPECT_EQ(focusable[0]->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{8, 6, 8, 6}));
    }
}

TEST_F(ArrowItemTest, HoverAndClickClearsTheHighlightBeforeTheCallback) {
    // Filled in only after mounting. The callback captures it by reference, so by the time of a
    // click it points at the real row.
    hui::Node* row = nullptr;
    std::vector<std::string> backgroundAtClick;
    hui::State<bool> focused(false);
    hui::State<std::string> rowId("");
    LabeledArrowItem item;
    item.title = "Audio";
    // Records the background as it is while the callback runs. The "?" fallback keeps a property
    // that was never set distinct from one that was cleared.
    item.onClick = [&] { backgroundAtClick.push_back(row->PropOr(hui::props::kBackground, "?")); };
    item.focused = focused;
    item.rowIdObserver = rowId;
    auto tree = hui::Mount(item);
    row = tree->Root()->FindFirst([](const hui::Node& n) { return n.HasHandler(hui::events::kClick); });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(rowId.Get(), row->RuntimeId());

    row->Hover(true);
    EXPECT_EQ(Str(row, hui::props::kBackground), kSmallViewHover);
    EXPECT_TRUE(row->Click());
    // One entry, and it is empty: the callback ran once, after the highlight had gone. If it
    // opened another page, the row wouldn't be left highlighted.
    EXPECT_EQ(backgroundAtClick, std::vector<std::string>{""});
    row->Hover(true);
    row->Hover(false);
    EXPECT_EQ(Str(row, hui::props::kBackground), "");
    EXPECT_TRUE(row->Focus());
    // Focus on the row is written back to the bound state.
    EXPECT_TRUE(focused.Get());

    LabeledArrowItem bare;
    bare.title = "Audio";
    auto bareTree = hui::Mount(bare);
    // The row handles clicks even without a callback, since it still has to clear its highlight.
    hui::Node* bareRow = bareTree->Root()->FindFirst([](const hui::Node& n) { return n.HasHandler(hui::events::kClick); });
    bareRow->Hover(true);
    bareRow->Click();  // no callback: only the highlight goes
    EXPECT_EQ(Str(bareRow, hui::props::kBackground), "");
}

TEST_F(ArrowItemTest, SettersOnTheWidgetActOnItsOuterNode) {
    hui::State<bool> shown(true);
    LabeledArrowItem item;
    item.title = "Region";
    // Wrapping the item in a View puts these settings on the widget's outermost node: the name
    // lands on the root, and hiding the root hides the title inside it.
    auto tree = hui::Mount(hui::View(item).visible(shown).accessibilityName("Region, selected"));
    EXPECT_TRUE(tree->FindByText("Region")->IsShown());
    EXPECT_EQ(Str(tree->Root(), hui::props::kAccessibilityName), "Region, selected");
    shown = false;
    EXPECT_FALSE(tree->FindByText("Region")->IsShown());
}

}  // namespace
