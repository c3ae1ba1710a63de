/*
 * Checks how the model turns the update service's channel map into a list of records, and how the
 * selected index, the lock and the visibility of the group follow the service. SetHost replaces
 * the service's state; the model sees it at its next build or when a notification id is passed to
 * it. Choices made on the model go the other way and are read back from the service's write
 * records, where an index has become a channel id again.
 */
#include <map>
#include <string>
#include <vector>

#include <hUIModule/hResString.h>
#include <vekbiz/vekbiz_fake.h>

#include "general_model_fixture.h"

namespace {

using general_model_tests::GeneralModelTest;
using AU = fake_host::AutoUpdateService::Write;

// A plain copy of one channel record, so that a whole list can be compared with a single check.
struct Entry {
    int index;
    std::string id;
    std::string label;
    // Compares index, id and label, so an entry with the right label at the wrong index still
    // fails.
    bool operator==(const Entry&) const = default;
};

// Unpacks the type-erased list in its own order. An element of another type is reported as a
// failure and left out, so the rest of the list can still be compared.
std::vector<Entry> Entries(const CGeneralSettingDataModel& model) {
    std::vector<Entry> out;
    for (const hui::any& element : model.updateChannels.Get()) {
        // Gives null when the element holds another type, so it must be checked before the fields
        // are read.
        const auto* record = element.get_if<tagRadioBtnProperty2>();
        if (!record) {
            ADD_FAILURE() << "an entry that is not a channel record";
            continue;
        }
        out.push_back({record->index.Get(), record->id.Get(), record->label.Get()});
    }
    return out;
}

class UpdateChannelsTest : public GeneralModelTest {
protected:
    // Fills the kept state and hands it to the service. Fields not named here keep what an earlier
    // step gave them, and the model itself is not notified.
    void SetHost(const std::map<std::string, std::string>& channels, const std::string& current,
                 bool channelLocked = false, bool enabled = true) {
        state.showUpdateSetting = true;
        state.au2Configured = true;
        state.au2Enabled = enabled;
        state.channels = channels;
        state.updatingChannel = current;
        state.channelLocked = channelLocked;
        host.AutoUpdate().Set(state);
    }

