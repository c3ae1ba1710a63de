// The meeting information card and its rows, as a user meets them in the window.
#include <hUI/environment.h>
#include <hUI/tokens.h>
#include <hVideoUIVelum/meeting_component/meeting_info/meeting_info_card.h>
#include <hVideoUIVelum/meeting_component/meeting_info_item.h>

#include "meeting_info_fixture.h"

namespace {

using namespace meeting_info_test;

// The helpers search the mounted tree anew at each call, so they see the tree as it is then. There
// is no tree before Show(), and the two that count icons use it without a null check, so call them
// only with the window open.
class MeetingInfoCardTest : public MeetingInfoTest {
protected:
    hui::Node* TopicField() { return Named(L("Meeting Topic:")); }
    hui::Node* SaveButton() { return Named(L("Save")); }
    // Takes only shown buttons that carry the copy icon, in tree order. A row that was just copied
    // shows another icon and drops out of the list, so index 0 then means the next row that can
    // still be copied.
    hui::Node* CopyButtons(std::size_t index) {
        auto found = Tree()->FindAll([](const hui::Node& n) {
            return n.Get(hui::props::kIcon) == "_VelumIcon_CopyV2" && n.IsShown();
        });
        return index < found.size() ? found[index] : nullptr;
    }
    // Counts the rows in the copied state by their success icon, whether shown or not.
    std::size_t CopiedButtons() {
        return Tree()
            ->FindAll([](const hui::Node& n) { return n.Get(hui::props::kIcon) == "meetinginfo_copy_success.svg"; })
            .size();
    }
    // Type on a node replaces its whole text. The loop runs afterwards so that what depends on the
    // text settles before a check. The ASSERT leaves only this helper, not the calling test.
    void Type(const std::string& text) {
        ASSERT_TRUE(TopicField());
        TopicField()->Type(text);
        Vek::RunLoop::Main().RunUntilIdle();
    }
    fake_host::FakeConfInst& Conf() { return conf.DefaultInst(); }
};

TEST_F(MeetingInfoCardTest, TheRowsShowWhatTheHostAllows) {
    ASSERT_TRUE(mgr);
    Show();
    EXPECT_TRUE(ByText("https://example.test/j/1234567890"));
    EXPECT_TRUE(ByText("Ada Host"));
    EXPECT_TRUE(Named(L("Meeting ID")));  // the id as a read-only field named by its title
    EXPECT_EQ(Named(L("Meeting ID"))->Get(hui::props::kText), "123 456 7890");
    EXPECT_TRUE(Named(L("Meeting ID"))->Get(hui::props::kReadOnly));
    EXPECT_FALSE(Named(L("Meeting ID"))->Type("999"));
    EXPECT_EQ(ByText("https://example.test/j/1234567890")->PropOr(hui::props::kWrapMode, -1), hui::Text::noWrap);

    data.Passcode().showPasscode = 0;
    data.Info().showEnhancedMedia = 1;
    // Writing to the records alone tells the manager nothing; the notice makes it read them again,
    // which it does because the window is shown.
    uui.MeetingInfo().RaiseMeetingInfoChanged();
    Vek::RunLoop::Main().RunUntilIdle();
    // Passes both when the passcode row has left the tree and when it is there but hidden.
    EXPECT_FALSE(Named(L("LN_Passcode_171909")) && Named(L("LN_Passcode_171909"))->IsShown());
    hui::Node* learnMore = ByText(L("LN_SettingsLearnMore_167323"));
    ASSERT_TRUE(learnMore);
    // The link's accessible name is a template whose "%@" gives way to the name of the feature. If
    // the template had no "%@", find would give npos and replace would throw.
    std::string name = L("LN_AX_LearnMoreAbout_%@_644461");
    name.replace(name.find("%@"), 2, L("LN_Meeting_Info_Enhanced_Media_1247414"));
    EXPECT_EQ(learnMore->Get(hui::props::kAccessibilityName), name);
    // Drops the calls recorded so far, so the count of one below belongs to this click.
    hui::Environment::Instance().ClearCalls();
    learnMore->ClickLink();
    const auto opened = hui::Environment::Instance().CallsNamed("OpenUrlWithDefaultBrowser");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].args.at(0).find("sysparm_article=KB0084387"), std::string::npos);
}

