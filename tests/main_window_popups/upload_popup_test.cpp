/*
 * Tests the upload popup through its model, which owns the window and holds the type, the flags,
 * the buttons and a list of recordings. A test fills the list, shows the dialog, changes the model
 * and calls host.RunPending() before it reads the nodes again. Progress comes in by list index
 * through UpdateProgressValue() and is checked as row text, bar value and done mark. The tests
 * also pin down how unreadable numbers, wrong indexes and foreign list elements are handled, and
 * when the model lets go of its window.
 */
#include <gmock/gmock.h>

#include <limits>

#include <hChatUIVelum/UploadRecord/upload_record_popup_model.h>

#include "popups_fixture.h"

namespace popups_test {
namespace {

using Item = CUploadRecordPopupModel::ProgressData;

class UploadPopup : public MainWindowPopups {
protected:
    // Sets the item's states without notifying, since nothing observes a fresh item yet.
    static Item Recording(const std::string& name, float progress, bool paused = false) {
        Item item;
        item.name = name;
        item.progress.SetWithoutNotify(progress);
        item.paused.SetWithoutNotify(paused);
        return item;
    }
    // The list holds hui::any, so each item is wrapped first. The finished list is assigned in one
    // step, which gives the model one change instead of one per item.
    void Fill(std::vector<Item> items) {
        std::vector<hui::any> list;
        for (auto& item : items) list.emplace_back(item);
        model->progressList = list;
    }
    hui::Node* Node(const std::string& id) { return In(model->Window(), id); }
    // The rows' accessible texts, in order.
    std::vector<std::string> RowTexts() {
        std::vector<std::string> out;
        if (!model->Window()) return out;
        // A row is recognised as a horizontal stack that carries a custom accessibility role;
        // other stacks in the popup lack the role and are skipped. Without a window the result is
        // empty.
        for (hui::Node* n : model->Window()->Content()->Root()->FindAll([](const hui::Node& node) {
                 return node.Kind() == "HorizontalStack" && node.Has(hui::props::kAccessibilityCustomRole);
             }))
            out.push_back(n->Get(hui::props::kAccessibilityName));
        return out;
    }

    std::unique_ptr<CUploadRecordPopupModel> model = std::make_unique<CUploadRecordPopupModel>();
};

TEST_F(UploadPopup, HeaderTextsAndListFollowTheTypeAndFlags) {
    struct Case {
        UploadRecordType type;
        bool canRetry, notInMeeting;
        const char* icon;
        const char* titleKey;
        const char* descriptionKey;
        bool listShown;
    };
    // On failure canRetry picks the text that offers a retry; while uploading, notInMeeting picks
    // the description. The flag that doesn't matter is set the other way in those rows, so mixing
    // the two up would fail. The unknown type 7 is treated as uploading, list included.
    const Case cases[] = {
        {kUploadRecordSuccess, false, false, "UploadSuccess.svg", "LN_HUI_Upload_Success_Title_1066814",
         "LN_HUI_Upload_Success_Desc_1066814", false},
        {kUploadRecordFailed, true, false, "UploadFailed.svg", "LN_HUI_Upload_Failed_Title_1066814",
         "LN_HUI_Upload_Failed_Desc_Retry_1066814", false},
        {kUploadRecordFailed, false, true, "UploadFailed.svg", "LN_HUI_Upload_Failed_Title_1066814",
         "LN_HUI_Upload_Failed_Desc_1066814", false},
        {kUploadRecordUploading, false, true, "UploadingRecord.svg", "LN_HUI_Uploading_Title_1066814",
         "LN_HUI_Uploading_Not_In_Meeting_Desc_1066814", true},
        {kUploadRecordUploading, true, false, "UploadingRecord.svg", "LN_HUI_Uploading_Title_1066814",
         "LN_HUI_Uploading_Desc_1066814", true},
        {UploadRecordType(7), false, false, "UploadingRecord.svg", "LN_HUI_Uploading_Title_1066814",
         "LN_HUI_Uploading_Desc_1066814", true},
    };
    Fill({Recording("Standup.mp4", 0.5f)});
    // Shown once for the whole table: the cases run on the same open window, so they also prove
    // that one type can follow another without a rebuild by the host.
    model->ShowDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptionKey);
        // The host sets the flags first, then the type: each change refreshes.
        model->canRetry = c.canRetry;
        model->notInMeeting = c.notInMeeting;
        model->uploadType = c.type;
        host.RunPending();
        EXPECT_EQ(Node("upload.icon")->Get(hui::props::kImage), c.icon);
        EXPECT_EQ(Node("upload.title")->Text(), Res(c.titleKey));
        EXPECT_EQ(model->Window()->GetTitle(), Res(c.titleKey));
        EXPECT_EQ(Node("upload.description")->Text(), Res(c.descriptionKey));
        EXPECT_EQ(Node("upload.list") != nullptr, c.listShown);
    }
}

