// The template selector as the user meets it: the row's cards, the popup the
// swap button opens, and the host's thumbnail pushes.
#include <string>
#include <vector>

#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_selector_row.h>
#include <vekbase/logging.h>

#include "lower_third_fixture.h"

namespace {

using namespace lower_third_test;

// Mounts the selector row, opens its popup and checks what the host is told. The host's state is
// one JSON object with visible, current and templates; publishing it builds the cards, and a later
// UpdateHostState changes the mounted ones. A card click may send one action back, while the swap
// button leads to a popup window held in the manager's selectorWindow. After a hide the button
// opens nothing for 250 ms, so tests advance the clock before swapping again. Templates builds
// such a state with n entries, t0 onwards; an empty currentId leaves current out.
std::string Templates(int n, const std::string& currentId = "t0") {
    std::string list;
    for (int i = 0; i < n; ++i)
        list += (i ? "," : "") + ("{\"identifier\":\"t" + std::to_string(i) + "\",\"name\":\"Template " +
                                  std::to_string(i) + "\",\"thumbnailPath\":\"/art/t" + std::to_string(i) + ".png\"}");
    const std::string current =
        currentId.empty() ? "" : ",\"current\":{\"identifier\":\"" + currentId + "\",\"thumbnailPath\":\"/art/cur.png\"}";
    return "{\"visible\":true" + current + ",\"templates\":[" + list + "]}";
}

class LowerThirdSelectorTest : public LowerThirdTest {
protected:
    // A recognizable parent handle, compared later with the one handed to the popup.
    LowerThirdSelectorTest() { sink.SetParentWindow(reinterpret_cast<void*>(0x77)); }
    // Live windows are counted for the whole process, so a popup left open would upset the count
    // in the next test.
    ~LowerThirdSelectorTest() override { hui::HUIWindow::CloseAll(); }

    void Show(const std::string& selectorState) {
        Feed(R"({"items":[{"key":"lowerThirdSelector","type":"lowerThirdSelector","pinTop":true,
                          "noneLabel":"Off","replaceLabel":"Swap template","dialogTitle":"Templates",
                          "dialogSubtitle":"Lower third"}]})",
             "{}", "{\"lowerThirdSelector\":" + selectorState + "}");
        MountPanel();
    }
    hui::Node* Find(const std::string& testId) { return panel->FindByTestId(testId); }
    // Borrowed from the manager and good only until the next swap replaces the window. A test that
    // needs the old one copies selectorWindow instead.
    hui::HUIWindow* Popup() { return mgr->selectorWindow.get(); }
    // Gives null when there is no window or no content, so a failed opening shows up as a missing
    // node.
    hui::Node* PopupNode(const std::string& testId) {
        return Popup() && Popup()->Content() ? Popup()->Content()->FindByTestId(testId) : nullptr;
    }
    Calls Reports() const { return sink.CallsOf("OnValueChanged"); }
    // The one action reported, parsed.
    Json::Value Action() const {
        const auto reports = Reports();
        // With no report or several, returns a text naming the number, so the failed comparison
        // says what went wrong.
        if (reports.size() != 1) return Json::Value("reports: " + std::to_string(reports.size()));
        const std::string& r = reports[0];
        // Skips the four characters between key and value: quote, comma, blank, quote. The 2 taken
        // off below are the closing quote and bracket. For OnValueChanged("k", "{}") the match is
        // at 17, start is 21, and 25 - 21 - 2 leaves the two characters {}.
        const auto start = r.find("\", \"") + 4;
        return ParseJson(r.substr(start, r.size() - start - 2));
    }
    // The card's artwork (not its placeholder's icon).
    static hui::Node* Artwork(hui::Node* card) {
        return card->FindFirst([](const hui::Node& n) {
            return n.Kind() == "Image" && n.Get(hui::props::kImage) != "NewUI_image_icon.svg";
        });
    }
    // Runs the host's pending work after the click, so that whatever the click queued is done
    // before a test looks for the popup.
    void Swap() {
        Find("lowerThird.selector.swap")->Click();
        host.RunPending();
    }
};