TEST_F(MeetingInfoCardTest, AReadOnlyTopicIsPlainText) {
    ASSERT_TRUE(mgr);
    // Set before Show(), which reads the records. The topic then is a Text node without the
    // field's accessible name, so TopicField() finds nothing, while the Save button stays in the
    // tree, hidden.
    data.Info().topicEditable = 0;
    Show();
    EXPECT_FALSE(TopicField());
    ASSERT_TRUE(ByText("Weekly sync"));
    EXPECT_EQ(ByText("Weekly sync")->Kind(), "Text");
    EXPECT_FALSE(SaveButton()->IsShown());
}

// The buttons need two things at once: focus in the field and a text that differs from the saved
// one. The steps try a change without focus, then focus without a change, then both.
TEST_F(MeetingInfoCardTest, OnlyAFocusedEditShowsTheButtons) {
    ASSERT_TRUE(mgr);
    Show();
    Type("Typed without focus");
    EXPECT_FALSE(SaveButton()->IsShown());
    TopicField()->Focus();
    Type("Weekly sync");  // back to the saved text: no edit
    EXPECT_FALSE(SaveButton()->IsShown());
    Type("Weekly sync!");
    EXPECT_TRUE(SaveButton()->IsShown());
    EXPECT_TRUE(TopicField()->Get(hui::props::kDisableEnter));
    // One character over the limit: of 100 typed, 99 reach the state.
    Type(std::string(100, 'x'));
    EXPECT_EQ(mgr->topicBlock.topic.Get(), std::string(99, 'x'));
}

TEST_F(MeetingInfoCardTest, SaveCleansTheTopicAndSendsItOnce) {
    ASSERT_TRUE(mgr);
    Show();
    TopicField()->Focus();
    // The ends are trimmed and line breaks become spaces: "\r\n" counts as one break and gives one
    // space, while "\n\v" is two characters and gives two, hence the double space before "now".
    Type("  Plan\r\nreview\n\vnow \t");
    SaveButton()->Click();
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_EQ(mgr->topicBlock.topic.Get(), "Plan review  now");
    EXPECT_EQ(Conf().TopicWrites(), (Calls{"Plan review  now"}));
    EXPECT_FALSE(SaveButton()->IsShown());
    EXPECT_FALSE(TopicField()->IsFocused());  // the editing ended

    // Saving again without a real change must not write: the trailing space is trimmed, the result
    // equals the topic already sent, and the count of writes stays at one.
    TopicField()->Focus();
    Type("Plan review  now ");  // cleans to the conference's topic
    SaveButton()->Click();
    EXPECT_EQ(Conf().TopicWrites().size(), 1u);
}

TEST_F(MeetingInfoCardTest, ABlankTopicIsShownEmptyAndNotSent) {
    ASSERT_TRUE(mgr);
    Show();
    TopicField()->Focus();
    // Nothing is left after cleaning. The empty text stays in the field, yet the conference is not
    // told, so its topic can't be blanked from here.
    Type(" \r\n ");
    SaveButton()->Click();
    EXPECT_EQ(mgr->topicBlock.topic.Get(), "");
    EXPECT_TRUE(Conf().TopicWrites().empty());
    // Losing activation makes the manager read the topic from the host's record again, which the
    // blank save never touched.
    Window()->UserActivate(true);
    Window()->UserActivate(false);  // the host's topic comes back
    EXPECT_EQ(TopicField()->Get(hui::props::kText), "Weekly sync");
}

TEST_F(MeetingInfoCardTest, CancelBringsTheHostsTopicBack) {
    ASSERT_TRUE(mgr);
    Show();
    TopicField()->Focus();
    Type("Draft");
    // Cancel works locally: the draft is replaced by the host's topic, the buttons go because
    // nothing differs any more, and no write reaches the conference.
    Named(L("Cancel"))->Click();
    EXPECT_EQ(mgr->topicBlock.topic.Get(), "Weekly sync");
    EXPECT_FALSE(SaveButton()->IsShown());
    EXPECT_TRUE(Conf().TopicWrites().empty());
}

