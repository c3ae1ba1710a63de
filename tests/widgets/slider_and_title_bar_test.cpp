/*
 * Exercises two widgets on a fake host: a volume slider row and the title bar of a dockable panel.
 * Each fixture holds the states a page would own and binds them to the views it builds, so a test
 * can mount once and then change a state, or slide and click a node, and see the other side
 * follow. Slider changes are collected by the update callback on the volume state, apart from the
 * value reported on release; the bar's clicks go into one ordered list of names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/dockable_panel_title_bar.h>
#include <hVideoUIVelum/SettingDialog/setting_widgets/setting_slider_view.h>

#include <test_support/test_support.h>

namespace {

using test_support::IconButton;
using test_support::OfKind;
using test_support::Str;

// Slider ---------------------------------------------------------------------

class SliderViewTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
    hui::State<float> volume{0.5f};
    std::vector<float> writes;
    void SetUp() override {
        volume.SetUpdate([this](const float& v) { writes.push_back(v); });
    }
    // Views from here share the fixture's volume state. The id is appended to what the view
    // already holds, giving setting.item.SpeakerVolume.
    SettingSliderView Volume(const std::string& tooltip = "") {
        SettingSliderView view("Speaker volume", "_VelumIcon_VolumeMute", "_VelumIcon_VolumeUp", tooltip);
        view.value = volume;
        view.id += "SpeakerVolume";
        return view;
    }
};

TEST_F(SliderViewTest, SlidingWritesEachStepWithinTheRange) {
    SettingSliderView view = Volume();
    auto tree = hui::Mount(view);
    hui::Node* slider = tree->FindByKind("Slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->PropOr(hui::props::kMin, -1.f), 0.f);  // 0 to 1 until a range is set
    EXPECT_EQ(slider->PropOr(hui::props::kMax, -1.f), 1.f);
    EXPECT_TRUE(slider->Get(hui::props::kShowToolTip));
    EXPECT_EQ(slider->PropOr(hui::props::kValue, -1.f), 0.5f);
    // Slides past the range are accepted but held to its ends: 1.5 is written as 1 and -0.2 as 0,
    // while 0.6 and 0.7 pass through. Each slide makes its own write.
    for (float step : {0.6f, 0.7f, 1.5f, -0.2f}) EXPECT_TRUE(slider->Slide(step));
    EXPECT_EQ(writes, (std::vector<float>{0.6f, 0.7f, 1.f, 0.f}));

    // A page's range, bound to its model, holds the slider as it changes.
    hui::State<float> top{2.f};
    SettingSliderView wide = Volume();
    // Takes a fixed lower end and a bound upper one. With top at 2 a slide to 1.5 is kept; after
    // top drops to 1 the same slide gives 1, so the limit is read from the state and not fixed at
    // mounting.
    wide.SetRange(0.f, top);
    auto wideTree = hui::Mount(wide);
    slider = wideTree->FindByKind("Slider");
    EXPECT_TRUE(slider->Slide(1.5f));
    EXPECT_EQ(volume.Get(), 1.5f);
    top = 1.f;
    EXPECT_TRUE(slider->Slide(1.5f));
    EXPECT_EQ(volume.Get(), 1.f);
    volume.SetWithoutNotify(0.25f);  // the model reads the device back
    EXPECT_EQ(slider->PropOr(hui::props::kValue, -1.f), 0.25f);
}

TEST_F(SliderViewTest, ReleasingReportsTheValueOnlyWhenACallbackIsSet) {
    std::vector<float> released;
    SettingSliderView view = Volume();
    view.SetOnValueChanged([&](float v) { released.push_back(v); });
    auto tree = hui::Mount(view);
    hui::Node* slider = tree->FindByKind("Slider");
    slider->Slide(0.8f);
    // Click stands for letting go of the slider. The single 0.8 shows that the slide before it did
    // not report by itself.
    EXPECT_TRUE(slider->Click());
    EXPECT_EQ(released, std::vector<float>{0.8f});

    // Without a callback a release changes nothing but the bound value.
    auto plain = hui::Mount(Volume());
    plain->FindByKind("Slider")->Slide(0.3f);
    plain->FindByKind("Slider")->Click();
    EXPECT_EQ(volume.Get(), 0.3f);
    EXPECT_EQ(released.size(), 1u);

    // An unbound slider reports where the user left it, not its start value.
    SettingSliderView loose("Ring volume", "a.svg", "b.svg", "");
    loose.SetOnValueChanged([&](float v) { released.push_back(v); });
    auto looseTree = hui::Mount(loose);
    looseTree->FindByKind("Slider")->Slide(0.9f);
    looseTree->FindByKind("Slider")->Click();
    EXPECT_EQ(released, (std::vector<float>{0.8f, 0.9f}));
}

TEST_F(SliderViewTest, NamesIconAndDisabledSlider) {
    struct Case {
        std::string prefix;
        std::string tooltip;
        std::string sliderName;
        bool iconShown;
        std::string iconName;
    };
    // The prefix is put before the name with a space, and only when there is one: Output gives
    // Output Speaker volume. The tooltip decides whether the icon shows.
    for (const Case& c : std::vector<Case>{
             {"", "", "Speaker volume", false, ""},
             {"Output", "", "Output Speaker volume", false, ""},
             {"", "Sets how loud", "Speaker volume", true, "Learn more about Speaker volume"}}) {
        SettingSliderView view = Volume(c.tooltip);
        view.accessibilityNamePrefix = c.prefix;
        auto tree = hui::Mount(view);
        EXPECT_EQ(Str(tree->FindByKind("Slider"), hui::props::kAccessibilityName), c.sliderName);
        // Must exist even without a tooltip; it is then hidden and unnamed. The toggle row
        // differs, as it leaves the icon out.
        hui::Node* icon = IconButton(*tree, "whiteboard_setting_info.svg");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->IsShown(), c.iconShown);
        EXPECT_EQ(Str(icon, hui::props::kAccessibilityName), c.iconName);
        if (c.iconShown) {
            EXPECT_TRUE(icon->Click());
            EXPECT_NE(icon->Popover()->FindByText(c.tooltip), nullptr);
        }
    }

    hui::State<bool> enabled{false};
    SettingSliderView view = Volume();
    view.enabled = enabled;
    auto tree = hui::Mount(view);
    EXPECT_NE(tree->FindById("setting.item.SpeakerVolume"), nullptr);
    auto images = OfKind(tree->Root(), "Image");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(Str(images[0], hui::props::kImage), "_VelumIcon_VolumeMute");
    EXPECT_EQ(Str(images[1], hui::props::kImage), "_VelumIcon_VolumeUp");
    // A disabled slider returns false and writes nothing, so the list below holds one 0.9 although
    // the slide is tried twice.
    EXPECT_FALSE(tree->FindByKind("Slider")->Slide(0.9f));
    enabled = true;
    EXPECT_TRUE(tree->FindByKind("Slider")->Slide(0.9f));
    EXPECT_EQ(writes, std::vector<float>{0.9f});
}

TEST_F(SliderViewTest, FixedWidthIsAppliedToTheRow) {
    SettingSliderView view = Volume();
    // The view holds 568 as its width, yet the first mount sets no width property. ApplyFixedWidth
    // changes the view to 414, and the row mounted after it carries that width.
    EXPECT_EQ(view.width, 568.f);
    auto loose = hui::Mount(view);
    EXPECT_FALSE(loose->Root()->FindByKind("VerticalStack")->Has(hui::props::kWidth));
    view.ApplyFixedWidth();
    EXPECT_EQ(view.width, 414.f);
    auto fixed = hui::Mount(view);
    EXPECT_EQ(fixed->Root()->FindByKind("VerticalStack")->Get(hui::props::kWidth), 414.f);
}

// Dockable panel title bar ------------------------------------------------------

class TitleBarTest : public ::testing::Test {
protected:
    fake_host::FakeHost host;
    hui::State<bool> leftHidden{false};
    hui::State<bool> leftIsBack{true};
    hui::State<bool> popVisible{true};
    hui::State<bool> docked{true};
    hui::State<std::string> title{std::string("Host tools")};
    hui::State<bool> leftFocused{false};
    std::vector<std::string> calls;

    // Binds the fixture's states, so a test steers an already mounted bar through them. The three
    // callbacks append to one list, which records order as well as count.
    MeetingDockablePanelTitleBar Bar() {
        MeetingDockablePanelTitleBar bar;
        bar.leftButtonHidden = leftHidden;
        bar.leftIsBack = leftIsBack;
        bar.popButtonVisible = popVisible;
        bar.docked = docked;
        bar.title = title;
        bar.leftButtonFocused = leftFocused;
        bar.onLeftClick = [this] { calls.push_back("left"); };
        bar.onPopInOrOut = [this] { calls.push_back("pop"); };
        bar.onClose = [this] { calls.push_back("close"); };
        return bar;
    }
    // False both for a button that is absent and for one that is hidden, as the bar does either
    // depending on the state.
    static bool Shown(hui::MountedTree& tree, const std::string& icon) {
        hui::Node* n = IconButton(tree, icon);
        return n && n->IsShown();
    }
};

TEST_F(TitleBarTest, DefaultsShowPopOutAndCloseOnly) {
    auto tree = hui::Mount(MeetingDockablePanelTitleBar());
    EXPECT_FALSE(Shown(*tree, "sp_back_new.svg"));
    EXPECT_TRUE(Shown(*tree, "sp_popout_new.svg"));
    EXPECT_TRUE(Shown(*tree, "sp_close_new.svg"));
    EXPECT_FALSE(Shown(*tree, "sp_popin_new.svg"));
    EXPECT_EQ(tree->Root()->FindFirst([](const hui::Node& n) { return n.Kind() == "Text"; })->Text(), "");
    // Buttons without callbacks do nothing when pressed.
    EXPECT_TRUE(IconButton(*tree, "sp_close_new.svg")->Click());
    EXPECT_TRUE(IconButton(*tree, "sp_popout_new.svg")->Click());
}

TEST_F(TitleBarTest, RightButtonsFollowDockingAndPopVisibility) {
    struct Case {
        bool docked;
        bool popVisible;
        bool popOut, popIn, close;
    };
    auto tree = hui::Mount(Bar());
    // Close depends on docked alone, while the pop state picks between pop out when docked, pop in
    // when not, and neither when it is false. The one tree is kept across all cases, so each row
    // must undo what the last one showed.
    for (const Case& c : std::vector<Case>{{true, true, true, false, true},
                                           {false, true, false, true, false},
                                           {true, false, false, false, true},
                                           {false, false, false, false, false}}) {
        docked = c.docked;
        popVisible = c.popVisible;
        EXPECT_EQ(Shown(*tree, "sp_popout_new.svg"), c.popOut) << c.docked << c.popVisible;
        EXPECT_EQ(Shown(*tree, "sp_popin_new.svg"), c.popIn) << c.docked << c.popVisible;
        EXPECT_EQ(Shown(*tree, "sp_close_new.svg"), c.close) << c.docked << c.popVisible;
    }
    docked = true;
    popVisible = true;
    IconButton(*tree, "sp_popout_new.svg")->Click();
    IconButton(*tree, "sp_close_new.svg")->Click();
    docked = false;
    IconButton(*tree, "sp_popin_new.svg")->Click();
    // Undocked, the close button is hidden and refuses the click, so the list has no second close.
    // Popping out and popping in share one callback.
    EXPECT_FALSE(IconButton(*tree, "sp_close_new.svg")->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"pop", "close", "pop"}));
}

TEST_F(TitleBarTest, LeftButtonIsBackOrSettingsAndAlwaysCallsTheSameCallback) {
    auto tree = hui::Mount(Bar());
    hui::Node* back = IconButton(*tree, "sp_back_new.svg");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Str(back, hui::props::kAccessibilityName), "Back");
    EXPECT_EQ(back->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{12, 12, 12, 12}));
    EXPECT_TRUE(back->Click());
    EXPECT_TRUE(back->Focus());
    EXPECT_TRUE(leftFocused.Get());  // the panel learns where focus is

    leftIsBack = false;
    EXPECT_EQ(IconButton(*tree, "sp_back_new.svg"), nullptr);
    // Changing leftIsBack removes the back button, so the settings button is looked up afresh and
    // the pointer held in back is not used again.
    hui::Node* settings = IconButton(*tree, "_VelumIcon_Setting");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Str(settings, hui::props::kAccessibilityName), "Settings");
    EXPECT_EQ(Str(settings, hui::props::kTooltip), "Settings");
    EXPECT_TRUE(settings->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"left", "left"}));

    leftHidden = true;
    EXPECT_FALSE(settings->IsShown());
    EXPECT_FALSE(settings->Click());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TitleBarTest, ButtonsAnnounceTheirTextAndThePanelTitle) {
    auto tree = hui::Mount(Bar());
    struct Case {
        std::string icon;
        std::string text;
    };
    auto check = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            hui::Node* b = IconButton(*tree, c.icon);
            // An ASSERT leaves only this lambda, which must return void for that; the test goes on
            // with the next check.
            ASSERT_NE(b, nullptr) << c.icon;
            EXPECT_EQ(Str(b, hui::props::kAccessibilityName), c.text) << c.icon;
            EXPECT_EQ(Str(b, hui::props::kTooltip), c.text) << c.icon;
            // Read at the moment of the check, so the second call compares with the changed title.
            EXPECT_EQ(Str(b, hui::props::kAccessibilityDescription), title.Get()) << c.icon;
            EXPECT_EQ(b->PropOr(hui::props::kStyle, -1), 2);
            EXPECT_EQ(b->PropOr(hui::props::kButtonSize, -1), 0);
        }
    };
    check({{"sp_back_new.svg", "Back"}, {"sp_popout_new.svg", "Pop out"}, {"sp_close_new.svg", "Close"}});
    title = "Settings of the meeting";
    docked = false;
    check({{"sp_back_new.svg", "Back"}, {"sp_popin_new.svg", "Pop in"}});
}

TEST_F(TitleBarTest, TitleLiesOnItsOwnLayerWhateverButtonsShow) {
    auto tree = hui::Mount(Bar());
    hui::Node* layers = tree->FindByKind("LayeredStack");
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->Get(hui::props::kHeight), 44.f);
    // Finds the text anew on each call and gives null when it is not there, so a rebuilt or
    // missing title shows up in the comparison.
    auto layerOf = [&] {
        hui::Node* text = tree->FindByText(title.Get());
        return text ? text->Parent() : nullptr;
    };
    hui::Node* titleLayer = layers->Children()[0].get();
    EXPECT_EQ(layerOf(), titleLayer);
    EXPECT_EQ(titleLayer->Get(hui::props::kJustifyContent), 3);
    EXPECT_TRUE(tree->FindByText("Host tools")->Get(hui::props::kAccessibilityFocusable));
    // These three states leave no button showing. The title must still have the same parent node,
    // so its place does not hang on the buttons beside it.
    leftHidden = true;
    docked = false;
    popVisible = false;
    EXPECT_EQ(layerOf(), titleLayer);
    EXPECT_EQ(layers->Children()[1]->PropOr(hui::props::kPadding, Layout::EdgeInsets{}), (Layout::EdgeInsets{0, 0, 12, 0}));
}

}  // namespace
