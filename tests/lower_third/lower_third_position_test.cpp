// The rows the panel builds by key: the position fields that follow the
// host, and the always-show / auto-hide row with its process-wide states.
#include <string>
#include <vector>

#include <hUI/controls.h>
#include <hUI/environment.h>

#include "lower_third_fixture.h"

namespace {

using namespace lower_third_test;

// Works the two rows that each draw a pair of keys: posDisplayX with posDisplayY, and alwaysShow
// with autoHideDelay. Typing a position or pressing an arrow key reports the number under the
// item's key, while a push from the host moves the mounted field and reports nothing. In the other
// row the choice enables the delay's slider and field, and these two follow each other. The
// recorded sink calls tell a user's change from the host's. The last test swaps the manager,
// because the states behind that row are shared by the process and outlive it.
class LowerThirdPositionTest : public LowerThirdTest {
protected:
    // Searches the current panel at every call, so it also finds the field after a new mount. The
    // result is null where the value gives no field.
    hui::Node* Field(const std::string& letter) { return panel->FindByTestId("lowerThird.position." + letter); }
    Calls Reports() const { return sink.CallsOf("OnValueChanged"); }
};

TEST_F(LowerThirdPositionTest, FieldsTakeTheirRangesFromTheItemsOrTheAxisDefaults) {
    struct Case {
        std::string x, y;
        int xLow, xHigh, yLow, yHigh;
    } cases[] = {
        {"", "", 0, 1920, 0, 1080},
        {R"(,"min":10,"max":500.7)", R"(,"max":99)", 10, 500, 0, 99},
    };
    for (const Case& c : cases) {
        Feed(R"({"items":[{"key":"posDisplayX","type":"number","label":"Position","description":"Where it shows")" + c.x +
                 R"(},{"key":"posDisplayY","type":"number")" + c.y + "}]}",
             "{}", R"({"posDisplayX":12.9,"posDisplayY":-3})");
        MountPanel();
        ASSERT_TRUE(Field("X") && Field("Y")) << c.x;
        EXPECT_EQ(Field("X")->Text(), "12");
        // -3 lies below Y's lower end of 0 and is still shown: the range does not change a number
        // from the host. The fraction of X's 12.9 is dropped.
        EXPECT_EQ(Field("Y")->Text(), "-3");
        // The fallback of -1 is none of the expected ends, so a field without the property fails
        // here.
        EXPECT_EQ(Field("X")->PropOr(hui::props::kNumberMin, -1), c.xLow);
        EXPECT_EQ(Field("X")->PropOr(hui::props::kNumberMax, -1), c.xHigh);
        EXPECT_EQ(Field("Y")->PropOr(hui::props::kNumberMin, -1), c.yLow);
        EXPECT_EQ(Field("Y")->PropOr(hui::props::kNumberMax, -1), c.yHigh);
        EXPECT_TRUE(Field("X")->Get(hui::props::kUpArrow));
        EXPECT_EQ(Field("X")->Get(hui::props::kAccessibilityName), "Position X");
        // The Y item has no label. Both names come from the label of the X item plus the letter.
        EXPECT_EQ(Field("Y")->Get(hui::props::kAccessibilityName), "Position Y");
        EXPECT_TRUE(panel->FindByText("Where it shows"));
    }
}

TEST_F(LowerThirdPositionTest, TypingCommitsTheLeadingIntegerUnderTheItemsKey) {
    Feed(R"({"items":[{"key":"posDisplayX","type":"number"},{"key":"posDisplayY","type":"number"}]})", "{}",
         R"({"posDisplayX":1,"posDisplayY":2})");
    MountPanel();
    // Only 300 and 45px reach the host. The empty text and abc have no leading integer, and
    // 99999999999 does not fit a 32-bit int. Unlike a plain number row, an emptied position field
    // sends no null.
    for (const char* typed : {"300", "", "abc", "99999999999", "45px"}) Field("X")->Type(typed);
    Field("Y")->Type("7");
    EXPECT_EQ(Reports(), (Calls{R"(OnValueChanged("posDisplayX", "300"))", R"(OnValueChanged("posDisplayX", "45"))",
                                R"(OnValueChanged("posDisplayY", "7"))"}));
    std::lock_guard<std::mutex> lock(mgr->mutex);
    EXPECT_FALSE(mgr->values.isMember("posDisplayX"));  // positions are reported, not stored
}

TEST_F(LowerThirdPositionTest, HostPositionsAndBoundsMoveTheFieldsWithoutACommit) {
    Feed(R"({"items":[{"key":"posDisplayX","type":"number"},{"key":"posDisplayY","type":"number"}]})", "{}",
         R"({"posDisplayX":1,"posDisplayY":2})");
    MountPanel();
    hui::Node* x = Field("X");
    iface->UpdateHostState("posDisplayX", "640");
    // This key belongs to no item; it sets the upper end of the X field, with 1280.9 cut to 1280.
    iface->UpdateHostState("posDisplayMaxX", "1280.9");
    // A number sent as a JSON string is accepted as well.
    iface->UpdateHostState("posDisplayY", "\"5\"");
    EXPECT_EQ(Field("X"), x);  // pushed, not rebuilt
    EXPECT_EQ(x->Text(), "640");
    EXPECT_EQ(x->Get(hui::props::kNumberMax), 1280);
    EXPECT_EQ(Field("Y")->Text(), "5");
    EXPECT_TRUE(Reports().empty());
    // The step starts from the pushed 640 and gives 641, so the push has changed the number behind
    // the field and not just its text.
    x->PressKey("Up");
    EXPECT_EQ(Reports(), (Calls{R"(OnValueChanged("posDisplayX", "641"))"}));
}

TEST_F(LowerThirdPositionTest, ANonNumericValueShowsTheLetterAloneAndOneItemOneField) {
    Feed(R"({"items":[{"key":"posDisplayX","type":"number"},{"key":"posDisplayY","type":"number"}]})", "{}",
         R"({"posDisplayX":"left","posDisplayY":4})");
    MountPanel();
    // "left" holds no number to edit, so the row shows the letter without a field. Y is judged on
    // its own and keeps its field.
    EXPECT_FALSE(Field("X"));
    EXPECT_TRUE(panel->FindByText("X"));
    EXPECT_TRUE(Field("Y"));
    // With X as the only item, the row must not draw the letter or the field of its missing
    // partner. The number is passed among the values this time.
    Feed(R"({"items":[{"key":"posDisplayX","type":"number"}]})", R"({"posDisplayX":3})");
    MountPanel();
    EXPECT_TRUE(Field("X"));
    EXPECT_FALSE(panel->FindByText("Y"));
}

// Mounts a panel whose only row joins the choice and the delay, so its button group, slider and
// field can be found by kind alone.
class LowerThirdAutoHideTest : public LowerThirdTest {
protected:
    // Both values are raw JSON. The delay item is pasted straight after the first item, so it must
    // begin with a comma or be empty. The default delay of 90 lies above the range's end of 60 on
    // purpose, to have it cut.
    void Show(const std::string& alwaysShow, const std::string& delayItem = R"(,{"key":"autoHideDelay","type":"sliderWithStepper","label":"Hide after","min":5,"max":60})",
              const std::string& delay = "90") {
        Feed(R"({"items":[{"key":"alwaysShow","type":"radioGroup","label":"Always show","pinTop":true,
                          "options":[{"value":true,"label":"Keep"},{"value":false,"label":"Hide"}]})" +
                 delayItem + "]}",
             "{\"alwaysShow\":" + alwaysShow + ",\"autoHideDelay\":" + delay + "}");
        MountPanel();
    }
    hui::Node* Group() { return panel->FindByKind("RadioButtonGroup"); }
    hui::Node* Slider() { return panel->FindByKind("Slider"); }
    hui::Node* DelayField() { return panel->FindByKind("InputField"); }
    Calls Reports() const { return sink.CallsOf("OnValueChanged"); }
    // A message without arguments is kept as an empty string, so the list still has one entry for
    // each call.
    static std::vector<std::string> Spoken() {
        std::vector<std::string> out;
        for (const auto& c : hui::Environment::Instance().CallsNamed("NotifyAccessibilityMessage"))
            out.push_back(c.args.empty() ? std::string() : c.args[0]);
        return out;
    }
};

