// Input fields: read-only text, a disabled Return key, and a window ending the
// editing of its focused field.
#include <gtest/gtest.h>

#include <hUI/hui.h>

#include <string>
#include <vector>

namespace {

// Drives input fields the way a user would and checks the outcome in the bound state, the handlers
// and the node itself. A test mounts its views in a tree or a window, finds a node by id, then
// types, presses a key, moves the focus or clears. The bool such a call returns tells whether it
// was taken, so refusals are checked along with the text they must leave alone. One test reads an
// image's two tints instead. Closing every window after each test keeps it from reaching the next.
class InputFieldTest : public ::testing::Test {
protected:
    void TearDown() override { hui::HUIWindow::CloseAll(); }
};

TEST_F(InputFieldTest, AReadOnlyFieldKeepsItsTextButTakesTheFocus) {
    hui::State<std::string> text{std::string("abc 123")};
    int changes = 0;
    auto tree = hui::Mount(
        hui::InputField(text).readOnly(true).id("f").onChange([&](const std::string&) { ++changes; }));
    hui::Node* field = tree->FindById("f");
    // Refused typing shows up as false, with the state untouched and no change reported.
    EXPECT_FALSE(field->Type("xyz"));
    EXPECT_EQ(text.Get(), "abc 123");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(field->Focus());  // selectable: the user can still reach and copy it
}

TEST_F(InputFieldTest, TheClearButtonEmptiesTheFieldAsOneChange) {
    hui::State<std::string> text{std::string("/usr/bin/app %C")};
    std::vector<std::string> changes;
    hui::State<bool> enabled{true};
    auto tree = hui::Mount(hui::VerticalStack{
        hui::InputField(text).clearButton(true).enabled(enabled).id("f").onChange(
            [&](const std::string& t) { changes.push_back(t); }),
        hui::InputField(std::string("keep")).id("plain")});
    int writes = 0;
    // Counts writes to the state itself, apart from onChange: clearing must write once, not once
    // per removed character.
    text.SetUpdate([&] { ++writes; });
    hui::Node* field = tree->FindById("f");
    EXPECT_TRUE(field->PressKey("Clear"));
    EXPECT_EQ(text.Get(), "");
    EXPECT_EQ(changes, std::vector<std::string>{""});
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(field->PressKey("Clear"));  // nothing left to clear: no button
    EXPECT_EQ(writes, 1);

    // Text is put back first so that being disabled is the only reason left to refuse; an empty
    // field would refuse anyway.
    text.Set(std::string("x"));
    enabled.Set(false);
    EXPECT_FALSE(field->PressKey("Clear"));
    EXPECT_EQ(text.Get(), "x");
    EXPECT_FALSE(tree->FindById("plain")->PressKey("Clear"));  // a field without the button
    EXPECT_EQ(tree->FindById("plain")->Get(hui::props::kText), "keep");
}

TEST_F(InputFieldTest, ADisabledReturnReachesNoHandler) {
    int clicks = 0;
    auto tree = hui::Mount(hui::VerticalStack{hui::InputField().id("plain").onClick([&] { ++clicks; }),
                                              hui::InputField().id("noEnter").disableEnter(true).onClick([&] {
                                                  ++clicks;
                                              })});
    tree->FindById("plain")->Focus();
    tree->FindById("plain")->PressKey("Return");
    EXPECT_EQ(clicks, 1);
    tree->FindById("noEnter")->Focus();
    // True although no handler runs: the key counts as taken, and the count stays at the 1 left by
    // the plain field.
    EXPECT_TRUE(tree->FindById("noEnter")->PressKey("Return"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputFieldTest, EndEditingBlursOnlyAFocusedFieldOfThatWindow) {
    hui::State<bool> focused{false};
    auto w = hui::HUIWindow::Create({});
    w->SetContent(hui::VerticalStack{hui::InputField().id("f").focused(focused), hui::BasicButton("Go").id("b")});
    w->Show();
    w->EndEditing();  // nothing focused
    w->Content()->FindById("f")->Focus();
    EXPECT_TRUE(focused.Get());
    w->EndEditing();
    EXPECT_FALSE(focused.Get());
    EXPECT_EQ(w->FocusedNode(), nullptr);

    // A button is not a field being edited, so ending the editing must leave its focus where it
    // is.
    hui::Node* button = w->Content()->FindById("b");
    button->Focus();
    w->EndEditing();
    EXPECT_EQ(w->FocusedNode(), button);
}

TEST_F(InputFieldTest, ATwoToneImageCarriesBothTints) {
    hui::State<std::string> second{std::string("#222222")};
    auto tree = hui::Mount(hui::Image(std::string("label.svg")).hexColors(std::string("#111111"), second).id("i"));
    hui::Node* image = tree->FindById("i");
    EXPECT_EQ(image->Get(hui::props::kHexColor1), "#111111");
    EXPECT_EQ(image->Get(hui::props::kHexColor2), "#222222");
    // The second tint is bound, so a new value reaches the mounted image without another mount.
    second = "#333333";
    EXPECT_EQ(image->Get(hui::props::kHexColor2), "#333333");
}

}  // namespace

// All three fields share one state, so text typed into the first is also what the other two hold.
TEST_F(InputFieldTest, TheShownCountCountsCharactersAgainstTheLimit) {
    hui::State<std::string> text;
    auto tree = hui::Mount(hui::VerticalStack{hui::InputField(text).id("counted").showCount(true).maxLength(5),
                                              hui::InputField(text).id("unlimited").showCount(true),
                                              hui::InputField(text).id("plain").maxLength(5)});
    hui::Node* counted = tree->FindById("counted");
    EXPECT_EQ(counted->Behavior().Shown(*counted), "0/5");
    counted->Type("h\xC3\xA9llo w");  // six characters, seven bytes: cut to five
    // The accented letter takes two bytes, so these five characters fill six; a limit counted in
    // bytes would have dropped the final o.
    EXPECT_EQ(text.Get(), "h\xC3\xA9llo");
    EXPECT_EQ(counted->Behavior().Shown(*counted), "5/5");
    hui::Node* unlimited = tree->FindById("unlimited");
    EXPECT_EQ(unlimited->Behavior().Shown(*unlimited), "5");
    hui::Node* plain = tree->FindById("plain");
    // A limit alone shows nothing; the count has to be asked for.
    EXPECT_EQ(plain->Behavior().Shown(*plain), "");
    EXPECT_NE(tree->Print().find("shows=\"5/5\""), std::string::npos);
}

TEST_F(InputFieldTest, TheClearButtonEmptiesAnEditableFieldWithText) {
    hui::State<std::string> text{std::string("abc")};
    std::vector<std::string> changes;
    auto tree = hui::Mount(hui::VerticalStack{
        hui::InputField(text).id("clear").clearButton(true).onChange([&](const std::string& t) { changes.push_back(t); }),
        hui::InputField(text).id("none"),
        hui::InputField(text).id("readOnly").clearButton(true).readOnly(true)});
    // The two refusals come first, while the shared state still holds abc; after the clear,
    // emptiness alone would explain them.
    EXPECT_FALSE(tree->FindById("none")->Clear());
    EXPECT_FALSE(tree->FindById("readOnly")->Clear());
    EXPECT_EQ(text.Get(), "abc");
    EXPECT_TRUE(tree->FindById("clear")->Clear());
    EXPECT_EQ(text.Get(), "");
    EXPECT_FALSE(tree->FindById("clear")->Clear()) << "nothing left to clear";
    EXPECT_EQ(changes, std::vector<std::string>{""});
}
