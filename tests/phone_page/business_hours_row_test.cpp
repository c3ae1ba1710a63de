// The business-hours row of the phone page and the road from its Manage
// button through the host's conflict check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "phone_page_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using halvo_sipcall_app::VekBusinessHourEx;

constexpr char kHover[] = "state/state-subtle-neutral-hover";

// Records, per dialog window, when it closed and how many updates had been sent by then.
class CloseRecorder final : public hui::IHUIWindowEventSink {
public:
    // The log and the fake are held by reference and must outlive the recorder. Two recorders
    // share one log, which gives the order in which the two windows close.
    CloseRecorder(std::vector<std::string>& log, std::string name, fake_host::FakeCallHandlingSettingsAPI& api)
        : log_(log), name_(std::move(name)), api_(api) {}
    // The count is read inside the callback and not afterwards, so the entry tells whether the
    // save went out before or after this window closed.
    void OnWndHandleDestroyed(unsigned long) override {
        log_.push_back(name_ + " closed, updates " + std::to_string(api_.CountNamed("UpdateBusinessHourEx")));
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
    fake_host::FakeCallHandlingSettingsAPI& api_;
};

// Tests work through the nodes of the page and of its dialog windows, and answer as the host
// would. Nodes are looked up again at each use, so a rebuilt row or a replaced window is picked
// up.
class BusinessHoursRowTest : public PhonePageTest {
protected:
    // Options 23 and 16 are set before the mount, the second just when the row should be editable.
    // The ASSERT in this helper, as in SaveEditedHours, ends the helper and not the test that
    // called it.
    void Mount(bool editable = true) {
        Sip().SetFeatureOptions(Options({23}, {}, {}, editable ? std::vector<int>{16} : std::vector<int>{}));
        MountPage();
        ASSERT_TRUE(Row() && Row()->IsShown());
    }
    hui::Node* Row() { return tree->FindById("setting.item.PhoneBusinessHours"); }
    hui::Node* Manage() { return tree->FindById("setting.item.PhoneBusinessHoursManage"); }
    // Texts come in tree order, so the row's title is the first entry and the summary lines
    // follow. Hidden texts are not filtered out.
    std::vector<std::string> LinesShown() {
        std::vector<std::string> out;
        for (hui::Node* n : Row()->FindAll([](const hui::Node& n) { return n.Kind() == "Text"; })) out.push_back(n->Text());
        return out;
    }
    std::shared_ptr<hui::HUIWindow> Window(hui::DialogType type) { return Model().DialogWindow(type); }
    // The window is used without a check, so a dialog of this type must be open. A missing id
    // gives null.
    hui::Node* InDialog(hui::DialogType type, const std::string& id) { return Window(type)->Content()->FindById(id); }
    // Listeners are reached through the host's queue. Running it here means that the answer has
    // taken effect when this returns.
    void Answer(std::function<void(fake_host::FakeCallHandlingSettingsAPI::Listener&)> fn) {
        Api().PostToListeners(std::move(fn));
        host.RunPending();
    }
    // Manage, custom hours with Monday open 9 to 5, Save.
    void SaveEditedHours() {
        ASSERT_TRUE(Manage()->Click());
        ASSERT_TRUE(Window(hui::kDialogBusinessHours));
        ASSERT_TRUE(InDialog(hui::kDialogBusinessHours, "businessHours.custom")->Click());
        hui::Node* monday = InDialog(hui::kDialogBusinessHours, "businessHours.day.Mon");
        ASSERT_TRUE(monday && monday->Click());
        // With half-hour steps, index 18 is 540 minutes after midnight, or 9:00. In the second
        // list index 15 is 17:00, which puts its first entry at 9:30, one step after the chosen
        // start. The start is therefore selected first.
        ASSERT_TRUE(InDialog(hui::kDialogBusinessHours, "businessHours.from.Mon")->Select(18));  // 9:00 AM
        ASSERT_TRUE(InDialog(hui::kDialogBusinessHours, "businessHours.to.Mon")->Select(15));    // 5:00 PM
        ASSERT_TRUE(InDialog(hui::kDialogBusinessHours, "businessHours.save")->Click());
        host.RunPending();
    }
};

// The help text is the lines joined by single spaces, so a screen reader hears the summary on the
// button. The fallback "?" keeps a missing property apart from an empty one.
TEST_F(BusinessHoursRowTest, ShowsTheSummaryLinesAndReadsThemAsTheManageHelp) {
    Mount();
    Model().businessHoursLines.Set({hui::any(std::string("9:00 AM - 5:00 PM Mon")), hui::any(std::string("24 hours Sat"))});
    EXPECT_THAT(LinesShown(), ElementsAre("Business hours", "9:00 AM - 5:00 PM Mon", "24 hours Sat"));
    EXPECT_EQ(Manage()->PropOr(hui::props::kAccessibilityHelp, "?"), "9:00 AM - 5:00 PM Mon 24 hours Sat");
    EXPECT_EQ(Manage()->PropOr(hui::props::kAccessibilityDescription, "?"), "Business hours");
    EXPECT_EQ(Manage()->Get(hui::props::kTelemetryId), "x0q0hy7o");

    // An element that is not a text shows as an empty line.
    Model().businessHoursLines.Set({hui::any(3), hui::any(std::string("Closed"))});
    EXPECT_THAT(LinesShown(), ElementsAre("Business hours", "", "Closed"));
    // The unreadable first element still takes its place in the join, which leaves the leading
    // space: "" + " " + "Closed".
    EXPECT_EQ(Manage()->PropOr(hui::props::kAccessibilityHelp, "?"), " Closed");

    Model().businessHoursLines.Set({});
    EXPECT_THAT(LinesShown(), ElementsAre("Business hours"));
    EXPECT_EQ(Manage()->PropOr(hui::props::kAccessibilityHelp, "?"), "");
}

TEST_F(BusinessHoursRowTest, HoverColoursTheRowAndTheEditFlagDisablesIt) {
    Mount();
    EXPECT_EQ(Row()->PropOr(hui::props::kBackground, "?"), "");
    ASSERT_TRUE(Row()->Hover(true));
    EXPECT_EQ(Row()->Get(hui::props::kBackground), kHover);
    Row()->Hover(false);
    EXPECT_EQ(Row()->PropOr(hui::props::kBackground, "?"), "");

    EXPECT_TRUE(Manage()->IsEnabled());
    // The flag disables the row, and the button goes with it. The click then reports false and
    // opens no window, so the disabled state is more than a look.
    Model().sipOptionWord2Bit16.Set(false);
    EXPECT_FALSE(Row()->IsEnabled());
    EXPECT_FALSE(Manage()->IsEnabled());
    EXPECT_FALSE(Manage()->Click());
    EXPECT_FALSE(Window(hui::kDialogBusinessHours));
}

TEST_F(BusinessHoursRowTest, ManageOpensTheBusinessHoursDialogEachTimeItIsClicked) {
    Mount();
    ASSERT_TRUE(Manage()->Click());
    auto first = Window(hui::kDialogBusinessHours);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsClosed());
    ASSERT_TRUE(Manage()->Click());
    auto second = Window(hui::kDialogBusinessHours);
    ASSERT_TRUE(second);
    // Holding the first window in a shared pointer keeps its address in use, so two different
    // pointers really mean two windows.
    EXPECT_NE(second, first);  // the hosting replaces the open window of the type
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(second->IsClosed());
}

