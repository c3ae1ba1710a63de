/*
 * Feeds JSON page strings to the renderer and checks the node tree that a mounted view shows for
 * them. A page goes in through LoadPage, the view from CreateView is mounted as a tree, and the
 * tests look up nodes by id or text to read their properties or click them. Views mounted from one
 * renderer share its model, so a later load or Clear shows in trees that are already mounted. Each
 * test declares the fake host first, so it is destroyed after the renderer and the views that are
 * declared below it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <hUI/controls.h>
#include <hUI/mount.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/json_page/json_page_renderer.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the actions in the order they arrive, so a test can compare the whole sequence. The
// renderer is given only a raw address, so a listener must stay alive for as long as it is set and
// clicks can come.
class RecordingListener : public IHUIJsonPageActionListener {
public:
    void OnAction(const std::string& action) override { actions.push_back(action); }
    std::vector<std::string> actions;
};

// Several tests depend on details here: "ok" has a style while "later" has none, the title has a
// nonzero padding, and the stack has three children in a fixed order.
const std::string kPage = R"({"schemaVersion":1,"root":{"type":"vertical_stack","id":"page","spacing":6,
  "children":[
    {"type":"text","id":"title","text":"Welcome","color":"text/secondary","padding":4,"background":"bg/card"},
    {"type":"horizontal_stack","id":"row","children":[
      {"type":"button","id":"ok","text":"OK","action":"confirm","style":"danger_primary"},
      {"type":"button","id":"later","text":"Later","action":"dismiss"}]},
    {"type":"divider","id":"line"}]}})";

// The zero padding, the empty background and the absent color are deliberate: the test of unset
// properties reads this page.
const std::string kOtherPage =
    R"({"schemaVersion":1,"root":{"type":"text","id":"other","text":"Other","padding":0,"background":""}})";

struct Mounted {
    explicit Mounted(IHUIJsonPageRenderer& renderer) : tree(hui::Mount(*renderer.CreateView())) {}
    // Searches the current tree on each call and gives null when the id is absent. Call it again
    // after a load instead of keeping the node, because a different page replaces the nodes.
    hui::Node* Find(const std::string& id) const { return tree->FindById(id); }
    std::unique_ptr<hui::MountedTree> tree;
};

TEST(JsonPageRenderer, BuildsEveryNodeKind) {
    fake_host::FakeHost host;
    JsonPageRenderer renderer;
    // Starts non-empty so that the check below proves a successful load clears the message, not
    // merely that it leaves it alone.
    std::string error = "stale";
    ASSERT_TRUE(renderer.LoadPage(kPage, &error));
    EXPECT_EQ(error, "");
    Mounted view(renderer);

    hui::Node* page = view.Find("page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Kind(), "VerticalStack");
    EXPECT_EQ(page->Get(hui::props::kSpacing), 6.f);
    EXPECT_EQ(page->Parent()->Kind(), "Loop");  // the page loop of the root view
    EXPECT_EQ(page->Parent()->Parent()->Get(hui::props::kPercentWidth), 1.f);

    hui::Node* title = view.Find("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Kind(), "Text");
    EXPECT_EQ(title->Text(), "Welcome");
    EXPECT_EQ(title->Get(hui::props::kWrapMode), 1);
    EXPECT_EQ(title->Get(hui::props::kColor), "text/secondary");
    // The single JSON number 4 becomes an inset of 4 on all four sides.
    EXPECT_EQ(title->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{4, 4, 4, 4}));
    EXPECT_EQ(title->Get(hui::props::kBackground), "bg/card");

    EXPECT_EQ(view.Find("row")->Kind(), "HorizontalStack");
    hui::Node* ok = view.Find("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Kind(), "BasicButton");
    EXPECT_EQ(ok->Text(), "OK");
    // The fallback Style(-1) differs from the expected style, so a button on which no style was
    // set fails here instead of passing by accident.
    EXPECT_EQ(ok->PropOr(hui::BasicButton::kStyle, hui::BasicButton::Style(-1)), hui::BasicButton::dangerPrimary);
    // This button names no style in the JSON, so the expected value is the default one.
    EXPECT_EQ(view.Find("later")->PropOr(hui::BasicButton::kStyle, hui::BasicButton::Style(-1)), hui::BasicButton::secondary);
    EXPECT_EQ(view.Find("line")->Kind(), "Divider");

    // Children keep their order.
    auto rows = view.Find("page")->VisualChildren();
    // Must be an ASSERT, since the indexes 0 and 2 below are valid only with three rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Id(), "title");
    EXPECT_EQ(rows[2]->Id(), "line");
}

TEST(JsonPageRenderer, EmptyOrZeroValuesSetNothing) {
    fake_host::FakeHost host;
    JsonPageRenderer renderer;
    ASSERT_TRUE(renderer.LoadPage(kOtherPage, nullptr));
    Mounted view(renderer);
    hui::Node* text = view.tree->FindByText("Other");
    ASSERT_NE(text, nullptr);
    // Has is asked instead of Get, because a padding that was set to zero must be told apart from
    // one that was never set.
    EXPECT_FALSE(text->Has(hui::props::kPadding));
    EXPECT_FALSE(text->Has(hui::props::kBackground));
    EXPECT_FALSE(text->Has(hui::props::kColor));

    // With an empty id the node cannot be looked up by id, so the checks find it by its text.
    ASSERT_TRUE(renderer.LoadPage(R"({"schemaVersion":1,"root":{"type":"text","text":"x","id":""}})", nullptr));
    ASSERT_NE(view.tree->FindByText("x"), nullptr);
    EXPECT_FALSE(view.tree->FindByText("x")->Has(hui::props::kId));
}

TEST(JsonPageRenderer, EqualPageTwiceRebuildsNothing) {
    fake_host::FakeHost host;
    JsonPageRenderer renderer;
    Mounted view(renderer);
    ASSERT_TRUE(renderer.LoadPage(kPage, nullptr));
    // The runtime id stands for the identity of the node: if the page were rebuilt, the new button
    // would not keep it. The view is mounted before the load, so both loads act on the same tree.
    const std::string before = view.Find("ok")->RuntimeId();
    std::string error = "stale";
    EXPECT_TRUE(renderer.LoadPage(kPage, &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(view.Find("ok")->RuntimeId(), before);
    // The same page written differently is still the same page.
    std::string spaced = kPage;
    // Index 1 is just after the opening brace, where white space means nothing in JSON. The string
    // now differs but its parsed content does not, so a comparison of raw text would fail this
    // test.
    spaced.insert(1, "\n  ");
    EXPECT_TRUE(renderer.LoadPage(spaced, nullptr));
    EXPECT_EQ(view.Find("ok")->RuntimeId(), before);
}

TEST(JsonPageRenderer, FailedLoadKeepsThePage) {
    fake_host::FakeHost host;
    JsonPageRenderer renderer;
    Mounted view(renderer);
    ASSERT_TRUE(renderer.LoadPage(kPage, nullptr));
    const std::string before = view.Find("title")->RuntimeId();
    std::string error;
    // The text node lacks its required text, and the message names both the place and the field.
    // The page must be checked as a whole before the old one is given up.
    EXPECT_FALSE(renderer.LoadPage(R"({"schemaVersion":1,"root":{"type":"text"}})", &error));
    EXPECT_EQ(error, "root is missing required field 'text'");
    // A failing load must also accept a null error pointer.
    EXPECT_FALSE(renderer.LoadPage("", nullptr));
    ASSERT_NE(view.Find("title"), nullptr);
    EXPECT_EQ(view.Find("title")->RuntimeId(), before);
    ASSERT_EQ(renderer.model->pages.Get().size(), 1u);
}

TEST(JsonPageRenderer, ViewsShareThePageAndFollowLoadsAndClear) {
    fake_host::FakeHost host;
    JsonPageRenderer renderer;
    Mounted first(renderer);  // before any page: no content
    EXPECT_EQ(first.Find("page"), nullptr);
    // The model's list is empty without a page and holds one entry with one. A load replaces that
    // entry instead of adding a second.
    EXPECT_TRUE(renderer.model->pages.Get().empty());

    ASSERT_TRUE(renderer.LoadPage(kPage, nullptr));
    Mounted second(renderer);
    EXPECT_NE(first.Find("title"), nullptr);
    EXPECT_NE(second.Find("title"), nullptr);

    ASSERT_TRUE(renderer.LoadPage(kOtherPage, nullptr));
    EXPECT_EQ(first.Find("title"), nullptr);
    EXPECT_NE(first.Find("other"), nullptr);
    EXPECT_NE(second.Find("other"), nullptr);

    // Clear empties the views but does not detach them: the load further down fills the first view
    // again without a new mount.
    renderer.Clear();
    EXPECT_EQ(first.Find("other"), nullptr);
    EXPECT_EQ(second.Find("other"), nullptr);
    EXPECT_TRUE(renderer.model->pages.Get().empty());

    ASSERT_TRUE(renderer.LoadPage(kOtherPage, nullptr));
    EXPECT_NE(first.Find("other"), nullptr);
}

TEST(JsonPageRenderer, ClicksReachTheCurrentListener) {
    fake_host::FakeHost host;
    JsonPageRenderer renderer;
    ASSERT_TRUE(renderer.LoadPage(kPage, nullptr));
    Mounted view(renderer);

    // No listener yet: the click is taken and goes nowhere.
    EXPECT_TRUE(view.Find("ok")->Click());

    RecordingListener first, second;
    // The button was built before this listener was set, so the click has to look up the listener
    // when it happens and not when the view is made.
    renderer.SetActionListener(&first);  // after the view was built
    EXPECT_TRUE(view.Find("ok")->Click());
    EXPECT_TRUE(view.Find("later")->Click());
    EXPECT_THAT(first.actions, ::testing::ElementsAre("confirm", "dismiss"));

    renderer.SetActionListener(&second);
    view.Find("ok")->Click();
    EXPECT_THAT(second.actions, ::testing::ElementsAre("confirm"));

    // Null detaches the listener. The counts stay at 2 and 1, so neither of the earlier listeners
    // hears the last click.
    renderer.SetActionListener(nullptr);
    view.Find("later")->Click();
    EXPECT_EQ(first.actions.size(), 2u);
    EXPECT_EQ(second.actions.size(), 1u);

    // A click changes nothing on the page.
    EXPECT_NE(view.Find("ok"), nullptr);
    EXPECT_EQ(renderer.model->pages.Get().size(), 1u);
}

TEST(JsonPageRenderer, ViewKeepsTheModelAlive) {
    fake_host::FakeHost host;
    RecordingListener listener;
    // Declared outside the block so that the tree outlives the renderer, and after the listener so
    // that the listener outlives the tree.
    std::unique_ptr<hui::MountedTree> tree;
    {
        JsonPageRenderer renderer;
        ASSERT_TRUE(renderer.LoadPage(kPage, nullptr));
        renderer.SetActionListener(&listener);
        tree = hui::Mount(*renderer.CreateView());
    }
    ASSERT_NE(tree->FindById("ok"), nullptr);
    EXPECT_TRUE(tree->FindById("ok")->Click());
    EXPECT_THAT(listener.actions, ::testing::ElementsAre("confirm"));
}

TEST(JsonPageRenderer, ARepeatedKeyOrTrailingTextIsRefusedAndCommentsStillRender) {
    fake_host::FakeHost host;
    JsonPageRenderer renderer;
    Mounted view(renderer);
    ASSERT_TRUE(renderer.LoadPage(kOtherPage, nullptr));
    // There are two cases here: the first two literals join into one page that repeats the
    // "action" key, and the third is a complete page followed by extra text.
    for (const std::string json : {
             R"({"schemaVersion":1,"root":{"type":"button","id":"b","text":"Cancel","action":"cancel",)"
             R"("action":"delete_account"}})",
             R"({"schemaVersion":1,"root":{"type":"text","text":"hi"}} garbage {{{)",
         }) {
        std::string error;
        EXPECT_FALSE(renderer.LoadPage(json, &error)) << json;
        EXPECT_EQ(error, "invalid JSON page") << json;
        EXPECT_NE(view.Find("other"), nullptr);
    }
    // Ordinary literals are used so that \n is a real line break, which is what ends each //
    // comment. In a raw string the rest of the page would belong to the comment.
    ASSERT_TRUE(renderer.LoadPage(
        "/* reviewed */ {\"schemaVersion\":1, // the only version\n"
        "\"root\":{\"type\":\"text\",\"id\":\"c\",\"text\":\"with comments\"}}\n// end\n",
        nullptr));
    EXPECT_EQ(view.Find("c")->Text(), "with comments");
}

