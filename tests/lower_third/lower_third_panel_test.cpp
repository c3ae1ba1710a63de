// The mounted lower-third panel as a user meets it: each row type built from
// its item and driven, the value the host hears, and rows kept or rebuilt as
// the manager publishes.
#include <string>
#include <vector>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "lower_third_fixture.h"

namespace {

using namespace lower_third_test;

// Drives a mounted settings panel through its own controls and compares the calls the sink
// recorded with the expected ones. A test first publishes items, values and sometimes host state
// with Feed, then mounts the panel, finds a row by its key and the control in it by kind, and
// works that control as a user would. Where rows must survive a publication, node pointers taken
// before it are compared with those found after it. The last test does without the fixture,
// because its panel has to be built while no manager exists.
class LowerThirdPanelTest : public LowerThirdTest {
protected:
    // One item, pinned, with a value, and the panel mounted.
    hui::Node* MountOne(const std::string& item, const std::string& value = "") {
        // The value is pasted in as raw JSON, so a string must bring its own quotes. An empty one
        // publishes an empty object: the key is then absent, not null.
        Feed("{\"items\":[" + item + "]}", value.empty() ? "{}" : "{\"k\":" + value + "}");
        MountPanel();
        return Row("k");
    }
    // A null row gives a null control, so one ASSERT_TRUE on the control also catches a missing
    // row.
    static hui::Node* Kind(hui::Node* row, const std::string& kind) { return row ? row->FindByKind(kind) : nullptr; }
    Calls Reports() const { return sink.CallsOf("OnValueChanged"); }
    // Builds the text the sink records for one report. The JSON goes in unescaped, so the string
    // "y" keeps its quotes inside the outer pair.
    static std::string Report(const std::string& key, const std::string& json) {
        return "OnValueChanged(\"" + key + "\", \"" + json + "\")";
    }
};

TEST_F(LowerThirdPanelTest, AToggleRowCommitsEachChange) {
    hui::Node* row = MountOne(R"({"key":"k","type":"toggle","label":"Show name","pinTop":true})", "true");
    hui::Node* toggle = Kind(row, "Toggle");
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->Get(hui::props::kOn));
    EXPECT_EQ(toggle->Get(hui::props::kAccessibilityName), "Show name");
    EXPECT_TRUE(row->FindByText("Show name"));
    EXPECT_TRUE(Reports().empty());  // building commits nothing
    toggle->SetOn(false);
    toggle->SetOn(true);
    // Two changes give two reports in their order; they are not merged into the last state.
    EXPECT_EQ(Reports(), (Calls{Report("k", "false"), Report("k", "true")}));
}

