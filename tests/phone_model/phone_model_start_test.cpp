// Start-up, registration, feature options and the model's life, as the host drives them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets options in the fake host, drives the model through start-up, page build and release, and
// checks its flags, listeners and requests. The model reads feature options when its functions
// run, so a test sets them first and then calls the function that reads them. Changes to the fax
// option, by contrast, are posted by the host and arrive with its pending work. The model is a
// single shared instance: it is created on first use, registers itself with the host and has to be
// gone from the listener lists after its release. The fax tab holds the negation of the host's
// option throughout.
constexpr int kCallHandlingBit = 23;

TEST_F(PhoneModelTest, StartUpEntryRegistersOnceAndLoadsTheHostOptionsQuietly) {
    // The first list names bits of the first option word, the second those of the next: 23 turns
    // on call handling, 37 the block list and 47 its rule option.
    Sip().SetFeatureOptions(Options({kCallHandlingBit}, {37, 47}));
    // The 1 is widened before the shift, because shifting a 32-bit int by 45 is undefined.
    Sip().FaxCapability().SetOptions({0, std::uint64_t{1} << 45});
    // Seeding sets the host's value without counting as a write, so the check for no writes below
    // stays meaningful.
    Sip().Fax().SeedOption("fax.movefaxinphone", true);

    InitPhoneSettingDataModel();
    host.RunPending();

    auto* model = &Model();
    EXPECT_THAT(ListenersBesidesPlayer(), ElementsAre(model));
    EXPECT_THAT(Sip().Fax().Listeners(), ElementsAre(model));
    EXPECT_TRUE(model->callHandlingEnabled.Get());
    EXPECT_TRUE(model->blocklistEnabled.Get());
    EXPECT_TRUE(model->blocklistRuleOption.Get());
    EXPECT_TRUE(model->faxTabItem.visible.Get());
    EXPECT_FALSE(model->faxTabItem.value.Get());  // the negation of the host's option
    // Reading the options asks for the overflow policy and writes nothing back.
    EXPECT_THAT(RequestNames(), ElementsAre("RequestCallOverflowPolicy"));
    // Loading the option changes the tab from true to false; if that ran the user's write path,
    // the host would get its own value back.
    EXPECT_THAT(Sip().Fax().Writes(), IsEmpty());
    EXPECT_THAT(Events(), IsEmpty());
}

// Mixes direct registration, start-up and page builds, since each of them may register the model.
// A second entry in a listener list would deliver the same answer twice.
TEST_F(PhoneModelTest, RegistersOnceHoweverOftenAndNowhereAfterRelease) {
    Sip().SetFeatureOptions(Options({kCallHandlingBit}));
    auto* model = &Model();
    model->RegisterCallHandingListenter();
    model->RegisterCallHandingListenter();
    model->RegisterFaxSettingListener();
    InitPhoneSettingDataModel();
    model->RequestAllCallHandlingSetting();
    model->RequestAllCallHandlingSetting();
    EXPECT_THAT(ListenersBesidesPlayer(), ElementsAre(model));
    EXPECT_EQ(PlayersListening(), 1u) << "each page build replaced the player";
    EXPECT_THAT(Sip().Fax().Listeners(), ElementsAre(model));

    CPhoneSettingDataModel::ReleaseInstance();
    // The host must hold no pointer to the model once it is destroyed, or its next callback would
    // reach freed memory.
    EXPECT_THAT(Api().Listeners(), IsEmpty());
    EXPECT_THAT(Sip().Fax().Listeners(), IsEmpty());
    CPhoneSettingDataModel::ReleaseInstance();  // without an instance: nothing
}