TEST_F(LowerThirdSelectorTest, WithoutACurrentTemplateOnlyTheNoneCardShowsAndFollowsTheSelection) {
    Show(R"({"visible":false,"templates":[{"identifier":"t0"}]})");
    hui::Node* none = Find("lowerThird.selector.none");
    ASSERT_TRUE(none);
    EXPECT_FALSE(Find("lowerThird.selector.current"));
    EXPECT_TRUE(none->FindByText("Off"));
    // The count is 2 although the current card is absent: the none card always describes itself as
    // the first of two.
    EXPECT_EQ(none->Get(hui::props::kAccessibilityDescription), "radio button, selected 1 of 2");
    // Counts the selection frames that are shown; a hidden frame with the same border does not
    // count.
    auto frames = [&] {
        return panel->FindAll([](const hui::Node& n) {
            return n.Get(hui::props::kBorder) == hui::fillPrimary && n.IsShown();
        });
    };
    EXPECT_EQ(frames().size(), 1u);
    // The lower third is now visible but no template is current, so neither card is selected. The
    // old node pointer is used on purpose: the push must change the mounted card.
    iface->UpdateHostState("lowerThirdSelector", R"({"visible":true,"templates":[{"identifier":"t0"}]})");
    EXPECT_EQ(none->Get(hui::props::kAccessibilityDescription), "radio button, 1 of 2");
    EXPECT_TRUE(frames().empty());
}

TEST_F(LowerThirdSelectorTest, TheCurrentCardIsNamedByTheHostsLatestState) {
    Show(R"({"visible":true,"current":{"identifier":"t9"},"templates":[]})");
    hui::Node* current = Find("lowerThird.selector.current");
    ASSERT_TRUE(current);
    // Without a name the identifier stands in. Once the host sends "Studio", the same node takes
    // that name.
    EXPECT_EQ(current->Get(hui::props::kAccessibilityName), "t9");
    EXPECT_EQ(current->Get(hui::props::kAccessibilityDescription), "radio button, selected 2 of 2");
    hui::Node* swap = Find("lowerThird.selector.swap");
    EXPECT_TRUE(swap->IsShown());
    EXPECT_EQ(swap->Get(hui::props::kTooltip), "Swap template");
    iface->UpdateHostState("lowerThirdSelector", R"({"visible":true,"current":{"identifier":"t9","name":"Studio"},"templates":[]})");
    EXPECT_EQ(Find("lowerThird.selector.current"), current);  // no rebuild
    EXPECT_EQ(current->Get(hui::props::kAccessibilityName), "Studio");
}

TEST_F(LowerThirdSelectorTest, CardClicksSendTheirActionOrNothingWhenAlreadySelected) {
    struct Case {
        bool visible;
        const char* card;
        const char* action;  // null: nothing sent
    } cases[] = {
        {true, "lowerThird.selector.none", R"({"action":"setVisible","visible":false})"},
        {false, "lowerThird.selector.none", nullptr},
        {false, "lowerThird.selector.current", R"({"action":"setVisible","identifier":"t1","visible":true})"},
        {true, "lowerThird.selector.current", nullptr},
    };
    for (const Case& c : cases) {
        Show(Templates(3, "t1"));
        // The flag is set on the manager itself, so each card can be tried with the lower third on
        // and off.
        mgr->selectorVisible.Set(c.visible);
        mgr->ShowSelector("lowerThirdSelector");  // the swap button shows only while the lower third does
        ASSERT_TRUE(Popup() && Popup()->IsVisible()) << c.card;
        // Opening the popup has called the sink as well; only what the card click causes may
        // count.
        sink.Clear();
        Find(c.card)->Click();
        EXPECT_FALSE(Popup()->IsVisible()) << c.card;  // hidden first, without restoring the key
        if (c.action) {
            EXPECT_EQ(Action(), ParseJson(c.action)) << c.card;
        } else {
            EXPECT_TRUE(Reports().empty()) << c.card;
        }
        // A card in the row hides the popup without RestoreKey, whereas a card inside the popup
        // does call it.
        EXPECT_TRUE(sink.CallsOf("RestoreKey").empty());
        // Lets the quarter second after the hide pass before the next case opens a popup.
        host.Advance(1000);
    }
}