// The path under test is Save, the host's check, the conflict dialog, Yes, both windows closing,
// and then the update. The hours that were checked must be the hours that are saved.
TEST_F(BusinessHoursRowTest, ConfirmingAConflictClosesBothDialogsThenSavesTheCheckedHours) {
    Mount();
    SaveEditedHours();
    ASSERT_EQ(Api().CountNamed("CheckBusinessHour"), 1u);
    // The request's value is copied before the answer is posted, for comparison with the update
    // sent at the end.
    const auto checked = *Api().RequestsNamed("CheckBusinessHour")[0].args.as<VekBusinessHourEx>();
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", true); });
    auto hours = Window(hui::kDialogBusinessHours);
    auto conflict = Window(hui::kDialogBusinessHoursConflict);
    ASSERT_TRUE(conflict);
    // The hours dialog stays open underneath while the conflict is undecided, and nothing has been
    // saved at this point.
    EXPECT_FALSE(hours->IsClosed());
    EXPECT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 0u);
    hui::Node* buttons = InDialog(hui::kDialogBusinessHoursConflict, "businessHoursConflict.confirm")->Parent();
    ASSERT_EQ(buttons->Children().size(), 2u);
    EXPECT_EQ(buttons->Children()[0]->Text(), "Yes, continue");
    EXPECT_EQ(buttons->Children()[1]->Text(), "Cancel");

    std::vector<std::string> log;
    // The sinks are attached before the click because closing and saving both follow from it. Both
    // entries must read "updates 0", while one update is counted after the queue has run.
    CloseRecorder hoursSink(log, "hours", Api()), conflictSink(log, "conflict", Api());
    hours->SetEventSink(&hoursSink);
    conflict->SetEventSink(&conflictSink);
    ASSERT_TRUE(InDialog(hui::kDialogBusinessHoursConflict, "businessHoursConflict.confirm")->Click());
    host.RunPending();
    EXPECT_THAT(log, ElementsAre("hours closed, updates 0", "conflict closed, updates 0"));
    EXPECT_EQ(Api().CountNamed("CheckBusinessHour"), 1u);  // not checked again
    ASSERT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 1u);
    EXPECT_EQ(*Api().RequestsNamed("UpdateBusinessHourEx")[0].args.as<VekBusinessHourEx>(), checked);
    // The field is optional, so it is tested for presence before its value. False means that the
    // custom choice reached the request.
    ASSERT_TRUE(checked.alwaysOpen);
    EXPECT_FALSE(*checked.alwaysOpen);
}