TEST_F(PhoneModelTest, ANewInstanceStartsFromTheInitialValues) {
    auto* first = &Model();
    EXPECT_EQ(first, &Model());
    first->Initialize();
    // These assignments move the states away from their initial values, so a new instance that
    // kept any of them would show below.
    first->showTextMessaging = true;
    first->businessHoursType = 0;
    first->emergencyAddressText = std::string("typed by the host");
    first->launchAppItem.value = false;
    // Copied before the release, after which the pointer is dangling. The serial tells the
    // instances apart where an address could not, since the new object may reuse the old memory.
    const auto firstSerial = first->InstanceSerial();

    CPhoneSettingDataModel::ReleaseInstance();
    // Initialize is not called on this instance, so the checks see the values it is constructed
    // with.
    auto& fresh = Model();
    EXPECT_NE(fresh.InstanceSerial(), firstSerial);
    EXPECT_FALSE(fresh.showTextMessaging.Get());
    EXPECT_EQ(fresh.businessHoursType.Get(), 1);
    EXPECT_TRUE(fresh.launchAppItem.value.Get());
    EXPECT_FALSE(fresh.emergencyAddressTitle.flag.Get());
    EXPECT_TRUE(fresh.emergencyAddressUpdate.flag.Get());
    EXPECT_TRUE(fresh.hasEmergencyAddress.Get());
    EXPECT_TRUE(fresh.IsInProcessMode());
    // A three-line sample address until the host assigns the user's.
    const std::string address = fresh.emergencyAddressText.Get();
    // Two line breaks make three lines.
    EXPECT_EQ(std::count(address.begin(), address.end(), '\n'), 2) << address;
    EXPECT_FLOAT_EQ(fresh.playProgress4.Get(), -1.0f);
    EXPECT_TRUE(fresh.phoneAudioFlag2.Get());
    EXPECT_TRUE(fresh.faxTabItem.value.Get());
    EXPECT_FALSE(fresh.holidayHoursEnabled.Get());
}

TEST_F(PhoneModelTest, InitializeReadsEveryTimeAndInstallsHandlersOnce) {
    auto& model = Model();
    // The host's false negates to true, which is also the tab's initial value; the second round
    // uses true to force a visible change.
    Sip().Fax().SeedOption("fax.movefaxinphone", false);
    model.Initialize();
    EXPECT_TRUE(model.faxTabItem.value.Get());
    EXPECT_EQ(model.launchAppItem.value.UpdateCount(), 1u);

    Sip().Fax().SeedOption("fax.movefaxinphone", true);
    model.Initialize();
    EXPECT_FALSE(model.faxTabItem.value.Get());  // read again
    // Still one handler after the second Initialize. A second one would send the event twice for a
    // single change.
    EXPECT_EQ(model.launchAppItem.value.UpdateCount(), 1u);
    EXPECT_EQ(model.faxTabItem.value.UpdateCount(), 1u);
    EXPECT_THAT(Sip().Fax().Writes(), IsEmpty());
}

TEST_F(PhoneModelTest, TimePointsAndDayRows) {
    auto& model = Model();
    // One entry per half hour of the day, so index = hour * 2, plus 1 for the half hour.
    ASSERT_EQ(model.timePoints.size(), 48u);
    const struct {
        int index;
        // Index 26 is hour 13, shown as 1:00 PM, and 47 is 23:30. The indices -1 and 48 lie just
        // outside the list and give an empty text.
        std::string text;
    } cases[] = {{0, "12:00 AM"}, {1, "12:30 AM"}, {2, "1:00 AM"}, {24, "12:00 PM"}, {26, "1:00 PM"},
                 {47, "11:30 PM"}, {-1, ""}, {48, ""}};
    for (const auto& c : cases) EXPECT_EQ(model.GetTimeCustomHoursList(c.index), c.text) << c.index;
    // 1:30 AM is 1 * 2 + 1 = 3.
    EXPECT_EQ(model.GetCustomHoursListIndex("1:30 AM"), 3);
    EXPECT_EQ(model.GetCustomHoursListIndex("11:30 PM"), 47);
    // A text that is not in the list gives 0, the same index as 12:00 AM, so the caller cannot
    // tell the two apart.
    EXPECT_EQ(model.GetCustomHoursListIndex("25:00 XM"), 0);
    EXPECT_EQ(model.GetCustomHoursListIndex(""), 0);

    EXPECT_THAT(model.weekdayNames, ElementsAre("Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"));
    const auto& rows = model.customHours.Get();
    ASSERT_EQ(rows.size(), 7u);
    // Rows are stored type-erased, and Of turns one back into a CustomHours.
    const auto sunday = CPhoneSettingDataModel::CustomHours::Of(rows[0]);
    EXPECT_EQ(sunday.day, "Sun");
    EXPECT_EQ(sunday.openStatus.Get(), 0);
    EXPECT_EQ(sunday.fromTime.Get(), "10:30 AM");
    EXPECT_EQ(sunday.toTime.Get(), "7:30 PM");
    EXPECT_EQ(CPhoneSettingDataModel::CustomHours::Of(rows[6]).day, "Sat");
    // An element of another type, here an int, gives a row with an empty day instead of failing.
    EXPECT_EQ(CPhoneSettingDataModel::CustomHours::Of(hui::any(3)).day, "");
}

