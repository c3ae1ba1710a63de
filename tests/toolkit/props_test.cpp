// Property keys: typed reads, roles taken from the key, and event keys.
#include <gtest/gtest.h>

#include <hUI/hui.h>
#include <vekbase/run_loop.h>

#include <string>

namespace {

namespace props = hui::props;

TEST(PropKeysTest, ReadsAreTypedByTheKey) {
    hui::State<bool> on(true);
    auto tree = hui::Mount(hui::VerticalStack{
        hui::Toggle(on).id("t"),
        hui::RadioButtonGroup(1, {hui::RadioButton("One", 1).id("r")}),
        hui::Slider(0.25f).id("s"),
    });
    hui::Node* toggle = tree->FindById("t");
    EXPECT_TRUE(toggle->Get(props::kOn));
    on.Set(false);
    EXPECT_FALSE(toggle->PropOr(props::kOn, true));
    // Absent: the fallback, or the type's own empty value.
    EXPECT_EQ(toggle->PropOr(props::kWidth, 7.f), 7.f);
    EXPECT_EQ(toggle->Get(props::kTooltip), "");
    EXPECT_FALSE(toggle->Has(props::kTooltip));
    // One printed name, two types: each key reads only its own.
    hui::Node* radio = tree->FindById("r");
    EXPECT_EQ(radio->GetIf(props::kValue), nullptr);
    ASSERT_NE(radio->GetIf(props::kChoiceValue), nullptr);
    EXPECT_EQ(*radio->GetIf(props::kChoiceValue), 1);
    EXPECT_FLOAT_EQ(tree->FindById("s")->Get(props::kValue), 0.25f);
    EXPECT_EQ(tree->FindById("s")->GetIf(props::kChoiceValue), nullptr);
}

// The behaviours' door into a node, opened for these tests.
struct PropsValueDoor : hui::ControlBehavior {
    using ControlBehavior::WriteUserValue;
};

TEST(PropKeysTest, ThePrinterAndUserWritesFollowTheRoleOfTheKey) {
    // A layout key prints only with the layout option; a key without a role
    // prints as name=value.
    static constexpr hui::Prop<bool> kKeep{"keep"};
    auto tree = hui::Mount(hui::View::OfKind("Box").prop(props::kTypography, 3).prop(kKeep, true).id("b"));
    EXPECT_EQ(tree->Print(), "Box#b keep=true\n");
    EXPECT_EQ(tree->Print({.layout = true}), "Box#b keep=true typography=3\n");
    hui::Node* box = tree->FindById("b");
    EXPECT_EQ(box->Get(props::kTypography), 3);
    // Only a user-value key takes a user's write.
    EXPECT_FALSE(PropsValueDoor::WriteUserValue(*box, kKeep, hui::any(false)));
    EXPECT_FALSE(PropsValueDoor::WriteUserValue(*box, props::kTypography, hui::any(4)));
    EXPECT_TRUE(PropsValueDoor::WriteUserValue(*box, props::kFocused, hui::any(true)));
    EXPECT_EQ(box->Get(props::kTypography), 3);
    EXPECT_TRUE(box->Get(props::kFocused));
}

// Finding by id or test id passes nodes without one at a glance: each way
// of giving one must still be seen, by the finders and by a read through
// another key of the same name.
TEST(PropKeysTest, FindersSeeAnIdHoweverItIsGiven) {
    static constexpr hui::Prop<std::string> kOwnId{"id", hui::PropRole::identity};
    static constexpr hui::Prop<std::string> kOwnTestId{"testId"};
    hui::State<std::string> bound("bound.1");
    auto tree = hui::Mount(hui::VerticalStack{
        hui::Text("a"),
        hui::Text("b").id("constant"),
        hui::Text("c").prop(props::kId, bound),
        hui::Text("d").prop(kOwnId, "own"),
        hui::Text("e").testId("test"),
        hui::Text("f").prop(kOwnTestId, "own.test"),
    });
    struct Case {
        const char* id;
        const char* text;  // of the node found; null when none is
    };
    for (const Case& c : {Case{"constant", "b"}, Case{"bound.1", "c"}, Case{"own", "d"}, Case{"nowhere", nullptr}}) {
        hui::Node* n = tree->FindById(c.id);
        ASSERT_EQ(n != nullptr, c.text != nullptr) << c.id;
        if (!n) continue;
        EXPECT_EQ(n->Text(), c.text) << c.id;
        EXPECT_EQ(n->Id(), c.id);
        EXPECT_EQ(n->Get(props::kId), c.id);
        EXPECT_EQ(n->Get(kOwnId), c.id);
    }
    bound.Set("bound.2");
    EXPECT_EQ(tree->FindById("bound.1"), nullptr);
    ASSERT_NE(tree->FindById("bound.2"), nullptr);
    EXPECT_EQ(tree->FindById("bound.2")->Text(), "c");
    // An empty id is what a node without one reads: the first such node.
    EXPECT_EQ(tree->FindById(""), tree->Root());

    ASSERT_NE(tree->FindByTestId("test"), nullptr);
    EXPECT_EQ(tree->FindByTestId("test")->Get(kOwnTestId), "test");
    ASSERT_NE(tree->FindByTestId("own.test"), nullptr);
    EXPECT_EQ(tree->FindByTestId("own.test")->TestId(), "own.test");
    EXPECT_EQ(tree->FindByTestId("constant"), nullptr);
}

TEST(PropKeysTest, EventKeysNameTheHandlers) {
    Vek::RunLoop::Main().Reset();
    std::string heard;
    auto tree = hui::Mount(hui::View::OfKind("Box").on(hui::events::kChange, [&](const hui::any& a) {
        heard = a.value_or(std::string());
    }));
    EXPECT_TRUE(tree->Root()->HasHandler(hui::events::kChange));
    EXPECT_FALSE(tree->Root()->HasHandler(hui::events::kClick));
    EXPECT_TRUE(tree->Root()->Fire(hui::events::kChange, hui::any(std::string("x"))));
    EXPECT_EQ(heard, "x");
}

}  // namespace
