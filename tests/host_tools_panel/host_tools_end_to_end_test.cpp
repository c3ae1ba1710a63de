#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "panel_fixture.h"

namespace host_tools_panel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HostToolsEndToEnd : public PanelTest {};

// The host opens the panel; the user changes how many may share; the
// conference takes the value and reports it back; back on the main page the
// share row has the keyboard focus.
TEST_F(HostToolsEndToEnd, AShareChoiceRoundTrip) {
    Tools().Share().SetChoice("count", {1, 1, 1, {1, 2}, 0});
    Open();
    hui::Node* entry = tree->FindById("hostTools.entry.2");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->FindFirst([](const hui::Node& n) { return n.HasHandler(hui::events::kClick); })->Click());
    host.RunPending();
    EXPECT_EQ(ShownPage(), Res("LN_Share_21795"));
    EXPECT_THAT(delegate.calls, ElementsAre("OnPageChanged(2)"));

    const std::string count = Res("LN_HUIST_Host_Tool_How_Many_Participants_Share_1402800");
    auto dropdown = Panel().One(ControlOf(count, "Dropdown"));
    EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -1), 0);
    Tools().Clear();
    ASSERT_TRUE(dropdown->Select(1));
    EXPECT_THAT(Tools().Calls(), ElementsAre("share set count = 2"));

    // The conference reports its value; the row shows it and nothing goes back.
    Tools().Clear();
    Tools().Share().SetChoice("count", {1, 1, 2, {1, 2}, 0});
    Mgr().OnSharePanelUpdated();
    EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -1), 1);
    Tools().Share().SetChoice("count", {1, 1, 1, {1, 2}, 0});
    Mgr().OnSharePanelUpdated();
    EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -1), 0);
    EXPECT_THAT(Tools().Calls(), IsEmpty());

    Panel().One(Icon("sp_back_new.svg")).Click();
    host.RunPending();
    EXPECT_EQ(ShownPage(), Res("LN_Host_Tools_634357"));
    hui::Node* focused = tree->FocusedNode();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->RuntimeId(), Mgr().shareEntryViewId.Get());
    EXPECT_EQ(focused->Get(hui::props::kAccessibilityName), Res("LN_Share_21795"));
}

}  // namespace
}  // namespace host_tools_panel
