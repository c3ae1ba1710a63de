/*
 * Exercises the version dialog through the hub's controller, with a recording sink standing for
 * the host. The controller sends copy, more info and close to the sink if one is set, while the
 * open-source link goes through the host's API and the environment's URL function. Timed steps
 * depend on how the loop is run: RunDue() leaves the confirmation's timer waiting, and
 * host.Advance() moves the clock up to it. The language index and the version pattern are plain
 * functions and are checked directly.
 */
#include <gmock/gmock.h>

#include <fake_host/version_dialog_sink.h>
#include <hPTUIVelum/VersionDialog/version_dialog_controller.h>
#include <hPTUIVelum/VersionDialog/version_dialog_view.h>

#include "popups_fixture.h"

namespace popups_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VersionDialog : public MainWindowPopups {
protected:
    VersionDialog() {
        host.ProcessInfo().SetDisplayVersion("6.2.0 (1234)");
        // Catches URLs in a list instead of opening them. The function captures this and the
        // environment is a shared instance, so the destructor has to unregister it before the list
        // is gone.
        hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl,
                                                  [this](const std::string& url) { opened.push_back(url); });
    }
    ~VersionDialog() override { hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl, nullptr); }

    IVersionDialogController* Controller() { return DialogHub()->GetVersionDialogController(); }
    std::shared_ptr<hui::HUIWindow> Window() {
        auto shown = Shown();
        return shown.empty() ? nullptr : shown.back();
    }
    hui::Node* Node(const std::string& id) { return In(Window(), id); }
    // False both when the button has left the tree, as during the confirmation, and when it is
    // there but hidden.
    bool CopyShown() { return Node("version.copy") && Node("version.copy")->IsShown(); }
    std::string Version() { return "Version: 6.2.0 (1234)"; }

    fake_host::FakeVersionDialogSink sink;
    std::vector<std::string> opened;
};

TEST_F(VersionDialog, ShowsTheVersionLineInTheLocalisedPattern) {
    Controller()->ShowDialog(nullptr);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetTitle(), "About Halvo Suite");
    EXPECT_EQ(Node("version.text")->Text(), Version());
    EXPECT_EQ(Node("version.row")->Get(hui::props::kAccessibilityName), Version());
    EXPECT_EQ(Node("version.logo")->Get(hui::props::kImage), "halvo_suite_login_logo.svg");
    // The logo can be changed while the dialog is open; the new image is there after the queue has
    // run.
    Controller()->SetLogoImage("other_logo.svg");
    host.RunPending();
    EXPECT_EQ(Node("version.logo")->Get(hui::props::kImage), "other_logo.svg");
}

TEST_F(VersionDialog, TheCopyButtonFollowsHoverAndFocus) {
    Controller()->ShowDialog(nullptr);
    // Hidden at first. Hover on the row or focus on the row or the button brings it up, and it
    // goes when neither applies.
    EXPECT_FALSE(CopyShown());
    ASSERT_TRUE(Node("version.row")->Hover(true));
    EXPECT_TRUE(CopyShown());
    ASSERT_TRUE(Node("version.row")->Hover(false));
    EXPECT_FALSE(CopyShown());
    ASSERT_TRUE(Node("version.row")->Focus());
    EXPECT_TRUE(CopyShown());
    // Focus moving from the row to the button keeps it.
    ASSERT_TRUE(Node("version.copy")->Focus());
    EXPECT_TRUE(CopyShown());
    // Focus on a control outside the row hides the button.
    ASSERT_TRUE(Node("version.moreInfo")->Focus());
    EXPECT_FALSE(CopyShown());
}

TEST_F(VersionDialog, CopyingHandsTheLineToTheHostAndConfirmsForASecond) {
    Controller()->SetSink(&sink);
    Controller()->ShowDialog(nullptr);
    // Drops the calls made while the dialog was shown, so the counts below belong to the copy
    // alone.
    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(Node("version.row")->Hover(true));
    ASSERT_TRUE(Node("version.copy")->Click());
    // The dialog hands over the whole line as displayed, not just the number.
    EXPECT_THAT(sink.Calls(), ElementsAre("OnCopyVersion(\"" + Version() + "\")"));
    // Only what is due: the confirmation's timer waits for the clock.
    Vek::RunLoop::Main().RunDue();
    EXPECT_NE(Node("version.copied"), nullptr);
    EXPECT_EQ(Node("version.copy"), nullptr);
    EXPECT_THAT(EnvCalls("NotifyAccessibilityMessage"), ElementsAre(Res("LN_STRING_COPIED_1352150")));
    // The keyboard goes to More info, the copy button having left the tree.
    EXPECT_EQ(hui::Environment::Instance().CallsNamed("FocusToView").size(), 1u);
    EXPECT_TRUE(Node("version.moreInfo")->IsFocused());

    // Steps to one millisecond before the end and then over it, which fixes the length of the
    // confirmation exactly.
    host.Advance(CVersionDialogController::kCopyFeedbackMs - 1);
    EXPECT_NE(Node("version.copied"), nullptr);
    host.Advance(1);
    EXPECT_EQ(Node("version.copied"), nullptr);
    // Back, with the button hidden until the next hover or focus.
    EXPECT_FALSE(CopyShown());
    // Long after the confirmation has ended, no second copy may have reached the sink.
    host.Advance(5000);
    EXPECT_EQ(sink.Calls().size(), 1u);
}

