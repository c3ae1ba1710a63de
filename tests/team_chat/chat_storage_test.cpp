// The list of chats kept on this computer: the host's answer, ticks and
// their texts, and clearing through the host with its failures.
#include <string>
#include <vector>

#include "team_chat_fixture.h"

namespace team_chat_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ChatStorageTest : public TeamChatTest {
public:
    // Builds the expected summary from the same localised labels, with two spaces between the
    // parts, so the tests spell out only the sizes.
    static std::string Summary(const std::string& total, const std::string& selected) {
        return test_support::Res("LN_IM_Settings_StorageTotal_1112724") + total + "  " +
               test_support::Res("LN_IM_Settings_StorageSelected_1112724") + selected;
    }
};

TEST_F(ChatStorageTest, SizesInDecimalUnits) {
    // The unit is chosen from the byte count before rounding: 999999999 is below 1000000000, so it
    // stays in MB and its two decimals round up to 1000.00. KB drops the fraction instead, so
    // 999999 gives 999 KB. GB has one decimal.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0 bytes"},
        {999, "999 bytes"},
        {1000, "1 KB"},
        {999999, "999 KB"},
        {1000000, "1.00 MB"},
        {1234567, "1.23 MB"},
        {999999999, "1000.00 MB"},
        {1000000000, "1.0 GB"},
        {1500000000, "1.5 GB"},
        // Past 32 bits: the whole count is printed, not its low word.
        {5000000000000ull, "5000.0 GB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Model::FormatStorageSize(bytes), text) << bytes;
}

TEST_F(ChatStorageTest, RefreshTakesTheHostsRecordsAndAFailureKeepsTheList) {
    Model& m = Initialized();
    // True although no list has arrived yet; only the host's empty answer below turns it to false.
    EXPECT_TRUE(m.chatStorageHasItems.Get());
    m.RefreshChatStorageData();
    ASSERT_TRUE(Storage().AnswerQuery(true, {}));
    // An empty first answer still shows the empty list.
    EXPECT_FALSE(m.chatStorageHasItems.Get());
    EXPECT_TRUE(m.chatStorageEmpty.Get());
    EXPECT_EQ(m.chatStorageSummaryText.Get(), Summary("0 bytes", "0 bytes"));

    // The empty id in this record must be dropped, leaving "extra" alone, while the empty name is
    // kept. The session id is set by hand because Record would make it "s-".
    auto odd = Record("", 5, {"", "extra"});
    odd.sessionId = Vek::CStringT<char>("sid");
    m.RefreshChatStorageData();
    ASSERT_TRUE(Storage().AnswerQuery(true, {odd, Record("team", 3000)}));
    ASSERT_EQ(m.chatStorageItems.Get().size(), 2u);
    const ChatChannelStorageData& first = At(m, 0);
    EXPECT_EQ(first.name, "");
    EXPECT_EQ(first.sessionId, "sid");
    EXPECT_EQ(first.sessionIds, std::vector<std::string>{"extra"});
    EXPECT_EQ(first.sizeBytes, 5u);
    EXPECT_EQ(first.checkState, hui::Checkbox::unchecked);
    EXPECT_TRUE(m.chatStorageHasItems.Get());
    // 5 + 3000 = 3005 bytes, shown as 3 KB without the fraction.
    EXPECT_EQ(m.chatStorageSummaryText.Get(), Summary("3 KB", "0 bytes"));
    EXPECT_EQ(m.chatStorageAccessibilityName.Get(),
              test_support::Res("LN_IM_Settings_ClearChatStorage_1112724") + ", " + Summary("3 KB", "0 bytes"));

    m.RefreshChatStorageData();
    // The failed answer brings an empty list too, so the two names below remain only if the model
    // looks at the success flag first.
    ASSERT_TRUE(Storage().AnswerQuery(false, {}));
    EXPECT_EQ(Names(m), (std::vector<std::string>{"", "team"}));

    // Without the chat store, nothing is asked and the list stays.
    Messenger().SetChatStorageAvailable(false);
    m.RefreshChatStorageData();
    // The earlier queries have all been answered, so zero means that this refresh sent none.
    EXPECT_EQ(Storage().PendingQueries(), 0u);
    EXPECT_EQ(m.chatStorageItems.Get().size(), 2u);
}

TEST_F(ChatStorageTest, TicksSelectAllAndDeselectAll) {
    Model& m = Listing({Record("a", 3000), Record("b", 2000000), Record("c", 10)});
    // A copy of the list whose elements still share their entries with the model. It serves to
    // tell a tick made in place from a list that was replaced.
    const auto items = m.chatStorageItems.Get();
    m.OnChatStorageCheckboxChanged(1, true);
    // In place: the same list, its texts at once.
    EXPECT_EQ(m.chatStorageItems.Get(), items);
    EXPECT_TRUE(m.chatStorageHasSelection.Get());
    // The total is 3000 + 2000000 + 10 = 2003010 bytes and the selection 2000000; both come out as
    // 2.00 MB.
    EXPECT_EQ(m.chatStorageSummaryText.Get(), Summary("2.00 MB", "2.00 MB"));
    m.OnChatStorageCheckboxChanged(3, true);  // past the end: nothing
    m.OnChatStorageCheckboxChanged(1, false);
    EXPECT_FALSE(m.chatStorageHasSelection.Get());

    m.SelectAllChatStorage();
    // Unlike a single tick, selecting all puts a new list with new entries in place.
    EXPECT_NE(m.chatStorageItems.Get(), items);
    EXPECT_EQ(m.chatStorageSummaryText.Get(), Summary("2.00 MB", "2.00 MB"));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(At(m, i).checkState, hui::Checkbox::checked);
    // The old entries are not touched: a cell built from them keeps its state.
    EXPECT_EQ((*items[0].get_if<std::shared_ptr<ChatChannelStorageData>>())->checkState, hui::Checkbox::unchecked);
    m.DeselectAllChatStorage();
    EXPECT_FALSE(m.chatStorageHasSelection.Get());
    EXPECT_EQ(m.chatStorageSummaryText.Get(), Summary("2.00 MB", "0 bytes"));
    // Ticks stay within the model; the host gets no event for them.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(ChatStorageTest, ClearDeletesTheTickedWithProgressAndReportsTheBytes) {
    Model& m = Listing({Record("a", 3000), Record("b", 2000000), Record("c", 10)});
    m.ClearSelectedChatStorage();  // nothing ticked: nothing at all
    EXPECT_EQ(Storage().PendingDeletes(), 0u);
    EXPECT_EQ(m.chatStorageProgressText.Get(), "");
    EXPECT_EQ(m.chatStorageItems.Get().size(), 3u);

    m.OnChatStorageCheckboxChanged(0, true);
    m.OnChatStorageCheckboxChanged(1, true);
    m.ClearSelectedChatStorage();
    // The ticked rows leave the list at once, before the host has answered, and the summary counts
    // only the 10 bytes left.
    EXPECT_EQ(Names(m), std::vector<std::string>{"c"});
    EXPECT_FALSE(m.chatStorageHasSelection.Get());
    EXPECT_TRUE(m.chatStorageClearing.Get());
    EXPECT_EQ(m.chatStorageSummaryText.Get(), Summary("10 bytes", "0 bytes"));
    EXPECT_THAT(Storage().CallsOf("DeleteChatStorage"), ElementsAre("DeleteChatStorage(a, b)"));
    const Records waiting = Storage().WaitingDelete();
    ASSERT_EQ(waiting.size(), 2u);
    // The host needs the ids and sizes of rows that are no longer in the list, so they must be
    // carried over into the request.
    EXPECT_EQ(Vek::ToStd(waiting[1].sessionId), "s-b");
    EXPECT_EQ(waiting[1].sizeBytes, 2000000u);
    std::string progress = test_support::Res("LN_IM_Settings_DeletingProgress_1112724");
    EXPECT_NE(progress.find("%1$@"), std::string::npos);
    // The placeholders are numbered and are replaced by number, as a translation may put them in
    // either order: 1 is the count done, 2 the total.
    progress.replace(progress.find("%1$@"), 4, "1");
    progress.replace(progress.find("%2$@"), 4, "2");
    ASSERT_TRUE(Storage().ReportDeleteProgress(1, 2));
    EXPECT_EQ(m.chatStorageProgressText.Get(), progress);
    // Progress alone sends nothing; the event goes out only once the host reports success.
    EXPECT_THAT(Sent(), IsEmpty());

    ASSERT_TRUE(Storage().FinishDelete(true));
    EXPECT_FALSE(m.chatStorageClearing.Get());
    EXPECT_EQ(m.chatStorageProgressText.Get(), "");
    EXPECT_EQ(m.chatStorageErrorText.Get(), "");
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].event, 200);
    EXPECT_FALSE(Sent()[0].value.has_value());
    // 3000 + 2000000 = 2003000, the ticked chats without the 10 bytes of "c". It is read as a
    // 64-bit unsigned number, the type the event carries.
    EXPECT_EQ(Sent()[0].extra.as<std::uint64_t>(), std::uint64_t{2003000});
}