TEST_F(LowerThirdSelectorTest, TheSwapButtonOpensOnePopupAtItself) {
    Show(Templates(3, "t1"));
    hui::Node* swap = Find("lowerThird.selector.swap");
    // The mounted button has given its own id to the manager, which is how the popup knows where
    // to open.
    EXPECT_EQ(mgr->anchorId.Get(), swap->RuntimeId());
    Swap();
    ASSERT_TRUE(Popup());
    EXPECT_EQ(hui::HUIWindow::LiveWindows().size(), 1u);
    EXPECT_EQ(Popup()->Data().anchorElementId, swap->RuntimeId());
    EXPECT_EQ(Popup()->Data().parentNativeWindow, reinterpret_cast<void*>(0x77));
    EXPECT_EQ(Popup()->Data().styleFlags, 0x10100u);
    EXPECT_EQ(Popup()->Data().width, 400.f);
    EXPECT_EQ(Popup()->Data().height, 292.f);  // two rows: 96 + 8 + 96, then title and padding
    EXPECT_EQ(Popup()->GetTitle(), "Templates");
    EXPECT_EQ(Popup()->GetEventSink(), mgr);
    EXPECT_EQ(sink.CallsOf("GetParentWindow").size(), 1u);
    // Three templates in two columns need two rows, and 96 + 8 + 96 makes 200. The remaining 92 of
    // the window's 292 are its frame.
    EXPECT_EQ(PopupNode("lowerThird.popup.grid")->Get(hui::props::kHeight), 200.f);
    hui::Node* current = PopupNode("lowerThird.popup.card.t1");
    ASSERT_TRUE(current);
    // The dialog's subtitle comes before the template's name.
    EXPECT_EQ(current->Get(hui::props::kAccessibilityName), "Lower third, Template 1");
    // Inside the popup only the templates are counted, so t1 is the second of three.
    EXPECT_EQ(current->Get(hui::props::kAccessibilityDescription), "radio button, selected 2 of 3");
    // Three templates leave the second row's right cell empty.
    EXPECT_TRUE(Popup()->Content()->Root()->FindFirst([](const hui::Node& n) {
        return n.Kind() == "VerticalStack" && n.Get(hui::props::kWidth) == 176.f && n.Children().empty();
    }));

    // A second swap replaces the window.
    auto first = mgr->selectorWindow;
    Swap();
    EXPECT_NE(mgr->selectorWindow, first);
    // The copied pointer keeps the replaced window alive, so it can still be asked whether it was
    // closed.
    EXPECT_TRUE(first->IsClosed());
    EXPECT_EQ(hui::HUIWindow::LiveWindows().size(), 1u);
}

TEST_F(LowerThirdSelectorTest, ManyTemplatesCapTheGridSoItScrolls) {
    Show(Templates(8));
    Swap();
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Popup()->Data().height, 412.f);
    // Eight templates make four rows, 4 * 96 + 3 * 8 = 408, which is cut to 320. With the 92 of
    // the frame the window is 412 high.
    EXPECT_EQ(PopupNode("lowerThird.popup.grid")->Get(hui::props::kHeight), 320.f);
    // The last card exists even though it lies below the visible part of the grid.
    EXPECT_TRUE(PopupNode("lowerThird.popup.card.t7"));
    // Without templates the popup is its frame alone.
    iface->UpdateHostState("lowerThirdSelector", R"({"visible":true,"current":{"identifier":"t0"},"templates":[]})");
    Swap();
    EXPECT_EQ(Popup()->Data().height, 92.f);
}

TEST_F(LowerThirdSelectorTest, TheSwapButtonOffersNothingWithinAQuarterSecondOfAHide) {
    Show(Templates(2));
    Swap();
    auto first = mgr->selectorWindow;
    first->UserActivate(true);
    first->UserActivate(false);  // a click elsewhere
    EXPECT_FALSE(first->IsVisible());
    // One millisecond short of the limit: the swap neither makes a new window nor shows the old
    // one again.
    host.Advance(249);
    Swap();
    EXPECT_EQ(mgr->selectorWindow, first);
    EXPECT_FALSE(first->IsVisible());
    // At exactly 250 ms the swap works again. The refused attempt has not restarted the wait.
    host.Advance(1);
    Swap();
    EXPECT_NE(mgr->selectorWindow, first);
    EXPECT_TRUE(Popup()->IsVisible());
}

TEST_F(LowerThirdSelectorTest, AnEmptyAnchorOrAFailedWindowLeavesNoWindow) {
    Show(Templates(2));
    logging::CapturedLogs logs;
    // The mounted row had filled in the anchor. It is emptied by hand, since a popup cannot be
    // placed without one.
    mgr->anchorId.Set("");
    mgr->ShowSelector("lowerThirdSelector");
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(logs.Contains("[LowerThird][Selector] swap click ignored: empty anchor id"));
    hui::HUIWindow::SetCreateFailsForTesting(true);
    // The anchor is put back, so that the failure below comes from creating the window and not
    // from the anchor.
    mgr->anchorId.Set(Find("lowerThird.selector.swap")->RuntimeId());
    Swap();
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(logs.Contains("[LowerThird][Selector] show aborted: HUIWindow::Create failed"));
    EXPECT_TRUE(hui::HUIWindow::LiveWindows().empty());
}

