#include <gmock/gmock.h>

#include <vekbiz/policy.h>

#include "clean_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fp = vekbiz_fake::policy;

// Records each notification as the ids and values it carried.
class Recorder : public hpref::IPolicyUpdateObserver {
public:
    // Turns the items into text during the call, so later checks compare plain values and do not
    // depend on the item pointers. An item that is null or of another type is recorded as "<no
    // item>".
    void OnPolicyUpdated(const std::map<hpref::hPolicyId, hpref::IConfigItem*>& changed) override {
        std::map<hpref::hPolicyId, std::string> batch;
        for (const auto& [id, item] : changed) {
            auto* config = dynamic_cast<fp::ConfigItem*>(item);
            batch[id] = config ? config->value.AsText() : "<no item>";
        }
        calls.push_back(batch);
        // Runs after the batch is stored, so a callback that looks at calls.size() already counts
        // the current notification.
        if (onCall) onCall();
    }
    std::vector<std::map<hpref::hPolicyId, std::string>> calls;
    std::function<void()> onCall;
};

class PolicyTest : public CleanState {
protected:
    // A null provider is reported as a test failure here, but the reference is still formed, so
    // call this only while the provider is switched on.
    hpref::IPolicyProvider& Provider() {
        hpref::IPolicyProvider* p = hpref::GetPolicyProvider();
        EXPECT_NE(p, nullptr);
        return *p;
    }
};

TEST_F(PolicyTest, QueriesKeepDefaultWithoutValueAndReportLock) {
    fp::SeedBool(1, true, /*locked=*/true);
    fp::SeedInt(2, 42);
    fp::SeedString(3, "dark");

    struct Case {
        const char* what;
        hpref::hPolicyId id;
        int expectFound;
        std::string expectValue;
        bool expectLocked;
    };
    // Runs either the boolean or the integer query from the same starting values, so an output
    // that was not written shows up. Value keeps -7 on a miss, while the lock flag must be set to
    // false even then, and both extra flags must come back false.
    auto queryNumber = [](bool boolean, hpref::hPolicyId id, int& found, bool& locked) {
        int value = -7;  // the caller's default
        locked = true;   // must be overwritten
        bool e1 = true, e2 = true;
        found = boolean ? Vek::QueryBooleanPolicyValueFromMemory(id, value, &locked, &e1, &e2)
                        : Vek::QueryInt32PolicyValueFromMemory(id, value, &locked, &e1, &e2);
        EXPECT_FALSE(e1 || e2);
        return std::to_string(value);
    };
    // All three ids are read as booleans. Id 3 holds "dark", and a value of the wrong kind is
    // treated like an unknown id: not found, default kept, not locked.
    for (const Case& c : {Case{"bool locked", 1, 1, "1", true}, Case{"unknown id", 99, 0, "-7", false},
                          Case{"text read as number", 3, 0, "-7", false}}) {
        int found = 0;
        bool locked = true;
        EXPECT_EQ(queryNumber(true, c.id, found, locked), c.expectValue) << c.what;
        EXPECT_EQ(found != 0, c.expectFound != 0) << c.what;
        EXPECT_EQ(locked, c.expectLocked) << c.what;
    }
    int found = 0;
    bool locked = true;
    EXPECT_EQ(queryNumber(false, 2, found, locked), "42");
    EXPECT_TRUE(found);
    EXPECT_FALSE(locked);
    // Id 2 holds 42. Read as a boolean it gives 1, not 42, so integers convert to booleans while
    // text does not.
    EXPECT_EQ(queryNumber(true, 2, found, locked), "1") << "a non-zero int reads as true";

    Vek::CStringT<char> text("fallback");
    EXPECT_NE(Vek::QueryStringPolicyValueFromMemory(3, text, &locked, nullptr, nullptr), 0);
    EXPECT_EQ(text, "dark");
    text = "fallback";
    // The conversion does not go the other way: the integer 42 is not offered as text, and the
    // fallback survives.
    EXPECT_EQ(Vek::QueryStringPolicyValueFromMemory(2, text, &locked, nullptr, nullptr), 0);
    EXPECT_EQ(text, "fallback");
    // The lock pointer may be null as well, for callers that do not need it.
    EXPECT_EQ(Vek::QueryStringPolicyValueFromMemory(98, text, nullptr, nullptr, nullptr), 0);
}