    // Ids in map order: "", "0", "1", "publicbeta", "x", "zeta".
    const std::map<std::string, std::string> kChannels = {
        {"0", "slow"}, {"1", "fast"}, {"publicbeta", "beta"}, {"zeta", "Zeta ring"}, {"", "no id"}, {"x", ""}};
    fake_host::AutoUpdateService::State state;
};

// Entries without an id or a name are skipped before the indexes are given out. "zeta" is sixth in
// map order but gets index 3, because "" and "x" are dropped. Ids the model knows get a resource
// text, while "zeta" shows the name from the service.
TEST_F(UpdateChannelsTest, ListNamesKnownChannelsAndSkipsIncompleteEntries) {
    SetHost(kChannels, "zeta");
    auto& model = Model();
    const std::vector<Entry> expected = {
        {0, "0", hResString::LoadResString("LN_HUIST_Slow_Fewer_819462")},
        {1, "1", hResString::LoadResString("LN_HUIST_Fast_More_819462")},
        {2, "publicbeta", hResString::LoadResString("LN_Public_Beta_301814")},
        {3, "zeta", "Zeta ring"},
    };
    EXPECT_EQ(Entries(model), expected);
    for (const Entry& e : expected) EXPECT_FALSE(e.label.empty()) << e.id;
    EXPECT_EQ(model.updateChannelItem.value.Get(), 3);
    EXPECT_TRUE(model.updateChannelItem.enabled.Get());
    EXPECT_TRUE(model.updateChannelItem.visible.Get());
}

TEST_F(UpdateChannelsTest, CurrentChannelSelectsItsIndexAndTheLockedFlagFreezesIt) {
    struct Case {
        const char* current;
        bool locked;
        int index;
    };
    // A current channel that is unknown, empty or was skipped for lacking a name falls back to
    // index 0. The lock applies independently of that, so "x" gives index 0 and is still disabled.
    for (const Case c : {Case{"zeta", false, 3}, Case{"1", true, 1}, Case{"unknown", false, 0},
                         Case{"", false, 0}, Case{"x", true, 0}}) {
        SCOPED_TRACE(c.current);
        SetHost(kChannels, c.current, c.locked);
        auto& model = Model();
        EXPECT_EQ(model.updateChannelItem.value.Get(), c.index);
        EXPECT_EQ(model.updateChannelItem.enabled.Get(), !c.locked);
        CGeneralSettingDataModel::ReleaseInstance();
    }
}

TEST_F(UpdateChannelsTest, NoOfferedChannelHidesTheGroupEvenWithAutomaticUpdateOn) {
    // Covers an empty map and a map whose entries are all incomplete; both must end in an empty
    // list.
    for (const auto& channels : {std::map<std::string, std::string>{},
                                 std::map<std::string, std::string>{{"", "no id"}, {"x", ""}}}) {
        SCOPED_TRACE(channels.size());
        SetHost(channels, "0");
        auto& model = Model();
        EXPECT_TRUE(model.autoUpdateItem.value.Get());
        EXPECT_TRUE(model.updateChannels.Get().empty());
        EXPECT_FALSE(model.updateChannelItem.visible.Get());
        EXPECT_EQ(model.updateChannelItem.value.Get(), 0);
        CGeneralSettingDataModel::ReleaseInstance();
    }
}

TEST_F(UpdateChannelsTest, ChoosingAChannelStoresItsIdAndOutOfRangeChoicesNothing) {
    SetHost(kChannels, "0");
    auto& model = Model();
    ClearOutputs();

    // Four channels are offered, so 0 to 3 are valid. Of these four assignments, 2 and 3 are
    // stored, while 4 and -1 leave no write.
    model.updateChannelItem.value = 2;
    model.updateChannelItem.value = 4;
    model.updateChannelItem.value = -1;
    model.updateChannelItem.value = 3;

    const auto writes = host.AutoUpdate().Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].what, AU::What::Channel);
    EXPECT_EQ(writes[0].value, "publicbeta");
    EXPECT_EQ(writes[0].option, 1);
    EXPECT_EQ(writes[1].value, "zeta");
    // The service itself has taken the new id, which shows that the write had its effect beyond
    // being recorded.
    EXPECT_EQ(host.AutoUpdate().Get().updatingChannel, "zeta");
}

TEST_F(UpdateChannelsTest, SwitchingAutomaticUpdateStoresItAndShowsTheGroup) {
    SetHost(kChannels, "0");
    auto& model = Model();
    ClearOutputs();

    model.autoUpdateItem.value = false;
    EXPECT_FALSE(model.updateChannelItem.visible.Get());
    // Starts from the service's present state, which already holds the false just stored. The
    // fixture's own state still says true and would undo that.
    auto pinned = host.AutoUpdate().Get();
    pinned.updateSpecificVersion = true;
    host.AutoUpdate().Set(pinned);
    // The group stays hidden although automatic update is on again, and the choice is stored all
    // the same.
    model.autoUpdateItem.value = true;
    EXPECT_FALSE(model.updateChannelItem.visible.Get());  // a pinned version has no channel

    const auto writes = host.AutoUpdate().Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].what, AU::What::AU2);
    EXPECT_EQ(writes[0].value, "false");
    EXPECT_EQ(writes[1].value, "true");
    EXPECT_EQ(writes[1].option, 1);
    EXPECT_TRUE(host.PolicyWrites().empty());
    EXPECT_TRUE(host.SettingEvents().Events().empty());
}