TEST_F(VersionDialog, WithoutASinkCopyingConfirmsNothing) {
    Controller()->ShowDialog(nullptr);
    hui::Environment::Instance().ClearCalls();
    ASSERT_TRUE(Node("version.row")->Hover(true));
    ASSERT_TRUE(Node("version.copy")->Click());
    host.RunPending();
    // Without a sink nobody has taken the text, so the dialog must not claim a copy: the button
    // stays and nothing is announced.
    EXPECT_EQ(Node("version.copied"), nullptr);
    EXPECT_TRUE(CopyShown());
    EXPECT_THAT(EnvCalls("NotifyAccessibilityMessage"), IsEmpty());
}

TEST_F(VersionDialog, MoreInfoAndCloseReachTheSink) {
    Controller()->ShowDialog(nullptr);
    ASSERT_TRUE(Node("version.moreInfo")->Click());  // no sink: nothing
    Controller()->SetSink(&sink);
    ASSERT_TRUE(Node("version.moreInfo")->Click());
    ASSERT_TRUE(Node("version.close")->Click());
    // The click before SetSink() isn't made up for later; the sink sees one of the two clicks on
    // More info.
    EXPECT_THAT(sink.Calls(), ElementsAre("OnMoreInfoClicked()", "OnCloseClicked()"));
    // Closing takes effect within the click, without running the queue, and the controller no
    // longer has a native handle to give.
    EXPECT_FALSE(Controller()->IsDialogVisible());
    EXPECT_EQ(Controller()->GetNativeDialogHandle(), nullptr);

    // Close without a sink still closes.
    Controller()->SetSink(nullptr);
    Controller()->ShowDialog(nullptr);
    ASSERT_TRUE(Node("version.close")->Click());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(VersionDialog, TheOpenSourceLinkAsksTheHostForTheClientLanguagesPage) {
    struct Case {
        unsigned int languageId;
        int index;
    };
    // Ids 0 and 1033 share index 1. Index 0 is the answer for 1046 and also for an id outside the
    // table such as 9999, so it can't be read as an error.
    const Case table[] = {{0, 1},     {1033, 1},  {2052, 2},  {3076, 3},  {1041, 4},  {3082, 5},  {1036, 6},
                          {1031, 7},  {2070, 8},  {1049, 9},  {1042, 10}, {1040, 11}, {1066, 12}, {1055, 13},
                          {1045, 14}, {1057, 15}, {1043, 16}, {1053, 17}, {1046, 0},  {9999, 0}};
    for (const Case& c : table) EXPECT_EQ(OpenSourceLanguageIndex(c.languageId), c.index) << c.languageId;

    host.PTApp().SetOpenSourceLinkURL("https://legal.example.invalid/oss/en");
    Controller()->ShowDialog(nullptr);
    ASSERT_TRUE(Node("version.openSource")->ClickLink(0));
    // The logged 1 is the language index passed to the host; the host answers with the address,
    // and that address is what gets opened.
    EXPECT_THAT(host.PTApp().WebCalls(), ElementsAre("open-source 1"));
    EXPECT_THAT(opened, ElementsAre("https://legal.example.invalid/oss/en"));

    // Without the host's API nothing is asked or opened.
    host.PTApp().RemoveApiInterface();
    ASSERT_TRUE(Node("version.openSource")->ClickLink(0));
    // Still the one address from the first click.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(VersionDialog, GetViewGivesANewCardEachTime) {
    auto first = Controller()->GetView();
    // Both cards are held at once, so the second can't be a reuse of the first one's memory and
    // the comparison is meaningful.
    auto second = Controller()->GetView();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    Controller()->ReleaseView();
}

// Needs no fixture, since the function is static and works on its arguments alone. With two
// placeholders the second is left as it stands; a pattern without one, or an empty one, comes back
// unchanged.
TEST(VersionText, TheFirstPlaceholderTakesTheVersion) {
    EXPECT_EQ(CVersionDialogController::FormatVersionText("Version:%@", "6.2"), "Version:6.2");
    EXPECT_EQ(CVersionDialogController::FormatVersionText("%@ (%@)", "6.2"), "6.2 (%@)");
    EXPECT_EQ(CVersionDialogController::FormatVersionText("Version", "6.2"), "Version");
    EXPECT_EQ(CVersionDialogController::FormatVersionText("", "6.2"), "");
}

TEST_F(VersionDialog, TheHubsCloseAllClearsTheSinkAndCloses) {
    Controller()->SetSink(&sink);
    Controller()->ShowDialog(nullptr);
    (void)Controller()->GetView();
    // Closing all dialogs must also drop the sink, which the caller owns and may destroy
    // afterwards. A card given out by GetView() beforehand doesn't get in the way.
    DialogHub()->CloseAllDialogs();
    EXPECT_EQ(Controller()->GetSink(), nullptr);
    EXPECT_FALSE(Controller()->IsDialogVisible());
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace popups_test