// Each feature flag follows its bit of the host's feature options.
TEST_F(PhoneModelTest, FeatureFlagsFollowTheirBits) {
    using Flag = hui::State<bool> CPhoneSettingDataModel::*;
    const struct {
        const char* name;
        // A pointer to a member, so the table can name a flag without holding a model.
        Flag flag;
        halvo_sipcall_app::VekSIPFeatureOptions bitSet;
        // The flag's value while the bit is set. It is false for the inverted flags: setting bit
        // 22, for example, turns forwardingActionsEnabled off.
        bool whenSet;
    } cases[] = {
        {"callHandlingEnabled", &CPhoneSettingDataModel::callHandlingEnabled, Options({23}), true},
        {"sipOptionBit27", &CPhoneSettingDataModel::sipOptionBit27, Options({27}), true},
        {"voicemailActionsEnabled", &CPhoneSettingDataModel::voicemailActionsEnabled, Options({}, {}, {17}), false},
        {"reachOperatorOptionEnabled", &CPhoneSettingDataModel::reachOperatorOptionEnabled, Options({21}), true},
        {"sipOptionWord2Bit16", &CPhoneSettingDataModel::sipOptionWord2Bit16, Options({}, {}, {}, {16}), true},
        {"sipOptionNoBit28", &CPhoneSettingDataModel::sipOptionNoBit28, Options({28}), false},
        {"forwardingActionsEnabled", &CPhoneSettingDataModel::forwardingActionsEnabled, Options({22}), false},
        {"checkVoicemailOptionEnabled", &CPhoneSettingDataModel::checkVoicemailOptionEnabled, Options({34}), true},
        {"sipOptionBit24", &CPhoneSettingDataModel::sipOptionBit24, Options({24}), true},
        {"sipOptionBit25", &CPhoneSettingDataModel::sipOptionBit25, Options({25}), true},
        {"sipOptionBit26", &CPhoneSettingDataModel::sipOptionBit26, Options({26}), true},
        {"holidayHoursEnabled", &CPhoneSettingDataModel::holidayHoursEnabled, Options({}, {28}), true},
        {"blocklistEnabled", &CPhoneSettingDataModel::blocklistEnabled, Options({}, {37}), true},
        {"blocklistRuleOption", &CPhoneSettingDataModel::blocklistRuleOption, Options({}, {47}), true},
    };
    auto& model = Model();
    for (const auto& c : cases) {
        // Set first, then clear, so a flag that stays at one value fails one of the two passes.
        for (bool set : {true, false}) {
            Sip().SetFeatureOptions(set ? c.bitSet : Options({}));
            // The flags are spread over these two readers; running both saves the table from
            // naming the one responsible.
            model.InitVoicemailGreetingPlocyAndOp();
            model.InitBlocklistFeatureOptions();
            EXPECT_EQ((model.*c.flag).Get(), set ? c.whenSet : !c.whenSet) << c.name << (set ? " set" : " clear");
        }
    }
}