TEST_F(ChatStorageTest, FailedClearSaysSoAndShowsWhatTheHostStillHolds) {
    const std::string failed = test_support::Res("LN_IM_Settings_ClearStorageFailed_1112724");
    // The host refuses: progress ends, the list is asked for again, the error shows.
    Model& m = Listing({Record("a", 3000), Record("b", 20)});
    m.OnChatStorageCheckboxChanged(0, true);
    m.ClearSelectedChatStorage();
    ASSERT_TRUE(Storage().FinishDelete(false));
    EXPECT_FALSE(m.chatStorageClearing.Get());
    EXPECT_EQ(m.chatStorageProgressText.Get(), "");
    EXPECT_EQ(m.chatStorageErrorText.Get(), failed);
    // The test has asked for no refresh here: the model sends this query itself, because the row
    // it removed may still be on the host. The answer below brings "a" back.
    ASSERT_EQ(Storage().PendingQueries(), 1u);
    ASSERT_TRUE(Storage().AnswerQuery(true, {Record("a", 3000), Record("b", 20)}));
    EXPECT_EQ(Names(m), (std::vector<std::string>{"a", "b"}));
    // A failed clear reports no freed bytes.
    EXPECT_THAT(Sent(), IsEmpty());

    // Without the chat store: the rows come back still ticked, nothing is asked.
    m.OnChatStorageCheckboxChanged(1, true);
    Messenger().SetChatStorageAvailable(false);
    // Emptied by hand so that the error expected below can only come from the second clear and not
    // from the first.
    m.chatStorageErrorText.Set(std::string());
    m.ClearSelectedChatStorage();
    EXPECT_EQ(Names(m), (std::vector<std::string>{"a", "b"}));
    // This failure is known at once, with no query to rebuild the list from, so the removed row
    // must return with its tick.
    EXPECT_EQ(At(m, 1).checkState, hui::Checkbox::checked);
    EXPECT_TRUE(m.chatStorageHasSelection.Get());
    EXPECT_FALSE(m.chatStorageClearing.Get());
    EXPECT_EQ(m.chatStorageErrorText.Get(), failed);
    EXPECT_EQ(Storage().PendingDeletes(), 0u);
}

TEST_F(ChatStorageTest, AnswersAfterReleaseChangeNothing) {
    Model& m = Listing({Record("a", 3000)});
    m.OnChatStorageCheckboxChanged(0, true);
    // Leaves a delete waiting at the host, and the next line adds a query, so both kinds of answer
    // are outstanding when the model is released.
    m.ClearSelectedChatStorage();
    m.RefreshChatStorageData();
    Model::ReleaseInstance();
    Model& fresh = Initialized();
    // True means the host still had a callback to run. The new model shares nothing with those
    // requests and must stay empty, without progress and without an event.
    EXPECT_TRUE(Storage().ReportDeleteProgress(1, 1));
    EXPECT_TRUE(Storage().FinishDelete(true));
    EXPECT_TRUE(Storage().AnswerQuery(true, {Record("old", 1)}));
    EXPECT_THAT(fresh.chatStorageItems.Get(), IsEmpty());
    EXPECT_EQ(fresh.chatStorageProgressText.Get(), "");
    EXPECT_THAT(Sent(), IsEmpty());
}

}  // namespace
}  // namespace team_chat_tests