TEST_F(PolicyTest, WritesAreStoredAndLogged) {
    Recorder writer;
    // 5 stands for any non-zero input: the log shows "true" and the stored number is 1.
    EXPECT_TRUE(Vek::UpdateUserSettingAsBoolean(1, 5, 3, &writer));
    EXPECT_TRUE(Vek::UpdateUserSettingAsInt32(2, -4, 0, nullptr));
    EXPECT_TRUE(Vek::UpdateUserSettingAsString(3, Vek::CStringT<char>("x y"), 1, nullptr));

    auto writes = fp::Writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].id, 1);
    EXPECT_EQ(writes[0].kind, fp::Kind::Bool);
    EXPECT_EQ(writes[0].value, "true");
    EXPECT_EQ(writes[0].option, 3);
    EXPECT_EQ(writes[0].observer, &writer);
    EXPECT_FALSE(writes[0].refused);
    EXPECT_EQ(writes[1].value, "-4");
    EXPECT_EQ(writes[2].value, "x y");

    int value = 0;
    bool locked = true;
    EXPECT_NE(Vek::QueryInt32PolicyValueFromMemory(2, value, &locked, nullptr, nullptr), 0);
    EXPECT_EQ(value, -4);
    EXPECT_FALSE(locked);
    EXPECT_EQ(fp::Stored(1)->number, 1) << "booleans are stored as 0/1";

    // A reader following the log takes only its tail.
    EXPECT_EQ(fp::WriteCount(), 3u);
    // The argument is the number of entries to skip. With three writes, 1 leaves "-4" and "x y", 3
    // leaves none, and 7, past the end, also gives an empty list.
    ASSERT_EQ(fp::WritesFrom(1).size(), 2u);
    EXPECT_EQ(fp::WritesFrom(1)[0].value, "-4");
    EXPECT_THAT(fp::WritesFrom(3), IsEmpty());
    EXPECT_THAT(fp::WritesFrom(7), IsEmpty());

    fp::ClearWrites();
    EXPECT_THAT(fp::Writes(), IsEmpty());
    EXPECT_EQ(fp::WriteCount(), 0u);
}

TEST_F(PolicyTest, LockedPolicyRefusesUserWrite) {
    Recorder observer;
    Provider().RegisterObserver(&observer, {7}, 0, 0);
    fp::SeedInt(7, 10, /*locked=*/true);

    // A refused write returns false and is still logged with the wanted value 20. The stored 10
    // and its lock stay, and as nothing changed, no notification is queued.
    EXPECT_FALSE(Vek::UpdateUserSettingAsInt32(7, 20, 0, nullptr));

    ASSERT_EQ(fp::Writes().size(), 1u);
    EXPECT_TRUE(fp::Writes()[0].refused);
    EXPECT_EQ(fp::Writes()[0].value, "20");
    auto stored = fp::Stored(7);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->number, 10);
    EXPECT_TRUE(stored->locked);
    RunPending();
    EXPECT_THAT(observer.calls, IsEmpty());
}

TEST_F(PolicyTest, ObserverToldLaterWithOneBatchOfItsIdsOnly) {
    Recorder observer;
    bool inWrite = true;
    // The flag stays true until the writes are done, so a notification sent from within a write
    // would fail here.
    observer.onCall = [&] { EXPECT_FALSE(inWrite) << "notified inside the write"; };
    ASSERT_TRUE(Provider().RegisterObserver(&observer, {1, 2}, 0, 0));

    Vek::UpdateUserSettingAsBoolean(1, 1, 0, nullptr);
    Vek::UpdateUserSettingAsInt32(2, 9, 0, nullptr);
    Vek::UpdateUserSettingAsInt32(3, 9, 0, nullptr);  // not observed
    inWrite = false;
    EXPECT_THAT(observer.calls, IsEmpty());

    RunPending();
    // Two changes before the loop ran make one call. Id 3 also changed, but it is left out because
    // this observer did not ask for it.
    ASSERT_EQ(observer.calls.size(), 1u);
    EXPECT_EQ(observer.calls[0], (std::map<hpref::hPolicyId, std::string>{{1, "true"}, {2, "9"}}));

    // Only id 3 changes: nothing for this observer.
    Vek::UpdateUserSettingAsInt32(3, 10, 0, nullptr);
    RunPending();
    EXPECT_EQ(observer.calls.size(), 1u);
}