TEST_F(UploadPopup, RowsShowPercentPausedNoteAndDoneMark) {
    Fill({Recording("A.mp4", 0.987f), Recording("B.mp4", 0.5f, true), Recording("C.mp4", 1.f)});
    model->ShowDialog();
    // The percentage is cut off, not rounded: 0.987 gives 98.7 and the row says 98%. An unfinished
    // recording must not read as further along than it is. The paused note follows the figure.
    EXPECT_THAT(RowTexts(), ::testing::ElementsAre("A.mp4, 98%", "B.mp4, 50% (" + Res("LN_HUI_Upload_Paused_1066814") + ")",
                                                   "C.mp4, 100%"));
    auto bars = model->Window()->Content()->Root()->FindAll([](const hui::Node& n) { return n.Kind() == "Progress"; });
    ASSERT_EQ(bars.size(), 3u);
    // A running bar has the primary colour and a paused one the disabled colour.
    EXPECT_EQ(bars[0]->Get(hui::props::kColor), "fill/fill-primary");
    EXPECT_EQ(bars[1]->Get(hui::props::kColor), "state/state-disable");
    // Only the finished row shows the done mark instead of its percentage.
    auto doneMarks = model->Window()->Content()->Root()->FindAll(
        [](const hui::Node& n) { return n.Get(hui::props::kImage) == "UploadSuccess.svg"; });
    EXPECT_EQ(doneMarks.size(), 1u);

    // Progress reaches the rows through the shared item states.
    model->UpdateProgressValue(0, 1.f);
    model->UpdateProgressValue(1, 0.75f);
    host.RunPending();
    EXPECT_THAT(RowTexts(), ::testing::ElementsAre("A.mp4, 100%",
                                                   "B.mp4, 75% (" + Res("LN_HUI_Upload_Paused_1066814") + ")",
                                                   "C.mp4, 100%"));
}

// The host's progress is outside input: the row always shows 0..100 and a
// NaN leaves the last figure on screen.
TEST_F(UploadPopup, UnreadableProgressKeepsTheLastFigureAndTheRestIsHeldToTheScale) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Fill({Recording("A.mp4", nan), Recording("B.mp4", 0.4f)});
    model->ShowDialog();
    // Row A has had no readable figure yet, so its NaN shows as 0%.
    EXPECT_THAT(RowTexts(), ::testing::ElementsAre("A.mp4, 0%", "B.mp4, 40%"));
    struct Step {
        float value;
        const char* percent;
        float bar;  // at 1 the done mark replaces the percent text
    };
    // The steps build on each other, starting from 40%. The first NaN keeps 40%, -0.5 is held to
    // 0%, and the next NaN keeps that 0%. Infinity is held to 100%, the NaN after it keeps 100%,
    // and 0.3 brings the row back down, so a finished row isn't locked. With 1e30 the limit must
    // be applied before the conversion to a whole percentage, because converting a float outside
    // the integer's range is undefined in C++.
    const Step steps[] = {
        {nan, "40%", 0.4f},   {-0.5f, "0%", 0.f}, {nan, "0%", 0.f},    {-inf, "0%", 0.f},
        {0.25f, "25%", 0.25f}, {inf, "100%", 1.f}, {nan, "100%", 1.f},  {0.3f, "30%", 0.3f},
        {1e30f, "100%", 1.f},  {-1e30f, "0%", 0.f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        model->UpdateProgressValue(1, step.value);
        host.RunPending();
        EXPECT_EQ(RowTexts().at(1), std::string("B.mp4, ") + step.percent);
        auto bars = model->Window()->Content()->Root()->FindAll([](const hui::Node& n) { return n.Kind() == "Progress"; });
        ASSERT_EQ(bars.size(), 2u);
        // The fallback of -1 lies outside the scale, so a bar without a value can't pass for one
        // at 0.
        EXPECT_EQ(bars[1]->PropOr(hui::props::kValue, -1.f), step.bar);
        EXPECT_EQ(model->Window()->Content()->FindByText(step.percent) == nullptr, step.bar >= 1.f);
    }
    // Pausing over an unreadable figure keeps the figure and adds the note.
    model->UpdateProgressValue(1, 0.6f);
    // No RunPending() stands between the two updates, so the figure kept is the last readable one
    // handed in, whether or not it was drawn.
    model->UpdateProgressValue(1, nan);
    model->isPaused = true;
    host.RunPending();
    EXPECT_EQ(RowTexts().at(1), "B.mp4, 60% (" + Res("LN_HUI_Upload_Paused_1066814") + ")");
}

TEST_F(UploadPopup, PausingReachesOnlyUnfinishedItems) {
    Fill({Recording("A.mp4", 0.2f), Recording("B.mp4", 1.f)});
    model->ShowDialog();
    // Pausing the model is passed on to the items: A at 0.2 becomes paused, B at 1 has nothing
    // left to pause and stays as it is. Resuming takes the note off A again.
    model->isPaused = true;
    host.RunPending();
    auto a = CUploadRecordPopupModel::ItemOf(model->progressList.Get()[0]);
    auto b = CUploadRecordPopupModel::ItemOf(model->progressList.Get()[1]);
    EXPECT_TRUE(a.paused.Get());
    EXPECT_FALSE(b.paused.Get());
    EXPECT_EQ(RowTexts()[0], "A.mp4, 20% (" + Res("LN_HUI_Upload_Paused_1066814") + ")");
    model->isPaused = false;
    host.RunPending();
    EXPECT_EQ(RowTexts()[0], "A.mp4, 20%");
}