TEST_F(LowerThirdPanelTest, AnInputRowCommitsEveryEditAsAString) {
    hui::Node* row = MountOne(R"({"key":"k","type":"input","label":"Name","placeholder":"Your name","pinTop":true})",
                              "\"Ada\"");
    hui::Node* field = Kind(row, "InputField");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->Text(), "Ada");
    EXPECT_EQ(field->Get(hui::props::kPlaceholder), "Your name");
    EXPECT_TRUE(field->Get(hui::props::kDisableEnter));
    EXPECT_EQ(field->Get(hui::props::kWidth), 373.f);
    // Each Type call replaces the whole text and counts as one edit. The quotes typed here come
    // back escaped, since the report holds a JSON string.
    field->Type("say \"hi\"");
    // Emptying the field is an edit too and is reported as an empty string, where a number row
    // reports null.
    field->Type("");
    EXPECT_EQ(Reports(), (Calls{Report("k", R"("say \"hi\"")"), Report("k", R"("")")}));
}

TEST_F(LowerThirdPanelTest, ANumberRowCommitsItsLeadingNumber) {
    struct Case {
        const char* step;  // "" for none
        const char* typed;
        std::vector<Json::Value> reports;
    } cases[] = {
        {",\"step\":1", "12.7", {Json::Value(12)}},
        {",\"step\":1", "", {Json::Value()}},
        {",\"step\":1", "abc", {}},
        {",\"step\":1", "99999999999999999999", {}},
        {"", "12.7", {Json::Value(12.7)}},
        {",\"step\":0.5", " -3x", {Json::Value(-3.0)}},
    };
    for (const Case& c : cases) {
        // The sink is shared by all the cases, so the reports of the previous one must go first.
        sink.Clear();
        hui::Node* row = MountOne(std::string(R"({"key":"k","type":"number","pinTop":true)") + c.step + "}", "4.25");
        hui::Node* field = Kind(row, "InputField");
        ASSERT_TRUE(field);
        // The stored value is shown unrounded, with six decimals, even where the step is 1. A
        // whole value such as the 12 below has no decimals.
        EXPECT_EQ(field->Text(), "4.250000");
        EXPECT_EQ(field->Get(hui::props::kStyle), hui::InputField::styleNumber);
        field->Type(c.typed);
        Calls expected;
        for (const auto& r : c.reports) expected.push_back(Report("k", lower_third_settings::ToCompactJson(r)));
        EXPECT_EQ(Reports(), expected) << c.step << " " << c.typed;
    }
    EXPECT_EQ(Kind(MountOne(R"({"key":"k","type":"number","pinTop":true})", "12"), "InputField")->Text(), "12");
    // A value that is no number leaves the field empty instead of showing its text.
    EXPECT_EQ(Kind(MountOne(R"({"key":"k","type":"number","pinTop":true})", "\"x\""), "InputField")->Text(), "");
}

TEST_F(LowerThirdPanelTest, ASliderRowShowsItsClampedValueAndCommitsBySteps) {
    hui::Node* row = MountOne(R"({"key":"k","type":"sliderWithStepper","label":"Size","pinTop":true})", "250");
    hui::Node* slider = Kind(row, "Slider");
    ASSERT_TRUE(slider);
    // The item names no range, so 250 is cut to the upper end of 100.
    EXPECT_EQ(slider->Get(hui::props::kValue), 100.f);
    EXPECT_EQ(slider->Get(hui::props::kMax), 100.f);
    EXPECT_TRUE(row->FindByText("100"));
    slider->Slide(12.7f);
    EXPECT_TRUE(row->FindByText("12"));
    // Holds the slide alone: cutting 250 to 100 for display was not reported. Without a step in
    // the item, 12.7 loses its fraction in both the text and the report.
    EXPECT_EQ(Reports(), (Calls{Report("k", "12")}));

    sink.Clear();
    row = MountOne(R"({"key":"k","type":"sliderWithStepper","min":1,"max":3,"step":0.5,"pinTop":true})", "\"x\"");
    slider = Kind(row, "Slider");
    EXPECT_EQ(slider->Get(hui::props::kValue), 1.f);  // not a number: the lower end
    slider->Slide(2.5f);
    // A step of 0.5 keeps the fraction. The text has six decimals, while the report carries the
    // short 2.5.
    EXPECT_TRUE(row->FindByText("2.500000"));
    EXPECT_EQ(Reports(), (Calls{Report("k", "2.5")}));
}

TEST_F(LowerThirdPanelTest, RadioGroupsOfTwoOrThreeOptionsAreButtonsAndOthersDropDowns) {
    // Builds a radio group of n options with the values 0, 10, 20 and so on, labelled O0, O1, O2.
    // Values differ from indexes, so a report of the index instead of the value would fail.
    auto options = [](int n) {
        std::string o;
        for (int i = 0; i < n; ++i) o += (i ? "," : "") + ("{\"value\":" + std::to_string(i * 10) + ",\"label\":\"O" + std::to_string(i) + "\"}");
        return std::string(R"({"key":"k","type":"radioGroup","label":"Pick","pinTop":true,"options":[)") + o + "]}";
    };
    // 1 and 4 lie just outside the range that gets buttons. The value 99 matches no option in any
    // of them.
    for (int n : {1, 2, 3, 4}) {
        hui::Node* row = MountOne(options(n), "99");
        const bool buttons = n == 2 || n == 3;
        EXPECT_EQ(Kind(row, "RadioButtonGroup") != nullptr, buttons) << n;
        EXPECT_EQ(Kind(row, "Dropdown") != nullptr, !buttons) << n;
        EXPECT_TRUE(row->FindByText("Pick")) << n;
    }
    sink.Clear();
    hui::Node* row = MountOne(options(3), "99");
    // No option matches: the first button shows selected, and nothing is sent.
    EXPECT_EQ(Kind(row, "RadioButtonGroup")->PropOr(hui::props::kSelected, -1), 0);
    EXPECT_TRUE(Reports().empty());
    // The third option has index 2 and value 20; the value is what the host hears.
    row->FindByText("O2")->Click();
    EXPECT_EQ(Reports(), (Calls{Report("k", "20")}));
    row = MountOne(options(3), "10");
    EXPECT_EQ(Kind(row, "RadioButtonGroup")->PropOr(hui::props::kSelected, -1), 1);
    // Without an options list there is no button group either.
    EXPECT_EQ(Kind(MountOne(R"({"key":"k","type":"radioGroup","pinTop":true})"), "RadioButtonGroup"), nullptr);
}

TEST_F(LowerThirdPanelTest, ASelectRowShowsNoChoiceUntilTheUserPicks) {
    hui::Node* row = MountOne(R"({"key":"k","type":"select","label":"Font","pinTop":true,
                                  "options":[{"value":"a","label":"Arial"},{"value":{"x":1},"label":"Other"}]})",
                              "\"none\"");
    hui::Node* dropdown = Kind(row, "Dropdown");
    ASSERT_TRUE(dropdown);
    // Where a radio group falls back to its first button, a drop-down with an unmatched value
    // stays at -1.
    EXPECT_EQ(dropdown->Get(hui::props::kSelectedIndex), -1);
    EXPECT_EQ(dropdown->Get(hui::props::kOptions), (std::vector<std::string>{"Arial", "Other"}));
    // Two options have the indexes 0 and 1, so 2 is refused. The single report expected below also
    // shows that the refusal sent nothing.
    EXPECT_FALSE(dropdown->Select(2));
    dropdown->Select(1);
    // An option's value may be a whole object; it is sent as compact JSON, not as its label.
    EXPECT_EQ(Reports(), (Calls{Report("k", R"({"x":1})")}));
}

