/*
 * Checks how a settings row is tied to a policy and how its records begin. Initialize reads the
 * policy into the row's state each time and attaches the write-back handler once; a user's flip
 * then runs that handler, and the fake host records the write. Mounted controls show that
 * visibility, enabling and values follow the state. The remaining tests pin the starting values of
 * the dialog records and the layout of the popover text.
 */
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hUIModule/IInitializable.h>
#include <hUIModule/dialog_states.h>
#include <hVideoUIVelum/SettingDialog/setting_item_state.h>
#include <vekbiz/policy.h>

namespace {

// The tests seed this same id in the host, so the model's read, its write and the seed all meet in
// one policy.
constexpr hpref::hPolicyId kPolicy = 4242;

// A model in the library's style: reads its policy quietly, writes changes back.
class SampleModel : public IInitializable {
public:
    BoolSettingItemState item;
    int stateRuns = 0;
    int handlerRuns = 0;

    void initializeState() override {
        ++stateRuns;
        int value = 0;
        bool locked = false;
        Vek::QueryBooleanPolicyValueFromMemory(kPolicy, value, &locked, nullptr, nullptr);
        // Set quietly because initializeState can run again when the handler is already attached;
        // a notifying set would write the value just read back to the policy.
        item.SetCheckedWithoutNotify(value != 0);
        item.SetEnabled(!locked);
    }
    void initializeStateHandler() override {
        ++handlerRuns;
        // Captures nothing, so the handler does not depend on the model's address.
        item.value.SetUpdate([](const bool& v) {
            const int value = v ? 1 : 0;
            Vek::UpdateUserSettingAsBoolean(kPolicy, value, 1, nullptr);
        });
    }
};

TEST(Initializable, StateEveryTimeHandlersOnce) {
    fake_host::FakeHost host;
    SampleModel model;
    model.Initialize();
    model.Initialize();
    EXPECT_EQ(model.stateRuns, 2);
    EXPECT_EQ(model.handlerRuns, 1);
    // A second handler would write the policy twice for one flip.
    EXPECT_EQ(model.item.value.UpdateCount(), 1u);
}

TEST(SettingItemState, BoundToggleReadsQuietlyAndWritesOnUserFlip) {
    fake_host::FakeHost host;
    // Seeded before Initialize, which is when the model reads the policy.
    host.SeedBool(kPolicy, true);
    SampleModel model;
    model.Initialize();
    auto tree = hui::Mount(hui::HorizontalStack{hui::Toggle(model.item.value).testId("sw")}
                               .visible(model.item.visible)
                               .enabled(model.item.enabled));
    hui::Node* sw = tree->FindByTestId("sw");
    EXPECT_TRUE(sw->Get(hui::props::kOn));
    EXPECT_TRUE(host.PolicyWrites().empty());  // reading never writes back

    ASSERT_TRUE(sw->Click());
    ASSERT_EQ(host.PolicyWrites().size(), 1u);
    EXPECT_EQ(host.PolicyWrites()[0].id, kPolicy);
    // Seeded true, so the one click turns it off and gives exactly one write.
    EXPECT_EQ(host.PolicyWrites()[0].value, "false");

    model.item.SetVisible(false);
    EXPECT_FALSE(sw->IsShown());
    model.item.SetVisible(true);
    model.item.SetEnabled(false);
    EXPECT_FALSE(sw->Click());
    // The fallback is true, so a missing property would fail here instead of passing as "off".
    EXPECT_FALSE(sw->PropOr(hui::props::kOn, true));  // the value stays as it was
    EXPECT_EQ(host.PolicyWrites().size(), 1u);
}

TEST(SettingItemState, LockedPolicyDisablesTheRow) {
    fake_host::FakeHost host;
    host.SeedBool(kPolicy, true, /*locked=*/true);
    SampleModel model;
    model.Initialize();
    EXPECT_TRUE(model.item.value.Get());
    // A lock takes away only the ability to change the row; the value it holds is still shown.
    EXPECT_FALSE(model.item.enabled.Get());
}

TEST(SettingItemState, RecordsStartAsDescribed) {
    BoolSettingItemState b;
    IntSettingItemState i;
    DefaultIntSettingItemState d;
    EXPECT_TRUE(b.visible.Get() && b.enabled.Get());
    EXPECT_FALSE(b.value.Get());
    EXPECT_TRUE(i.enabled.Get() && i.visible.Get());
    EXPECT_EQ(i.value.Get(), 0);
    EXPECT_EQ(d.value.Get(), 0);

    // A radio group bound to an int record: first flag enables, second shows.
    auto tree = hui::Mount(
        hui::RadioButtonGroup(i.value, {hui::RadioButton("A", 0), hui::RadioButton("B", 1)}).enabled(i.enabled).visible(i.visible));
    // Assigning to the state after mounting reaches the radio buttons already built from it.
    i.enabled = false;
    EXPECT_FALSE(tree->FindByText("B")->Click());
    i.enabled = true;
    i.visible = false;
    EXPECT_FALSE(tree->FindByText("B")->IsShown());
}

TEST(DialogRecords, Defaults) {
    DialogButtonState button;
    EXPECT_TRUE(button.visible.Get());
    EXPECT_TRUE(button.enabled.Get());
    EXPECT_FALSE(button.flag.Get());
    EXPECT_TRUE(button.text.Get().empty());
    EXPECT_TRUE(button.icon.Get().empty());
    EXPECT_EQ(button.style.Get(), hui::BasicButton::Style(1));
    EXPECT_FALSE(button.onClick);
    VisibleTextState text;
    EXPECT_TRUE(text.visible.Get());
    EXPECT_TRUE(text.text.Get().empty());
}

TEST(PopoverTextView, PaddedTextInAStack) {
    hui::State<std::string> text;
    auto tree = hui::Mount(BuildPopoverTextView(text));
    hui::Node* root = tree->Root();
    EXPECT_EQ(root->Kind(), "VerticalStack");
    ASSERT_EQ(root->Children().size(), 1u);
    hui::Node* body = root->Children()[0].get();
    EXPECT_EQ(body->Kind(), "Text");
    EXPECT_EQ(body->Text(), "");
    EXPECT_EQ(body->Get(hui::props::kTypography), 22);
    EXPECT_EQ(body->Get(hui::props::kMaxWidth), 320.f);
    EXPECT_EQ(body->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{16, 16, 16, 16}));
    EXPECT_EQ(body->Get(hui::props::kColor), hui::textStrongerNeutral);
    // The same node is read again after the change, so the text is bound to the state and not
    // copied when mounted.
    text = "Why this matters";
    EXPECT_EQ(body->Text(), "Why this matters");
}

}  // namespace
