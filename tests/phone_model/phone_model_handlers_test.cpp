// What each of the model's update functions tells the host when a state changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Changes single states of an initialized model and compares what the fake host recorded: setting
// events for most states, option writes for the fax tab. The model is a shared instance that has
// to be initialized before its handlers run, so the constructor does that first and then empties
// the event record. The table test releases and rebuilds the model after each row, and the last
// test checks a state handle that outlives the instance.
class PhoneHandlersTest : public PhoneModelTest {
protected:
    PhoneHandlersTest() {
        Model().Initialize();
        host.SettingEvents().Clear();
    }
};

TEST_F(PhoneHandlersTest, EachStateSendsItsEvent) {
    const struct {
        const char* state;
        // Takes the model as a parameter because each row runs on a new instance; a captured
        // reference would dangle after the first release.
        std::function<void(CPhoneSettingDataModel&)> change;
        // An empty list is an expectation too: the row fails if an event is sent.
        std::vector<SentEvent> events;
    } cases[] = {
        {"launchAppItem", [](auto& m) { m.launchAppItem.value = false; }, {{88, "false", ""}}},
        {"launchAppCommand", [](auto& m) { m.launchAppCommand = std::string("open /apps/crm"); },
         {{89, "\"open /apps/crm\"", ""}}},
        {"locationItem", [](auto& m) { m.locationItem.value = false; }, {{81, "false", ""}}},
        {"defaultLanguageIndex",
         [](auto& m) {
             // The list goes in before the index, since the handler looks the name up when the
             // index changes. Index 2 counts from zero and gives "German"; text is sent with
             // quotes, numbers and booleans without.
             m.defaultLanguages = std::list<std::string>{"English", "French", "German"};
             m.defaultLanguageIndex = 2;
         },
         {{84, "\"German\"", ""}}},
        {"translationLanguageIndex",
         [](auto& m) {
             m.translationLanguages = std::list<std::string>{"Spanish", "Italian"};
             m.translationLanguageIndex = 1;
         },
         {{85, "\"Italian\"", ""}}},
        {"autoAnswerDelay", [](auto& m) { m.autoAnswerDelay = 5; }, {{86, "5", ""}}},
        {"callMeOnItem", [](auto& m) { m.callMeOnItem.value = false; }, {{95, "false", ""}}},
        {"voicemailTopicsSwitchItem", [](auto& m) { m.voicemailTopicsSwitchItem.value = false; }, {{105, "false", ""}}},
        {"hideOutgoingCallsItem", [](auto& m) { m.hideOutgoingCallsItem.value = false; }, {{92, "false", ""}}},
        {"autoStartLiveItem", [](auto& m) { m.autoStartLiveItem.value = false; }, {{96, "false", ""}}},
        {"videoGreetingItem", [](auto& m) { m.videoGreetingItem.value = false; }, {{112, "false", ""}}},
        {"smsDelegationOn", [](auto& m) { m.smsDelegationOn = true; }, {{114, "true", ""}}},
        {"smsAutoReplyBusinessHoursOn", [](auto& m) { m.smsAutoReplyBusinessHoursOn = true; }, {{118, "0", "true"}}},
        {"smsAutoReplyClosedHoursOn", [](auto& m) { m.smsAutoReplyClosedHoursOn = true; }, {{118, "1", "true"}}},
        // An index that names no entry sends nothing.
        {"defaultLanguageIndex past the list",
         [](auto& m) {
             // Three entries make 0 to 2 valid, so 3 is the first index past the end.
             m.defaultLanguages = std::list<std::string>{"English", "French", "German"};
             m.defaultLanguageIndex = 3;
         },
         {}},
        {"defaultLanguageIndex negative", [](auto& m) { m.defaultLanguageIndex = -1; }, {}},
        {"defaultLanguageIndex of an empty list", [](auto& m) { m.defaultLanguageIndex = 1; }, {}},
        {"translationLanguageIndex past the list",
         [](auto& m) {
             m.translationLanguages = std::list<std::string>{"Spanish"};
             m.translationLanguageIndex = 1;
         },
         {}},
        {"translationLanguageIndex negative", [](auto& m) { m.translationLanguageIndex = -2; }, {}},
        // The fax tab writes the host's option and sends no event.
        {"faxTabItem", [](auto& m) { m.faxTabItem.value = false; }, {}},
    };
    for (const auto& c : cases) {
        host.SettingEvents().Clear();
        c.change(Model());
        // Compares number, order and content, so an extra event fails the row as well.
        EXPECT_THAT(Events(), ElementsAreArray(c.events)) << c.state;
        // Without a new instance, the lists set by earlier rows would still be there for the row
        // that needs an empty one.
        CPhoneSettingDataModel::ReleaseInstance();
        // The new instance has no handlers until this call.
        Model().Initialize();
    }
}

// Relies on the initial values true and 0; assigning any other value would be a change and send an
// event.
TEST_F(PhoneHandlersTest, AnEqualValueSendsNothing) {
    Model().launchAppItem.value = true;
    Model().autoAnswerDelay = 0;
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(PhoneHandlersTest, EmergencyRowsVisibleWhileEitherOfTheFirstTwoRowsIs) {
    auto& m = Model();
    EXPECT_FALSE(m.emergencyAddressRowsVisible.Get());  // not computed before a row changes
    // The first change makes the model compute the flag: row 1 hidden, row 2 visible, so true.
    m.emergencyAddressRow1Item.SetVisible(false);
    EXPECT_TRUE(m.emergencyAddressRowsVisible.Get());  // row 2 still visible
    m.emergencyAddressRow2Item.SetVisible(false);
    EXPECT_FALSE(m.emergencyAddressRowsVisible.Get());
    m.emergencyAddressRow2Item.SetVisible(true);
    EXPECT_TRUE(m.emergencyAddressRowsVisible.Get());
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(PhoneHandlersTest, FaxTabWritesTheNegatedHostOption) {
    // The tab starts as true, so false has to come first; assigning true here would change nothing
    // and write nothing.
    Model().faxTabItem.value = false;
    Model().faxTabItem.value = true;
    using Write = std::pair<std::string, bool>;
    EXPECT_THAT(Sip().Fax().Writes(), ElementsAre(Write{"fax.movefaxinphone", true}, Write{"fax.movefaxinphone", false}));
}

TEST_F(PhoneHandlersTest, ReleasedModelRunsNoHandlerAndItsHandlersAreGone) {
    auto& m = Model();
    // The copy refers to the same state as the model's member, so it can still be assigned after
    // the release, while m can no longer be used.
    hui::State<bool> outsideHandle = m.launchAppItem.value;  // a view's binding may outlive the model
    CPhoneSettingDataModel::ReleaseInstance();
    // A real change from true to false, which would send event 88 if the handler were still
    // attached.
    outsideHandle = false;
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(outsideHandle.UpdateCount(), 0u);
}

}  // namespace
}  // namespace phone_tests