TEST_F(LowerThirdPanelTest, AnErrorRowSendsTrueAtEveryRetry) {
    hui::Node* row = MountOne(R"({"key":"k","type":"errorWithRetry","label":"No connection","pinTop":true})");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->FindByText("No connection"));
    EXPECT_TRUE(row->FindFirst([](const hui::Node& n) { return n.Get(hui::props::kBackground) == hui::fillSubtlerError; }));
    hui::Node* retry = row->FindByText("Retry");
    ASSERT_TRUE(retry);
    retry->Click();
    // The second click carries the same value as the first and must still be sent, or a user could
    // retry only once.
    retry->Click();
    EXPECT_EQ(Reports(), (Calls{Report("k", "true"), Report("k", "true")}));
    // Reported, never stored.
    std::lock_guard<std::mutex> lock(mgr->mutex);
    // The values are read under the manager's mutex, which the guard holds to the end of the test.
    EXPECT_FALSE(mgr->values.isMember("k"));
}

// The Y position and the delay are drawn by the rows of their partners, posDisplayX and
// alwaysShow. Those are missing here, so the two keys yield no field and no slider, even though
// posDisplayY has a value.
TEST_F(LowerThirdPanelTest, ASectionTitleShowsItsLabelAndTheSecondKeysOfPairsGetEmptyRows) {
    Feed(R"({"items":[{"key":"title","type":"sectionTitle","label":"Layout","pinTop":true},
                      {"key":"autoHideDelay","type":"sliderWithStepper","pinTop":true},
                      {"key":"posDisplayY","type":"number","pinTop":true}]})",
         "{}", R"({"posDisplayY":3})");
    MountPanel();
    ASSERT_TRUE(Row("title"));
    EXPECT_EQ(Row("title")->Text(), "Layout");
    EXPECT_FALSE(panel->FindByKind("InputField"));
    EXPECT_FALSE(panel->FindByKind("Slider"));
}