TEST_F(PhoneModelTest, PageBuildAsksForHoursAndRoutingOnlyWithCallHandling) {
    auto& model = Model();
    model.Initialize();
    // Removed by hand, so that a later entry in the listener list can come just from the page
    // build.
    Api().RemoveListener(&model);

    // Without the call-handling bit the page build must neither ask for anything nor register.
    Sip().SetFeatureOptions(Options({}));
    model.RequestAllCallHandlingSetting();
    EXPECT_THAT(RequestNames(), IsEmpty());
    EXPECT_THAT(ListenersBesidesPlayer(), IsEmpty());  // not registered again

    Sip().SetFeatureOptions(Options({kCallHandlingBit}));
    model.RequestAllCallHandlingSetting();
    // The order counts: the overflow policy is asked while the options are read, ahead of the
    // hours and the routing.
    EXPECT_THAT(RequestNames(), ElementsAre("RequestCallOverflowPolicy", "RequestBusinessHourEx", "RequestRoutingEx"));
    EXPECT_THAT(ListenersBesidesPlayer(), ElementsAre(&model));
    // The four routing types travel in one request, not in four.
    const auto types = Api().RequestsNamed("RequestRoutingEx").at(0).args.as<std::vector<halvo_sipcall_app::RoutingType>>();
    ASSERT_TRUE(types);
    EXPECT_THAT(*types, ElementsAre(1, 2, 3, 4));
}

// Bit 23 enables call handling and bit 22 disables forwarding, so the pair {23, 22} sends nothing,
// just like no bits at all.
TEST_F(PhoneModelTest, OverflowPolicyIsAskedOnlyWithCallHandlingAndForwarding) {
    const struct {
        halvo_sipcall_app::VekSIPFeatureOptions options;
        bool asked;
    } cases[] = {{Options({23}), true}, {Options({23, 22}), false}, {Options({}), false}};
    for (const auto& c : cases) {
        Api().ClearRequests();
        Sip().SetFeatureOptions(c.options);
        Model().InitVoicemailGreetingPlocyAndOp();
        EXPECT_EQ(Api().CountNamed("RequestCallOverflowPolicy"), c.asked ? 1u : 0u);
    }
}