// Each row runs its own 4000 ms period. With the first copy at 0 and the second row's at 3000, the
// first ends at 4000 and the second at 7000, so one button is still marked at 6999 and none at
// 7000.
TEST_F(MeetingInfoCardTest, TheCopiedStateEndsFourSecondsAfterTheLastCopy) {
    ASSERT_TRUE(mgr);
    Show();
    auto& loop = Vek::RunLoop::Main();
    ASSERT_TRUE(CopyButtons(0));
    CopyButtons(0)->Click();
    EXPECT_EQ(sink.CallsOf("CopyTextToClipboard"), (Calls{"CopyTextToClipboard(\"https://example.test/j/1234567890\")"}));
    EXPECT_EQ(CopiedButtons(), 1u);
    loop.AdvanceBy(3000);
    CopyButtons(0)->Click();  // the event page's row: its own reset
    loop.AdvanceBy(1000);
    EXPECT_EQ(CopiedButtons(), 1u);  // the invite link's ended, the event page's runs
    loop.AdvanceBy(2999);
    EXPECT_EQ(CopiedButtons(), 1u);
    loop.AdvanceBy(1);
    EXPECT_EQ(CopiedButtons(), 0u);

    // A copy in between restarts the period.
    MeetingInfoItem item(std::string("Invite"), mgr->inviteLink.text, true, hui::textPrimary);
    // For one item the period starts over: copies at 0 and 3000 leave it copied at 6000, past the
    // first copy's end at 4000, and it ends at 7000.
    item.CopyInviteLink();
    loop.AdvanceBy(3000);
    item.CopyInviteLink();
    loop.AdvanceBy(3000);
    EXPECT_TRUE(item.Copied().Get());
    loop.AdvanceBy(1000);
    EXPECT_FALSE(item.Copied().Get());
}

// Three ways a copy fails: an empty value never reaches the sink, the sink refuses, or there is no
// sink. In each the item must not claim to have copied, and a refusal must not queue a reset.
TEST_F(MeetingInfoCardTest, RefusedOrEmptyCopiesChangeNothing) {
    ASSERT_TRUE(mgr);
    // Empties the loop first, so the pending count checked below can come only from the copies.
    Vek::RunLoop::Main().RunUntilIdle();
    hui::State<std::string> value{std::string()};
    MeetingInfoItem item(std::string("Invite"), value, true, hui::textPrimary);
    item.CopyInviteLink();
    EXPECT_TRUE(sink.Calls().empty());
    value = "text";
    sink.SetCopyResult(false);
    item.CopyInviteLink();
    EXPECT_FALSE(item.Copied().Get());
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), 0u);
    mgr->SetSink(nullptr);
    item.CopyInviteLink();
    EXPECT_FALSE(item.Copied().Get());
}

TEST_F(MeetingInfoCardTest, AClosedCardLeavesNoResetBehindAndACopyKeepsTheLiveOnes) {
    ASSERT_TRUE(mgr);
    hui::State<std::string> value{std::string("abc")};
    MeetingInfoItem item(std::string("Invite"), value, true, hui::textPrimary);
    {
        // The copy shares the copied state with the original, and its end at the closing brace
        // must not cancel the reset; otherwise the original would stay marked as copied.
        MeetingInfoItem copy = item;  // the toolkit copies views
        copy.CopyInviteLink();
    }
    EXPECT_TRUE(item.Copied().Get());
    Vek::RunLoop::Main().AdvanceBy(4000);
    EXPECT_FALSE(item.Copied().Get());

    Show();
    CopyButtons(0)->Click();
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), 1u);
    mgr->CloseWindow();
    // The clock is not advanced after the click, so the count can't fall to zero because the four
    // seconds ran out. It falls because closing the card cancels the reset.
    Vek::RunLoop::Main().RunDue();
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), 0u);  // the reset went with the card
}