// Rules chain: name needs mode to be true, and size needs name to have a value. When mode goes
// off, size must go too, though name still holds "x".
TEST_F(LowerThirdPanelTest, ADependentRowHidesAndShowsWithoutARebuild) {
    Feed(R"({"items":[{"key":"mode","type":"toggle","pinTop":true},
                      {"key":"name","type":"input","pinTop":true,"showWhen":{"key":"mode","equals":true}},
                      {"key":"size","type":"sliderWithStepper","pinTop":true,"showWhen":{"key":"name"}},
                      {"key":"other","type":"toggle","pinTop":true}]})",
         R"({"mode":true,"name":"x"})");
    MountPanel();
    // Taken before the toggling and compared at the end, so a row replaced by a new node would
    // show up even if it looked the same.
    const std::vector<hui::Node*> before = {Row("mode"), Row("name"), Row("size"), Row("other")};
    EXPECT_TRUE(Row("name")->IsShown());
    EXPECT_TRUE(Row("size")->IsShown());
    Kind(Row("mode"), "Toggle")->SetOn(false);
    EXPECT_FALSE(Row("name")->IsShown());
    EXPECT_FALSE(Row("size")->IsShown());  // its rule holds, the one above it does not
    EXPECT_TRUE(Row("other")->IsShown());
    Kind(Row("mode"), "Toggle")->SetOn(true);
    EXPECT_TRUE(Row("name")->IsShown());
    EXPECT_TRUE(Row("size")->IsShown());
    EXPECT_EQ((std::vector<hui::Node*>{Row("mode"), Row("name"), Row("size"), Row("other")}), before);
}

TEST_F(LowerThirdPanelTest, AnEqualPublicationKeepsEveryRowAndAChangedOneIsRebuilt) {
    const std::string items = R"({"items":[{"key":"a","type":"toggle"},{"key":"b","type":"input"}]})";
    Feed(items, R"({"a":true,"b":"x"})");
    MountPanel();
    hui::Node* a = Row("a");
    hui::Node* b = Row("b");
    // The same items and values are published again, and both nodes must stay, since a rebuild
    // would discard the control a user is working in.
    Feed(items, R"({"a":true,"b":"x"})");
    EXPECT_EQ(Row("a"), a);
    EXPECT_EQ(Row("b"), b);
    iface->SetValues(R"({"a":true,"b":"y"})", "");
    EXPECT_EQ(Row("a"), a);
    EXPECT_NE(Row("b"), b);
    EXPECT_EQ(Kind(Row("b"), "InputField")->Text(), "y");
    // Values from the host are not echoed back to it: neither the publications nor the rebuild of
    // b may call the sink.
    EXPECT_TRUE(sink.Calls().empty());
}

TEST(LowerThirdPanelWithoutManager, APanelBuiltBeforeTheManagerStaysEmpty) {
    fake_host::FakeHost host;
    // The panel is mounted before the manager is constructed; this order is what the test is
    // about.
    auto panel = hui::Mount(hui::View(CLowerThirdSettingsView()));
    CLowerThirdSettingsMgr mgr;
    mgr.SetItemsJson(R"({"items":[{"key":"a","type":"toggle","pinTop":true}]})");
    host.RunPending();
    // Proves that the publication did take place once the pending work had run, so the missing
    // controls below are not just late.
    EXPECT_EQ(mgr.items.Get().size(), 1u);
    EXPECT_FALSE(panel->FindByKind("Toggle"));
    EXPECT_FALSE(panel->FindByKind("ScrollView"));
}

}  // namespace