TEST_F(LowerThirdAutoHideTest, ChoosingHideAfterCommitsAndEnablesTheDelay) {
    Show("true");
    ASSERT_TRUE(Group());
    EXPECT_EQ(Group()->PropOr(hui::props::kSelected, -1), 0);
    // Value true selects the first button, and while it is chosen the delay has no use, so both of
    // its controls are disabled.
    EXPECT_FALSE(Slider()->IsEnabled());
    EXPECT_FALSE(DelayField()->IsEnabled());
    EXPECT_TRUE(panel->FindByText("Always show"));
    // The delay item's label names the second button, in place of that option's own label "Hide".
    EXPECT_TRUE(panel->FindByText("Hide after"));
    EXPECT_EQ(Slider()->Get(hui::props::kValue), 60.f);  // 90 within 5..60
    EXPECT_EQ(DelayField()->Text(), "60");
    EXPECT_EQ(DelayField()->Get(hui::props::kUnitSuffix), "s");
    EXPECT_TRUE(Reports().empty());
    panel->FindByText("Hide after")->Click();
    // Only the choice is sent. The delay, cut from 90 to 60 for display, is not reported with it.
    EXPECT_EQ(Reports(), (Calls{R"(OnValueChanged("alwaysShow", "false"))"}));
    EXPECT_TRUE(Slider()->IsEnabled());
    EXPECT_TRUE(DelayField()->IsEnabled());
}