TEST(JsonPageRenderer, PrintedPageEscapesControlBytesOneLineANode) {
    fake_host::FakeHost host;
    JsonPageRenderer renderer;
    ASSERT_TRUE(renderer.LoadPage(
        R"({"schemaVersion":1,"root":{"type":"vertical_stack","id":"x\n    BasicButton#pay \"Pay now\"",)"
        R"("children":[{"type":"text","text":"\u001b]0;title\u0007\r\tdone\u007f"},)"
        R"({"type":"button","id":"ok","text":"O\nK","action":"a"}]}})",
        nullptr));
    Mounted view(renderer);
    // Each printed node takes one line, indented two spaces per level, and the Loop around the
    // page gets none. An id that holds quotes or line breaks is printed quoted and escaped, so it
    // cannot pass for a node line of its own; the plain id "ok" stays bare.
    EXPECT_EQ(view.tree->Print(),
              "VerticalStack\n"
              "  VerticalStack#\"x\\n    BasicButton#pay \\\"Pay now\\\"\"\n"
              "    Text \"\\x1b]0;title\\x07\\r\\tdone\\x7f\"\n"
              "    BasicButton#ok \"O\\nK\"\n");
    // Only the printed form is escaped: the id and the text in the tree keep their real line
    // breaks.
    ASSERT_NE(view.Find("x\n    BasicButton#pay \"Pay now\""), nullptr);
    EXPECT_EQ(view.Find("ok")->Text(), "O\nK");
}

TEST(JsonPageRenderer, ClientManagerKeepsOneRenderer) {
    fake_host::FakeHost host;
    IHUIJsonPageRenderer* renderer = HUIClientMgr::getInstance()->GetJsonPageRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(HUIClientMgr::getInstance()->GetJsonPageRenderer(), renderer);

    RecordingListener listener;
    renderer->SetActionListener(&listener);
    ASSERT_TRUE(renderer->LoadPage(kPage, nullptr));
    {
        Mounted view(*renderer);
        view.Find("later")->Click();
    }
    EXPECT_THAT(listener.actions, ::testing::ElementsAre("dismiss"));
    // The renderer outlives this test: leave it as a fresh one is.
    renderer->SetActionListener(nullptr);
    renderer->Clear();
}

}  // namespace
