/*
 * Puts the fake conference app into one state per test and checks that the accessors agree on
 * which instance is active, reporting it as a kind, a type and a pair of conference id and type.
 * Together the cases fix an order: an active type 4 instance comes before a type 5 sub-conference
 * in progress, that before type 7, and the default instance is the fallback. Removing the context
 * overrides even a type 7 conference in progress. The cached API pointer lives outside the
 * fixture, so the fixture has to clear it.
 */
#include <gtest/gtest.h>
#include <hui_host_service_accessor.h>

#include "world.h"

namespace {

using ns_hv_conf_universal_ui::ConfInstParam;

class ActiveConfInst : public ::testing::Test {
protected:
    // This body runs before w is destroyed, so the cached pointer is dropped while the fakes
    // behind it still exist. Without it, a pointer set in one test would reach the next.
    ~ActiveConfInst() override { ClearCachedConfMgrAPI(); }
    World w;
    // Initialised from w, so w must stay declared above. Adding an instance does not make it
    // active.
    fake_host::FakeConfInst& sub4 = w.conf.AddInstance(4);
    fake_host::FakeConfInst& sub5 = w.conf.AddInstance(5);
    fake_host::FakeConfInst& sub7 = w.conf.AddInstance(7);
};

TEST_F(ActiveConfInst, KindToTypeTable) {
    // The index is the kind, so kind 3 gives type 5. Kinds 5 and 6 have no type and give 0, as a
    // negative kind does.
    const int expected[] = {1, 2, 4, 5, 7, 0, 0};
    for (int kind = 0; kind < 7; ++kind) EXPECT_EQ(ConfInstTypeOfKind(kind), expected[kind]) << kind;
    EXPECT_EQ(ConfInstTypeOfKind(-1), 0);
}

TEST_F(ActiveConfInst, NoMeetingIsKind5WithTypeAndIdZero) {
    w.conf.SetType4Instance(&sub4, false);
    w.conf.StartSubConf(7, &sub7, 3, 9);
    w.conf.RemoveContext();
    EXPECT_EQ(GetActiveConfInstKind(), 5);
    EXPECT_EQ(GetActiveConfInstType(), 0);
    EXPECT_EQ(GetActiveConfInstParam(), (ConfInstParam{0, 0}));
    EXPECT_EQ(GetActiveConfInstParam().Packed(), 0u);
    EXPECT_EQ(GetActiveConfContext(), nullptr);
}

TEST_F(ActiveConfInst, DefaultInstanceWhenNothingElseIsActive) {
    w.conf.StartSubConf(5, &sub5, 2, 4);  // not in progress
    EXPECT_EQ(GetActiveConfInstKind(), 0);
    EXPECT_EQ(GetActiveConfInstParam(), (ConfInstParam{0, 1}));
    EXPECT_EQ(GetActiveAudioSettingAPI(), &w.conf.DefaultInst().Audio());
}

TEST_F(ActiveConfInst, Type4ActiveWinsOverSubConferencesInProgress) {
    w.conf.SetType4Instance(&sub4, true);
    w.conf.StartSubConf(5, &sub5, 3, 4);
    w.conf.StartSubConf(7, &sub7, 3, 5);
    EXPECT_EQ(GetActiveConfInstKind(), 2);
    EXPECT_EQ(GetActiveConfInstType(), 4);
    EXPECT_EQ(GetActiveConfInstParam(), (ConfInstParam{0, 4}));
    EXPECT_EQ(GetActiveConfContext(), &sub4.Context());
    EXPECT_EQ(GetActiveVideoSettingAPI(), &sub4.Video());
}

TEST_F(ActiveConfInst, Type5InProgressNamesItsConferenceId) {
    w.conf.StartSubConf(5, &sub5, 3, 0x12345);  // id masked to 16 bits
    w.conf.StartSubConf(7, &sub7, 3, 6);
    EXPECT_EQ(GetActiveConfInstKind(), 3);
    const ConfInstParam param = GetActiveConfInstParam();
    EXPECT_EQ(param, (ConfInstParam{0x2345, 5}));
    // The type fills the upper 32 bits and the id the lower ones, here 0x500002345. The operand
    // must be 64 bits wide, since shifting a 32-bit value by 32 is undefined.
    EXPECT_EQ(param.Packed(), (std::uint64_t{5} << 32) | 0x2345u);
    EXPECT_EQ(GetActiveShareOptionAPI(), &sub5.Share().Options());
    EXPECT_EQ(GetActiveConfUserList(), &sub5.Users());
}

TEST_F(ActiveConfInst, Type7InProgressTakesItsIdThroughTheCachedApi) {
    w.conf.StartSubConf(7, &sub7, 3, 77);
    EXPECT_EQ(GetActiveConfInstKind(), 4);
    EXPECT_EQ(GetActiveConfInstParam(), (ConfInstParam{0, 7})) << "no cached API yet";
    SetCachedConfMgrAPI(GetConfMgrAPI());
    EXPECT_EQ(GetInstType7ConfId(), 77);
    EXPECT_EQ(GetActiveConfInstParam(), (ConfInstParam{77, 7}));
    EXPECT_EQ(GetActiveConfInstSlot9Interface(), &sub7.ExtQuery());
    ClearCachedConfMgrAPI();
    EXPECT_EQ(GetInstType7ConfId(), 0);
    EXPECT_EQ(GetCachedSubConfMgr(), nullptr);
    EXPECT_EQ(GetCachedSubConfOfInstType7(), nullptr);
}

TEST_F(ActiveConfInst, CachedSubConfAccessorsFollowTheCachedApiNotTheRegistry) {
    SetCachedConfMgrAPI(GetConfMgrAPI());
    w.conf.Unregister();
    EXPECT_EQ(GetCachedSubConfMgr(), &w.conf.SubConfMgr());
    EXPECT_EQ(GetCachedSubConfOfInstType7(), &w.conf.SubConfHolder(7));
    EXPECT_EQ(GetSubConfOfInstType7(), nullptr);
}

TEST_F(ActiveConfInst, SubConferenceNotInProgressOrMissingIsNotActive) {
    w.conf.StartSubConf(5, &sub5, 1, 4);
    w.conf.StartSubConf(7, &sub7, 3, 5);
    // The state is still 3, but without a holder there is no instance to reach, so type 7 is
    // passed over.
    w.conf.SubConfMgr().SetSubConfHolder(7, nullptr);
    EXPECT_EQ(GetActiveConfInstKind(), 0);
    w.conf.EndSubConf(5);
    EXPECT_EQ(GetActiveConfInstParam(), (ConfInstParam{0, 1}));
}

TEST_F(ActiveConfInst, InstancesByKindCheckTheirTypeExceptType7) {
    EXPECT_EQ(GetConfInstByKind(0), &w.conf.DefaultInst());
    EXPECT_EQ(GetConfInstByKind(5), nullptr);
    EXPECT_EQ(GetConfInstByKind(7), nullptr);
    EXPECT_EQ(GetConfInstByKind(-1), nullptr);

    fake_host::FakeConfInst& second = w.conf.AddInstance(2);
    w.conf.SecondHolder().SetConfInst(&second);
    EXPECT_EQ(GetConfInstByKind(1), nullptr) << "the context does not allow the second instance";
    w.conf.SetSecondInstance(&second);
    EXPECT_EQ(GetConfInstByKind(1), &second);
    EXPECT_EQ(GetActiveConfInstKind(), 0) << "kind 1 is never the active one";
    second.SetInstType(1);
    EXPECT_EQ(GetConfInstByKind(1), nullptr);

    w.conf.SetType4Instance(&sub5, false);  // wrong type
    EXPECT_EQ(GetConfInstByKind(2), nullptr);
    EXPECT_EQ(GetConfInstOfInstType4(), nullptr);
    w.conf.SetType4Instance(&sub4, false);
    EXPECT_EQ(GetConfInstByKind(2), &sub4);

    // sub7 has type 7 where kind 3 requires type 5, so the lookup gives null although the state is
    // 3.
    w.conf.StartSubConf(5, &sub7, 3, 1);  // wrong type
    EXPECT_EQ(GetConfInstByKind(3), nullptr);
    w.conf.StartSubConf(5, &sub5, 3, 1);
    EXPECT_EQ(GetConfInstByKind(3), &sub5);

    w.conf.StartSubConf(7, &sub5, 0, 1);  // any type, any state
    EXPECT_EQ(GetConfInstByKind(4), &sub5);
    EXPECT_EQ(GetConfInstContext(4), &sub5.Context());
}

}  // namespace