TEST_F(LowerThirdSelectorTest, ChoosingATemplateClosesThePopupAndReplacesOnlyAnother) {
    Show(Templates(3, "t1"));
    Swap();
    sink.Clear();
    PopupNode("lowerThird.popup.card.t1")->Click();
    EXPECT_FALSE(Popup()->IsVisible());
    // Compares the full list of calls: t1 is already current, so the popup closes and the keyboard
    // goes back, but no action is sent.
    EXPECT_EQ(sink.Calls(), (Calls{"RestoreKey()"}));
    host.Advance(1000);
    Swap();
    sink.Clear();
    PopupNode("lowerThird.popup.card.t2")->Click();
    EXPECT_FALSE(Popup()->IsVisible());
    // RestoreKey must come before the action when another template is chosen.
    EXPECT_EQ(sink.Calls().front(), "RestoreKey()");
    EXPECT_EQ(Action(), ParseJson(R"({"action":"replace","identifier":"t2"})"));
}

TEST_F(LowerThirdSelectorTest, ADeactivatedOrClickedAwayPopupHides) {
    Show(Templates(2));
    Swap();
    hui::HUIWindow* popup = Popup();
    EXPECT_TRUE(popup->IsActive());  // a popup takes the keyboard when shown
    popup->UserActivate(false);
    EXPECT_FALSE(popup->IsVisible());
    host.Advance(1000);
    Swap();
    // Clicks a point on the screen outside the popup, where the first half of the test took away
    // its activation.
    hui::HUIWindow::UserClickAt(1900, 1000);
    EXPECT_FALSE(Popup()->IsVisible());
    // Both ways of leaving hide the popup without RestoreKey, which a chosen card does call.
    EXPECT_TRUE(sink.CallsOf("RestoreKey").empty());
}

TEST_F(LowerThirdSelectorTest, APopupForAnUnpublishedItemHasNoTextsAndItsCardsOnlyClose) {
    Show(Templates(2));
    // No item has this key. The popup still opens with the templates, but finds no item to take
    // its texts from.
    mgr->ShowSelector("gone");
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Popup()->GetTitle(), "");
    EXPECT_FALSE(Popup()->Content()->FindByText("Templates"));
    sink.Clear();
    // t1 is not the current template, so under a published item this click would send a replace.
    PopupNode("lowerThird.popup.card.t1")->Click();
    EXPECT_FALSE(Popup()->IsVisible());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LowerThirdSelectorTest, AnOverLongIdentifierIsComparedAndSentCut) {
    // Identifiers are cut to 256 characters. Both sides of the comparison are cut, so the
    // 300-character current one still matches its template.
    const std::string longId(300, 'i'), cut(256, 'i');
    Show("{\"visible\":true,\"current\":{\"identifier\":\"" + longId + "\"},\"templates\":[{\"identifier\":\"" +
         longId + "\"},{\"identifier\":\"x" + longId + "\"}]}");
    Swap();
    hui::Node* same = PopupNode("lowerThird.popup.card." + cut);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->Get(hui::props::kAccessibilityDescription), "radio button, selected 1 of 2");
    sink.Clear();
    same->Click();
    // The cut identifiers are equal, so the click counts as choosing the current template again
    // and sends nothing.
    EXPECT_TRUE(Reports().empty());
    host.Advance(1000);
    Swap();
    sink.Clear();
    // The x uses up one of the 256 characters, which leaves 255 of the i. The shortened form is
    // also what the host receives.
    PopupNode("lowerThird.popup.card.x" + std::string(255, 'i'))->Click();
    EXPECT_EQ(Action()["identifier"].asString(), "x" + std::string(255, 'i'));
}