// Cancel drops the pending check and returns to the same hours window with Monday's 9:00 still in
// it. The model is not touched, since the edits live in the dialog until a save.
TEST_F(BusinessHoursRowTest, CancellingAConflictKeepsTheEditsAndSendsNothing) {
    Mount();
    SaveEditedHours();
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", true); });
    auto hours = Window(hui::kDialogBusinessHours);
    ASSERT_TRUE(InDialog(hui::kDialogBusinessHoursConflict, "businessHoursConflict.cancel")->Click());
    host.RunPending();
    EXPECT_FALSE(Window(hui::kDialogBusinessHoursConflict));
    EXPECT_FALSE(hours->IsClosed());
    EXPECT_EQ(Window(hui::kDialogBusinessHours), hours);
    EXPECT_EQ(InDialog(hui::kDialogBusinessHours, "businessHours.from.Mon")->Text(), "9:00 AM");
    EXPECT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 0u);
    EXPECT_EQ(Model().businessHoursType.Get(), 1);  // the model kept its own hours
    // A late answer to the dropped check saves nothing either.
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 0, "", false); });
    // This answer reports no conflict, which would normally lead to a save. With the check dropped
    // it has nothing to act on, so the count stays at 0 and the window stays open.
    EXPECT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 0u);
    EXPECT_FALSE(hours->IsClosed());
}

// The answer has error code 5 and the conflict flag set together. The error wins: its text is
// shown and the flag is not acted on, so the user keeps the edits and no question appears.
TEST_F(BusinessHoursRowTest, AFailedCheckShowsTheHostsTextAndOpensNoConflict) {
    Mount();
    SaveEditedHours();
    Answer([](auto& l) { l.OnRequestCheckBusinessHourDone("c", 5, "Check unavailable", true); });
    EXPECT_FALSE(Window(hui::kDialogBusinessHoursConflict));
    EXPECT_FALSE(Window(hui::kDialogBusinessHours)->IsClosed());
    EXPECT_EQ(Helper().errorText.Get(), "Check unavailable");
    EXPECT_EQ(Api().CountNamed("UpdateBusinessHourEx"), 0u);
}

}  // namespace
}  // namespace phone_tests