TEST_F(UploadPopup, RowsAreKeyboardStopsFromFiveRecordings) {
    // Four and five lie on either side of the limit: with four rows none takes the keyboard focus,
    // with five each one does.
    for (int count : {4, 5}) {
        SCOPED_TRACE(count);
        std::vector<Item> items;
        for (int i = 0; i < count; ++i) items.push_back(Recording("R" + std::to_string(i), 0.1f));
        Fill(items);
        // The second round shows again while the first window is open; the model replaces the
        // window, so the rows counted belong to the new list.
        model->ShowDialog();
        auto rows = model->Window()->Content()->Root()->FindAll(
            [](const hui::Node& n) { return n.Kind() == "HorizontalStack" && n.Has(hui::props::kAccessibilityCustomRole); });
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(count));
        for (hui::Node* row : rows) EXPECT_EQ(row->Get(hui::props::kAccessibilityFocusable), count >= 5);
    }
}

TEST_F(UploadPopup, IndexOutsideTheListAndForeignElementsAreIgnored) {
    Fill({Recording("A.mp4", 0.3f)});
    auto list = model->progressList.Get();
    // The list now has two elements: index 1 exists but holds a string, while index 2 is the first
    // one past the end.
    list.emplace_back(std::string("not an item"));
    model->progressList = list;
    model->ShowDialog();
    for (int index : {-1, 2, 1000}) model->UpdateProgressValue(index, 0.9f);
    model->UpdateProgressValue(1, 0.9f);  // the foreign element
    host.RunPending();
    // The foreign element still takes up a row, with an empty name and 0%, so the indexes of the
    // others don't shift. The update to 0.9 leaves it at 0%.
    EXPECT_THAT(RowTexts(), ::testing::ElementsAre("A.mp4, 30%", ", 0%"));
}

TEST_F(UploadPopup, ButtonsCallTheirRecordsFunctions) {
    std::vector<std::string> calls;
    model->primaryButton.text = std::string("Retry");
    model->primaryButton.onClick = [&] { calls.push_back("primary"); };
    model->secondaryButton.text = std::string("Close");
    model->secondaryButton.onClick = [&] { calls.push_back("secondary"); };
    model->ShowDialog();
    EXPECT_TRUE(Node("upload.primary")->Click());
    EXPECT_TRUE(Node("upload.secondary")->Click());
    EXPECT_THAT(calls, ::testing::ElementsAre("primary", "secondary"));
    model->primaryButton.visible = false;
    host.RunPending();
    // An invisible button stays in the tree and is merely not shown, so Node() still finds it
    // here.
    EXPECT_FALSE(Node("upload.primary")->IsShown());
    // A record without a function: the click does nothing.
    model->secondaryButton.onClick = nullptr;
    // Follows the assignment without a RunPending(), so the click has to use the record's current
    // function, not one remembered when the button was built.
    EXPECT_TRUE(Node("upload.secondary")->Click());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(UploadPopup, ASecondShowClosesTheFirstWindowAndTheModelOutlivesNone) {
    model->ShowDialog();
    std::shared_ptr<hui::HUIWindow> first = model->Window();
    model->ShowDialog();
    ASSERT_NE(model->Window(), first);
    EXPECT_TRUE(first->IsClosed());
    // The model detaches itself from the window it replaces. Otherwise the end of the first window
    // could still be reported to the model and make it let go of the second.
    EXPECT_EQ(first->GetEventSink(), nullptr);
    EXPECT_EQ(Shown().size(), 1u);

    // The toolkit reports the window's end: the model lets go of it.
    model->CloseDialog();
    EXPECT_EQ(model->Window(), nullptr);
    EXPECT_FALSE(model->IsDialogVisible());

    model->ShowDialog();
    std::shared_ptr<hui::HUIWindow> last = model->Window();
    // Destroying the model closes the window even though the test still holds a reference to it.
    model.reset();
    EXPECT_TRUE(last->IsClosed());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(UploadPopup, NoWindowMeansNothingToDo) {
    // Hiding and closing before any show must be harmless, as there is no window to act on.
    model->HideDialog();
    model->CloseDialog();
    EXPECT_FALSE(model->IsDialogVisible());
    // A static switch that outlasts this test, so it is turned off again right after the one show
    // that needs it. The failed creation leaves the model without a window.
    hui::HUIWindow::SetCreateFailsForTesting(true);
    model->ShowDialog();
    hui::HUIWindow::SetCreateFailsForTesting(false);
    EXPECT_EQ(model->Window(), nullptr);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace popups_test