TEST_F(MeetingInfoCardTest, EntriesHandOverAndTheirDividerFollowsThem) {
    ASSERT_TRUE(mgr);
    Show();
    // A lambda rather than a stored pointer, so each check looks the divider up again.
    auto divider = [&] {
        return Tree()->Root()->FindFirst([](const hui::Node& n) { return n.Kind() == "Divider"; });
    };
    // Hidden entries remain in the tree, which is why they are found before they are shown and can
    // be kept for the whole test.
    hui::Node* details = Named(L("LN_View_Meeting_Details_1328004"));
    hui::Node* tools = Named(L("LN_Host_Tools_634357"));
    ASSERT_TRUE(details && tools && divider());
    EXPECT_FALSE(details->IsShown());
    EXPECT_FALSE(divider()->IsShown());

    // No loop run stands between this call and the checks: visibility has to follow the manager's
    // state at once.
    mgr->SetViewMeetingDetailsVisible(true);
    EXPECT_TRUE(details->IsShown());
    EXPECT_TRUE(divider()->IsShown());
    EXPECT_EQ(details->Get(hui::props::kBackground), hui::fillDefault);
    details->Hover(true);
    EXPECT_EQ(details->Get(hui::props::kBackground), hui::fillSubtlerNeutral);
    details->Hover(false);
    EXPECT_EQ(details->Get(hui::props::kBackground), hui::fillDefault);
    details->Click();
    EXPECT_EQ(sink.CallsOf("OnViewMeetingDetailsClicked"), (Calls{"OnViewMeetingDetailsClicked()"}));

    // With the details entry hidden again, the divider can return below only because of the host
    // tools entry.
    mgr->SetViewMeetingDetailsVisible(false);
    EXPECT_FALSE(divider()->IsShown());
    uui.MeetingControlLogic().HostTools().HostControl().SetOption(
        1, ns_hv_conf_universal_ui::HostToolOptionState{1, 1, 1, 0});
    uui.MeetingControlLogic().RaiseHostControlOptionChanged(1);
    EXPECT_TRUE(tools->IsShown());
    EXPECT_TRUE(divider()->IsShown());
    tools->Click();
    EXPECT_EQ(sink.CallsOf("OnHostToolsClicked"), (Calls{"OnHostToolsClicked()"}));
}

TEST_F(MeetingInfoCardTest, ThePoweredByLineSplitsAroundTheBrand) {
    using Split = std::pair<std::string, std::string>;
    // The pair holds the text before and after the brand. Either side may be empty, spaces next to
    // the brand are kept, and a text without the brand comes back whole as the first part.
    EXPECT_EQ(MeetingInfoPoweredItem::SplitAroundBrand("Powered by Halvo", "Halvo"), (Split{"Powered by ", ""}));
    EXPECT_EQ(MeetingInfoPoweredItem::SplitAroundBrand("Halvo inside", "Halvo"), (Split{"", " inside"}));
    EXPECT_EQ(MeetingInfoPoweredItem::SplitAroundBrand("Propulsé par Halvo ici", "Halvo"),
              (Split{"Propulsé par ", " ici"}));
    EXPECT_EQ(MeetingInfoPoweredItem::SplitAroundBrand("No brand", "Halvo"), (Split{"No brand", ""}));

    ASSERT_TRUE(mgr);
    Show();
    EXPECT_FALSE(Tree()->Root()->FindFirst(
        [](const hui::Node& n) { return n.Get(hui::props::kImage) == "meetinginfo_halvo_logo.svg"; }));
    data.Info().showPoweredBy = 1;
    uui.MeetingInfo().RaisePoweredByChanged();
    Vek::RunLoop::Main().RunUntilIdle();
    // Although the visible line is cut into text and logo, one node carries the whole phrase as
    // its accessible name.
    EXPECT_TRUE(Named(L("LN_Powered_By_Halvo_1346539")));
    EXPECT_TRUE(Tree()->Root()->FindFirst(
        [](const hui::Node& n) { return n.Get(hui::props::kImage) == "meetinginfo_halvo_logo.svg"; }));
}

TEST_F(MeetingInfoCardTest, WithoutAManagerTheCardIsEmpty) {
    // From here GetMeetingInfoMgr() answers null, so the card is built with no manager to read
    // from.
    host.StopLibrary();
    auto tree = hui::Mount(MeetingInfoCard());
    // Accepts several forms of empty. The null check on the root comes before its children are
    // read.
    EXPECT_TRUE(tree->Print().empty() || tree->Root() == nullptr ||
                tree->Root()->VisualChildren().empty());
}

}  // namespace