TEST_F(PolicyTest, RewritingSameValueLogsButDoesNotNotify) {
    Recorder observer;
    Provider().RegisterObserver(&observer, {1}, 0, 0);
    // Seeded after registering, yet no call is expected, so this also shows that seeding is
    // silent.
    fp::SeedInt(1, 5);
    Vek::UpdateUserSettingAsInt32(1, 5, 0, nullptr);
    RunPending();
    EXPECT_THAT(observer.calls, IsEmpty());
    EXPECT_EQ(fp::Writes().size(), 1u);
}

TEST_F(PolicyTest, RegisteringAgainAddsIds) {
    Recorder observer;
    Provider().RegisterObserver(&observer, {1}, 0, 0);
    // A second registration extends the set of ids, so the observer ends up with 1 and 2. A null
    // observer is refused.
    Provider().RegisterObserver(&observer, {2}, 0, 0);
    EXPECT_THAT(fp::ObservedIds(&observer), ElementsAre(1, 2));
    EXPECT_FALSE(Provider().RegisterObserver(nullptr, {1}, 0, 0));

    // A value set from the host may be locked and still notifies, unlike a user write to a locked
    // policy.
    fp::SetFromHost(2, "admin", /*locked=*/true);
    RunPending();
    ASSERT_EQ(observer.calls.size(), 1u);
    EXPECT_EQ(observer.calls[0].at(2), "admin");
    EXPECT_TRUE(fp::Stored(2)->locked);
}

TEST_F(PolicyTest, UnregisteredBeforeDeliveryIsNotCalled) {
    Recorder first, second;
    Provider().RegisterObserver(&first, {1}, 0, 0);
    Provider().RegisterObserver(&second, {1}, 0, 0);
    // The first one to run unregisters the other before its turn.
    first.onCall = [&] { Provider().UnregisterObserver(&second); };

    // Both observers are due for this change. The first one's callback removes the second while
    // delivery is under way, so registration has to be checked again just before each call.
    fp::SetFromHost(1, 3);
    RunPending();
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_THAT(second.calls, IsEmpty());
    EXPECT_FALSE(fp::IsRegistered(&second));

    Provider().UnregisterObserver(&first);
    // 4 differs from the stored 3, so the silence comes from unregistering and not from an
    // unchanged value.
    fp::SetFromHost(1, 4);
    RunPending();
    EXPECT_EQ(first.calls.size(), 1u);
}

TEST_F(PolicyTest, ChangeMadeDuringNotificationArrivesInALaterTurn) {
    Recorder observer;
    Provider().RegisterObserver(&observer, {1, 2}, 0, 0);
    // Writes only on the first call; otherwise the callback would run again for its own change.
    observer.onCall = [&] {
        if (observer.calls.size() == 1) Vek::UpdateUserSettingAsInt32(2, 8, 0, nullptr);
    };
    fp::SetFromHost(1, 1);
    // One run is enough for both batches, since the loop goes on until it is idle. The second
    // batch holds only id 2, without repeating id 1.
    RunPending();
    ASSERT_EQ(observer.calls.size(), 2u);
    EXPECT_EQ(observer.calls[1], (std::map<hpref::hPolicyId, std::string>{{2, "8"}}));
}

TEST_F(PolicyTest, ResetDropsPendingNotificationsAndProviderCanBeSwitchedOff) {
    Recorder observer;
    Provider().RegisterObserver(&observer, {1}, 0, 0);
    fp::SetFromHost(1, 1);
    // The change is already queued at this point. Resetting must drop it and forget the observer,
    // or a later run would call into an object from a finished test.
    fp::Reset();
    RunPending();
    EXPECT_THAT(observer.calls, IsEmpty());
    EXPECT_FALSE(fp::IsRegistered(&observer));

    fp::SetProviderAvailable(false);
    EXPECT_EQ(hpref::GetPolicyProvider(), nullptr);
    fp::SetProviderAvailable(true);
    EXPECT_NE(hpref::GetPolicyProvider(), nullptr);
}

}  // namespace