TEST_F(UpdateChannelsTest, NotificationsRefreshWhatTheirIdsStandFor) {
    SetHost({{"0", "slow"}, {"1", "fast"}}, "0");
    auto& model = Model();
    ClearOutputs();

    // 168 and 172: selection and the may-change flag only.
    SetHost({{"0", "slow"}, {"1", "fast"}, {"zeta", "Zeta ring"}}, "1", /*channelLocked=*/true);
    // The service now offers three channels but the list must stay at two: this id moves the
    // selection to "1" and applies the lock without a rebuild.
    model.HandleSingleUpdatesPolicyUpdate(168);
    EXPECT_EQ(model.updateChannels.Get().size(), 2u);
    EXPECT_EQ(model.updateChannelItem.value.Get(), 1);
    EXPECT_FALSE(model.updateChannelItem.enabled.Get());

    // 178: the list is built again.
    SetHost({{"0", "slow"}, {"1", "fast"}, {"zeta", "Zeta ring"}}, "zeta");
    // The rebuild has to come with the new selection, since "zeta" has index 2 only in the longer
    // list.
    model.OnUpdatesPolicyUpdated(178);
    EXPECT_EQ(model.updateChannels.Get().size(), 3u);
    EXPECT_EQ(model.updateChannelItem.value.Get(), 2);
    EXPECT_TRUE(model.updateChannelItem.enabled.Get());

    // 173: visibility of the setting and of the group.
    state.showUpdateSetting = false;
    host.AutoUpdate().Set(state);
    model.HandleSingleUpdatesPolicyUpdate(173);
    EXPECT_FALSE(model.autoUpdateItem.visible.Get());
    EXPECT_FALSE(model.updateChannelItem.visible.Get());

    // Other ids change nothing.
    SetHost({}, "");
    model.HandleSingleUpdatesPolicyUpdate(170);
    EXPECT_EQ(model.updateChannels.Get().size(), 3u);

    EXPECT_TRUE(host.AutoUpdate().Writes().empty());
    EXPECT_TRUE(host.PolicyWrites().empty());
}

TEST_F(UpdateChannelsTest, BatchesAreHandledIdByIdOnceConfigured) {
    // Kept on the stack for the whole test because the batches below hold bare pointers to it.
    vekbiz_fake::policy::ConfigItem item(vekbiz_fake::policy::Value{});

    // Not configured at the build: a batch that finds it configured refreshes
    // everything once and ignores its ids.
    auto& model = Model();
    EXPECT_EQ(model.autoUpdateConfigured, 0);
    SetHost({{"0", "slow"}, {"1", "fast"}}, "1", /*channelLocked=*/false, /*enabled=*/true);
    // The batch names 173 alone, yet the list, the selection and the switch are all filled, since
    // finding the service configured leads to a full refresh.
    model.OnUpdatesPolicyUpdated(std::map<hpref::hPolicyId, hpref::IConfigItem*>{{173, &item}});
    EXPECT_NE(model.autoUpdateConfigured, 0);
    EXPECT_EQ(model.updateChannels.Get().size(), 2u);
    EXPECT_EQ(model.updateChannelItem.value.Get(), 1);
    EXPECT_TRUE(model.autoUpdateItem.value.Get());
    EXPECT_TRUE(model.updateChannelItem.visible.Get());

    // From then on id by id; entries without a configuration item are skipped.
    SetHost({{"0", "slow"}}, "0", false, /*enabled=*/false);
    // 163 has an item and turns the switch off. 178 has none, so the list keeps its two entries
    // although the service now offers one.
    model.OnUpdatesPolicyUpdated(std::map<hpref::hPolicyId, hpref::IConfigItem*>{{163, &item}, {178, nullptr}});
    EXPECT_FALSE(model.autoUpdateItem.value.Get());
    EXPECT_EQ(model.updateChannels.Get().size(), 2u);
    EXPECT_TRUE(host.AutoUpdate().Writes().empty());
}

TEST_F(UpdateChannelsTest, ChannelRecordsCopyByValueAndCompareAllFields) {
    tagRadioBtnProperty2 a;
    a.index.SetWithoutNotify(2);
    a.id.SetWithoutNotify("1");
    a.label.SetWithoutNotify("Fast");
    tagRadioBtnProperty2 b(a);
    EXPECT_TRUE(a == b);
    // Changes the copy alone. The record it was copied from must keep its label, and one differing
    // field is enough to make the two unequal.
    b.label = "Other";
    EXPECT_EQ(a.label.Get(), "Fast");  // a copy shares nothing
    EXPECT_FALSE(a == b);
}

}  // namespace