TEST_F(LowerThirdSelectorTest, ThumbnailPushesReachTheMountedCardWithoutARebuild) {
    Show(R"({"visible":true,"current":{"identifier":"t1","thumbnailPath":"/a.png"},"templates":[{"identifier":"t1"}]})");
    hui::Node* current = Find("lowerThird.selector.current");
    // Looks for the artwork at each use, because only the card is required to remain the same
    // node.
    auto image = [&] { return Artwork(current); };
    ASSERT_TRUE(image());
    EXPECT_EQ(image()->Get(hui::props::kImage), "/a.png");
    logging::CapturedLogs logs;
    iface->UpdateHostState("lowerThirdSelector",
                           R"({"visible":true,"current":{"identifier":"t1","thumbnailPath":"/b.png"},"templates":[{"identifier":"t1"}]})");
    EXPECT_EQ(Find("lowerThird.selector.current"), current);
    EXPECT_EQ(image()->Get(hui::props::kImage), "/b.png");
    // The new path went straight to the mounted card, and the next check makes sure that no
    // rebuild did the work instead.
    EXPECT_TRUE(logs.Contains("thumbnailPush=1"));
    EXPECT_EQ(logs.Contains("panel rebuild"), false);

    // Once the row is gone the push cannot land; the next publication shows the path.
    panel.reset();
    iface->UpdateHostState("lowerThirdSelector",
                           R"({"visible":true,"current":{"identifier":"t1","thumbnailPath":"/c.png"},"templates":[{"identifier":"t1"}]})");
    EXPECT_TRUE(logs.Contains("current thumbnail state expired while mounted"));
    MountPanel();
    // The push of /c.png had no card to land on, but the manager kept the state, so publishing
    // after the new mount shows it.
    mgr->PublishItems();
    EXPECT_EQ(Artwork(Find("lowerThird.selector.current"))->Get(hui::props::kImage), "/c.png");
}

TEST(LowerThirdSelectorWithoutManager, TheRowShowsAndItsCardsSendNothing) {
    fake_host::FakeHost host;
    lower_third_settings::ClientItem item;
    item.key = "lowerThirdSelector";
    item.type = lower_third_settings::kLowerThirdSelector;
    // The state has no visible flag, and that counts as hidden: the none card is selected and the
    // swap button is not shown.
    item.value = ParseJson(R"({"current":{"identifier":"t1"}})");
    auto row = hui::Mount(lower_third_settings::BuildLowerThirdSelectorRow(item));
    hui::Node* none = row->FindByTestId("lowerThird.selector.none");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Get(hui::props::kAccessibilityDescription), "radio button, selected 1 of 2");
    EXPECT_FALSE(row->FindByTestId("lowerThird.selector.swap")->IsShown());
    // The cards still take their clicks without a manager; there is just nobody to pass the action
    // to, and no popup opens.
    EXPECT_TRUE(none->Click());
    EXPECT_TRUE(row->FindByTestId("lowerThird.selector.current")->Click());
    EXPECT_TRUE(hui::HUIWindow::LiveWindows().empty());
}

TEST(LowerThirdSelectorData, TemplatesWithoutAnIdentifierAreDroppedAndTextsCut) {
    using namespace lower_third_settings;
    // A name that is no string becomes empty. An entry with an empty identifier, one that is a
    // bare number and one with only a name are dropped, which leaves b.
    const LowerThirdSelectorData data = ParseLowerThirdSelectorData(ParseJson(
        "{\"current\":{\"identifier\":\"a\",\"name\":7},\"templates\":[{\"identifier\":\"\"},3,{\"name\":\"n\"},"
        "{\"identifier\":\"b\",\"thumbnailPath\":\"" + std::string(5000, 'p') + "\"}]}"));
    EXPECT_EQ(data.current.identifier, "a");
    EXPECT_EQ(data.current.name, "");
    ASSERT_EQ(data.templates.size(), 1u);
    // Paths have a longer limit than identifiers: 5000 characters are cut to 4096.
    EXPECT_EQ(data.templates[0].thumbnailPath.size(), 4096u);
    // A state that is an array instead of an object gives empty data and no failure.
    EXPECT_TRUE(ParseLowerThirdSelectorData(ParseJson("[1]")).templates.empty());
    // An empty identifier is left out of the action, not sent as an empty string.
    EXPECT_EQ(ToCompactJson(MakeSelectorAction("replace", "")), R"({"action":"replace"})");
    EXPECT_EQ(BuildRadioAccessibilityText(false, 3, 8), "radio button, 3 of 8");
    // The rows differ only in the last number, 1 against 5, and still count as equal. A different
    // thumbnail path, set below, makes them unequal.
    LowerThirdTemplateRow a{{"x", "X", "/p", 1}, {}, false}, b{{"x", "X", "/p", 5}, {}, false};
    EXPECT_EQ(a, b);
    b.left.thumbnailPath = "/q";
    EXPECT_NE(a, b);
}

}  // namespace