// Every lookup step may yield nothing; the step that needs it is skipped.
TEST_F(PhoneModelTest, EachMissingHostPartSkipsItsStepSilently) {
    using Change = std::function<void(fake_host::FakePTApp&)>;
    const struct {
        const char* part;
        // Takes one part of the host away before the model exists; mend puts it back for the next
        // row.
        Change cut;
        Change mend;
        // The three results expected for the row. Cutting the application, the registry or the
        // interface stops everything, while losing the API stops just the requests and losing the
        // fax setting just the fax option.
        bool optionsRead;
        bool requestsSent;
        bool faxRead;
    } cases[] = {
        {"main application", [](auto& p) { p.Unregister(); }, [](auto& p) { p.Register(); }, false, false, false},
        {"module registry", [](auto& p) { p.SetModuleRegistry(nullptr); },
         [](auto& p) { p.SetModuleRegistry(&p.Modules()); }, false, false, false},
        {"SIP-call interface",
         [](auto& p) { p.Modules().Module(kPTAppModuleSIPCall).RemoveInterface(kPTAppInterfaceSIPCall); },
         [](auto& p) { p.ConnectStandardModules(); }, false, false, false},
        {"call-handling API", [](auto& p) { p.SIPCall().SetCallHandlingSettingsAPI(nullptr); },
         [](auto& p) { p.SIPCall().SetCallHandlingSettingsAPI(&p.SIPCall().CallHandling()); }, true, false, true},
        {"fax setting", [](auto& p) { p.SIPCall().SetFaxSetting(nullptr); },
         [](auto& p) { p.SIPCall().SetFaxSetting(&p.SIPCall().Fax()); }, true, true, false},
    };
    // Chosen so that reading the options is visible: bit 22 turns forwarding off and bit 37 turns
    // the block list on, both away from their initial values.
    Sip().SetFeatureOptions(Options({kCallHandlingBit, 22}, {37}));
    Sip().Fax().SeedOption("fax.movefaxinphone", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        Api().ClearRequests();
        c.cut(pt);
        InitPhoneSettingDataModel();
        auto& model = Model();
        model.Initialize();
        model.RequestAllCallHandlingSetting();
        host.RunPending();
        // True is the initial value, so it remains when the options could not be read.
        EXPECT_EQ(model.forwardingActionsEnabled.Get(), !c.optionsRead);
        EXPECT_EQ(model.blocklistEnabled.Get(), c.optionsRead);
        EXPECT_EQ(Api().CountNamed("RequestRoutingEx"), c.requestsSent ? 1u : 0u);
        // The seeded true is read as false; without a fax setting the initial true stays.
        EXPECT_EQ(model.faxTabItem.value.Get(), !c.faxRead);
        model.faxTabItem.value = !model.faxTabItem.value.Get();  // the user's switch, with or without a host
        // Released while the part is still absent, so unregistering has to cope with that too. It
        // also gives the next row a new model.
        CPhoneSettingDataModel::ReleaseInstance();
        c.mend(pt);
    }
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(PhoneModelTest, BlockListSwitchedOffLeavesItsPageAndClosesTheAddDialog) {
    auto& model = Model();
    Sip().SetFeatureOptions(Options({}, {37}));
    model.RequestAllCallHandlingSetting();
    model.showBlocklistManage = true;
    model.NotifyPopupDialog(hui::kDialogAddBlockRule, DialogData{1, 0});
    // Keeps the window reachable after the model has let go of it, so its closed state can still
    // be checked.
    auto dialog = model.DialogWindow(hui::kDialogAddBlockRule);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsVisible());

    // The step from on to off is what leaves the page and closes the dialog.
    Sip().SetFeatureOptions(Options({}));
    model.RequestAllCallHandlingSetting();
    EXPECT_FALSE(model.showBlocklistManage.Get());
    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_FALSE(model.DialogWindow(hui::kDialogAddBlockRule));

    // Off to off: the page and a dialog opened since stay.
    model.showBlocklistManage = true;
    model.NotifyPopupDialog(hui::kDialogAddBlockRule, DialogData{1, 0});
    // The options were already off, so this call changes nothing and must not close what was
    // opened since.
    model.ApplyBlocklistFeatureOptions(false, false);
    EXPECT_TRUE(model.showBlocklistManage.Get());
    ASSERT_TRUE(model.DialogWindow(hui::kDialogAddBlockRule));
    EXPECT_FALSE(model.DialogWindow(hui::kDialogAddBlockRule)->IsClosed());
}

TEST_F(PhoneModelTest, FaxTabFollowsTheHostBothWaysWithoutEcho) {
    auto& model = Model();
    model.Initialize();

    // The host's true arrives as false in the tab, once the pending work has run.
    Sip().Fax().PostOptionChange("fax.movefaxinphone", true);
    host.RunPending();
    EXPECT_FALSE(model.faxTabItem.value.Get());
    // Another option's change must be ignored: taking its false for the fax option would turn the
    // tab to true.
    Sip().Fax().PostOptionChange("fax.other", false);
    host.RunPending();
    EXPECT_FALSE(model.faxTabItem.value.Get());
    EXPECT_THAT(Sip().Fax().Writes(), IsEmpty());

    // The tab is false at this point, so both assignments are changes and each is written negated:
    // true as false, then false as true.
    model.faxTabItem.value = true;  // the user moves the fax tab into the phone tab
    model.faxTabItem.value = false;
    using Write = std::pair<std::string, bool>;
    EXPECT_THAT(Sip().Fax().Writes(), ElementsAre(Write{"fax.movefaxinphone", false}, Write{"fax.movefaxinphone", true}));
}

}  // namespace
}  // namespace phone_tests
