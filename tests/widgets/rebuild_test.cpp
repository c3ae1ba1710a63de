/*
 * Checks that widgets bound to a long-lived model take their registrations off it when their tree
 * is destroyed. It records the callback and watcher counts of the model's states, then mounts,
 * uses and destroys a full set of widgets sixty times and compares the counts with the record. A
 * last round of writes to the model shows that only its own callback still runs. The record has to
 * be taken before the first mount, or it would include the widgets' own entries.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/appearance_option_view.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/dockable_panel_title_bar.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/setting_dropdown_view.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/setting_radio_view.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/setting_slider_view.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/setting_title_view.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/theme_item_view.h>

#include <test_support/test_support.h>

namespace {

// What a model keeps for the whole process, with its write-back functions.
struct LongLivedModel {
    hui::State<int> choice{0};
    hui::State<std::list<std::string>> names{std::list<std::string>{"a", "b"}};
    hui::State<bool> enabled{true};
    hui::State<float> volume{0.5f};
    hui::State<float> top{1.f};
    hui::State<int> mode{1};
    hui::State<std::string> picture{std::string("p.png")};
    hui::State<bool> advanced{true};
    hui::State<std::string> title{std::string("Panel")};
    hui::State<std::string> focus{std::string("x")};
    hui::State<bool> docked{true};
    hui::State<bool> focused{false};
    int writes = 0;

    // The callbacks capture this, so a model must stay at one address and not be copied. Only
    // these four states count writes; a change to enabled, top or title leaves the counter alone.
    LongLivedModel() {
        choice.SetUpdate([this] { ++writes; });
        volume.SetUpdate([this] { ++writes; });
        mode.SetUpdate([this] { ++writes; });
        advanced.SetUpdate([this] { ++writes; });
    }

    // Gives three numbers for each of the twelve states in a fixed order, 36 in all. The first
    // three belong to choice, so index 2 is its watcher count, which the test below relies on.
    std::vector<std::size_t> Counts() const {
        std::vector<std::size_t> out;
        // Generic because the states hold different value types.
        auto add = [&out](const auto& s) {
            out.push_back(s.UpdateCount());
            out.push_back(s.ViewUpdateCount());
            out.push_back(s.WatcherCount());
        };
        add(choice), add(names), add(enabled), add(volume), add(top), add(mode), add(picture);
        add(advanced), add(title), add(focus), add(docked), add(focused);
        return out;
    }
};

TEST(WidgetRebuildTest, MountingAndDestroyingBoundWidgetsLeavesNothingOnTheModel) {
    fake_host::FakeHost host;
    LongLivedModel model;
    // Not all zeros: the model's own callbacks are already in place, so the later comparison is
    // with this baseline.
    const auto before = model.Counts();

    // Views and tree are local to the loop body, so each pass destroys them before the next
    // begins. An entry left behind by any pass would add up and show in the final counts.
    for (int i = 0; i < 60; ++i) {
        SettingDropDownView styled("Echo", "", std::list<hui::Text>{hui::Text("a"), hui::Text("b")}, model.choice);
        styled.enabled = model.enabled;
        SettingDropDownView2 plain("Greeting", "", model.names);
        plain.selectedIndex = model.choice;
        plain.enabled = model.enabled;
        SettingRadioView radio("Size", "", "One", "Two");
        radio.groupValue = model.choice;
        radio.firstValue = 0;
        radio.secondValue = 1;
        radio.enabled = model.enabled;
        SettingSliderView slider("Volume", "a.svg", "b.svg", "tip");
        slider.value = model.volume;
        slider.enabled = model.enabled;
        // The upper end is bound to a state and the lower one is a constant, so the slider takes
        // both forms.
        slider.SetRange(0.f, model.top).SetOnValueChanged([](float) {});
        SettingAppearanceOptionView option;
        option.image = model.picture;
        option.groupValue = model.mode;
        option.value = 2;
        SettingThemeItemView theme("Classic", "t.png", model.mode, 3);
        AdvancedTitleComponent header(model.title, model.advanced);
        header.BindStates(std::string("scroll"), model.focus);
        MeetingDockablePanelTitleBar bar;
        bar.title = model.title;
        bar.docked = model.docked;
        bar.leftButtonHidden = false;
        bar.leftButtonFocused = model.focused;

        auto tree = hui::Mount(hui::VerticalStack{styled, plain, radio, slider, option, theme,
                                                  hui::Conditional(model.advanced, header), bar});
        // Guards against an empty result: if the widgets never registered, the equality after the
        // loop would hold without proving anything.
        ASSERT_GT(model.choice.WatcherCount(), before[2]);  // the live rows follow the model
        // A user goes over every widget once.
        tree->FindAll([](const hui::Node& n) { return n.Kind() == "Dropdown"; })[i % 2]->Select(1 - i % 2);
        // Alternates between the two buttons from pass to pass, so that both are used.
        test_support::OfKind(tree->Root(), "RadioButton")[i % 2]->Click();
        // Runs from 0 to 0.9, within the range that ends at top, which is 1 here.
        tree->FindByKind("Slider")->Slide(0.1f * (i % 10));
        tree->FindByKind("Slider")->Click();
        for (hui::Node* card : test_support::OfKind(tree->Root(), "SelectiveCard")) card->Click();
        tree->FindById("setting.item.")->Hover(true);
        test_support::IconButton(*tree, "sp_back_new.svg")->Focus();
        test_support::IconButton(*tree, "sp_close_new.svg")->Click();
        model.names = std::list<std::string>{"a", "b", std::to_string(i)};
        model.docked = (i % 2) == 0;
        // The header sits under a condition on advanced, and the clicks above act on the model, so
        // the button may be absent.
        if (hui::Node* back = test_support::IconButton(*tree, "_VelumIcon_ArrowLeftSmall")) back->Click();
        // Shows the header again for the next pass, whatever the clicks did to the flag.
        model.advanced = true;
    }
    EXPECT_EQ(model.Counts(), before);

    // Nothing of the destroyed widgets runs any more.
    const int writes = model.writes;
    model.choice = 7;
    model.enabled = false;
    model.top = 0.5f;
    model.title = "";
    // Of the four changes only the one to choice has a counting callback, so the total rises by
    // exactly one.
    EXPECT_EQ(model.writes, writes + 1);
    EXPECT_EQ(model.title.Get(), "");
}

}  // namespace