TEST_F(LowerThirdAutoHideTest, TheSliderAndTheFieldCommitTheDelayAndFollowEachOther) {
    Show("false", R"(,{"key":"autoHideDelay","type":"sliderWithStepper","label":"Hide after","min":5,"max":60})", "10");
    Slider()->Slide(12.7f);
    EXPECT_EQ(DelayField()->Text(), "12");
    DelayField()->Type("15");
    EXPECT_EQ(Slider()->Get(hui::props::kValue), 15.f);
    DelayField()->Type("abc");
    DelayField()->Type("");
    // The control that follows does not commit again, so one slide and one valid edit make two
    // reports. The texts "abc" and "" are dropped.
    EXPECT_EQ(Reports(), (Calls{R"(OnValueChanged("autoHideDelay", "12"))", R"(OnValueChanged("autoHideDelay", "15"))"}));
    // Only the typed 15 is announced; the slide to 12 adds no message.
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"15 seconds"}));
}

TEST_F(LowerThirdAutoHideTest, ARebuildAfterTheHostChangedTheChoiceMovesItWithoutACommit) {
    Show("true");
    // The row's states survive the rebuild and still hold the first choice, so the new row has to
    // move them to the host's value. That move must not pass for a choice by the user.
    iface->SetValues(R"({"alwaysShow":false,"autoHideDelay":20})", "");
    EXPECT_EQ(Group()->PropOr(hui::props::kSelected, -1), 1);
    EXPECT_EQ(DelayField()->Text(), "20");
    // "yes" matches neither option, and the selection falls back to the first button.
    iface->SetValues(R"({"alwaysShow":"yes","autoHideDelay":20})", "");
    EXPECT_EQ(Group()->PropOr(hui::props::kSelected, -1), 0);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LowerThirdAutoHideTest, WithoutADelayItemTheDefaultRangeApplies) {
    Show("false", "");
    EXPECT_EQ(Slider()->Get(hui::props::kMin), 1.f);
    EXPECT_EQ(Slider()->Get(hui::props::kMax), 60.f);
    // The published delay of 90 is ignored without its item: cut to the range it would read 60,
    // but the field shows the lower end, 1.
    EXPECT_EQ(DelayField()->Text(), "1");
    EXPECT_EQ(panel->FindAll([](const hui::Node& n) { return n.Kind() == "RadioButton"; }).size(), 2u);
    EXPECT_TRUE(panel->FindByText("Hide"));  // the second option's label names it
    Slider()->Slide(30);
    // The report still goes out under autoHideDelay, although no item has that key.
    EXPECT_EQ(Reports(), (Calls{R"(OnValueChanged("autoHideDelay", "30"))"}));
}

TEST_F(LowerThirdAutoHideTest, TheStatesOutliveTheManagerAndReachOnlyALiveOne) {
    Show("true");
    // The panel goes first and the sink is detached before the library stops. The two pointers are
    // then cleared, because the manager they referred to is gone.
    panel.reset();
    iface->SetSink(nullptr);
    host.StopLibrary();  // the manager that built the row goes
    iface = nullptr;
    mgr = nullptr;
    EXPECT_EQ(CLowerThirdSettingsMgr::Instance(), nullptr);
    {
        CLowerThirdSettingsMgr second;
        fake_host::RecordingLowerThirdSink secondSink;
        second.SetSink(&secondSink);
        // The item is a toggle without options, yet its key alone gives it the row with two
        // buttons.
        second.SetItemsJson(R"({"items":[{"key":"alwaysShow","type":"toggle","pinTop":true}]})");
        second.SetValues(R"({"alwaysShow":true})", "");
        auto tree = hui::Mount(hui::View(CLowerThirdSettingsView()));
        tree->FindByKind("RadioButtonGroup")->FindFirst([](const hui::Node& n) {
            return n.Kind() == "RadioButton" && n.Get(hui::props::kChoiceValue) == 1;
        })->Click();
        // The states were first used under the other manager. The click must reach the one alive
        // now, once.
        EXPECT_EQ(secondSink.Calls(), (Calls{R"(OnValueChanged("alwaysShow", "false"))"}));
        // The sink is declared after the manager and so is destroyed before it; detaching it here
        // keeps the manager from holding a dangling pointer.
        second.SetSink(nullptr);
    }
    // No manager: a later change reaches nobody.
    EXPECT_TRUE(sink.Calls().empty());
}

}  // namespace
