// Detection of other apps' voice activity: the list of apps from the product
// list, the user's choices, the notes service's list, and the per-app write.
#include <functional>
#include <string>
#include <vector>

#include <fake_host/host_services.h>
#include <json/json.h>
#include <test_support/strict_json.h>
#include <vekbiz/vekbiz_fake.h>

#include "hUIModule/HUIClientMgr.h"
#include "notifications_fixture.h"

namespace notifications_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using App = Model::OsRecordingAppItem;

// Seeds a product list as policy text, lays the user's choices, a notes-service list or a sign-in
// change on top, and compares the apps the model publishes with short texts. The model is a
// singleton, so a test that wants it built from other seeds releases it and calls Initialized()
// again. Writes go the other way: UpdateAutoDetectedVoiceBlackList turns one choice into a policy
// write, which the fake records. The last two entries of this list, one without a key and a bare
// number, yield no app.
constexpr const char kVoiceProducts[] =
    R"({"products": [
        {"key": "halvo", "name": "Halvo", "default_black": false, "default_black_unauthenticated": false},
        {"key": "chrome", "name": "Chrome", "default_black": true},
        {"key": "team", "name": "Team", "default_black_unauthenticated": true},
        {"name": "no key"}, 7
    ]})";

class NotificationsVoiceTest : public NotificationsTest {
public:
    NotificationsVoiceTest() { Audio().SetFlag(213, true); }
    // key:blocked/visible/enabled, one text per app.
    std::vector<std::string> Apps(Model& m) {
        std::vector<std::string> out;
        for (const hui::any& a : m.autoDetectedVoiceApps.Get()) {
            // An element that holds another type gives null here and is left out of the result.
            const App* app = a.get_if<App>();
            if (!app) continue;
            out.push_back(app->key + (app->blocked ? ":blocked" : ":on") + (app->visible ? "" : ":hidden") +
                          (app->enabled ? "" : ":disabled"));
        }
        return out;
    }
};

TEST_F(NotificationsVoiceTest, AppsFollowSignInChoicesAndTheNotesService) {
    struct Case {
        const char* name;
        std::function<void(NotificationsVoiceTest&)> arrange;
        std::vector<std::string> apps;
        unsigned int count;
    };
    // The count covers apps that are neither blocked nor hidden, even when disabled. Signed in,
    // default_black decides and a missing default means not blocked: halvo and team are on, so 2.
    // Signed out, default_black_unauthenticated decides, so chrome turns on but is hidden and not
    // counted, leaving 1. In the notes service's list "value": true allows an app, the opposite
    // sense of inBlacklist. While that service manages the choices, apps it does not name are
    // blocked and the stored choice for chrome is ignored.
    const Case cases[] = {
        {"signed in, defaults", [](auto&) {}, {"halvo:on", "chrome:blocked", "team:on"}, 2},
        {"signed out: only the own product shows",
         [](auto& t) { t.SignIn(false); },
         {"halvo:on", "chrome:on:hidden", "team:blocked:hidden"}, 1},
        {"signed out, own product blocked",
         [](auto& t) {
             t.SignIn(false);
             t.host.SeedString(150, R"({"halvo": {"inBlacklist": true}})");
         },
         {"halvo:blocked", "chrome:on:hidden", "team:blocked:hidden"}, 0},
        {"the user's choices win over the defaults",
         [](auto& t) { t.host.SeedString(150, R"({"chrome": {"inBlacklist": false}, "team": 3, "halvo": {}})"); },
         {"halvo:on", "chrome:on", "team:on"}, 3},
        {"the notes service's list",
         [](auto& t) { t.Notes().SetText(17, R"([{"key": "team", "value": false}, {"key": "", "value": true}, 4])"); },
         {"halvo:on", "chrome:blocked", "team:blocked"}, 1},
        {"managed by the notes service",
         [](auto& t) {
             t.Notes().SetValue(16, 1);
             t.Notes().SetText(17, R"([{"key": "chrome", "value": true}])");
             t.host.SeedString(150, R"({"chrome": {"inBlacklist": true}})");
         },
         {"halvo:blocked:disabled", "chrome:on:disabled", "team:blocked:disabled"}, 1},
        {"the system cannot report voice activity",
         [](auto& t) { t.Audio().SetFlag(213, false); },
         {"halvo:on", "chrome:blocked:disabled", "team:blocked:disabled"}, 1},
        {"product list from the feature toggle",
         [](auto& t) {
             t.host.SeedString(151, "");
             vekbiz_fake::feature_toggle::Seed("os_recording_whitelist", R"({"products": [{"key": "x", "name": "X"}]})");
         },
         {"x:on"}, 1},
        {"a product list that does not parse", [](auto& t) { t.host.SeedString(151, "{\"products\": [}"); }, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is seeded before arrange because some cases replace it, and the model is
        // fetched after arrange so that it starts from the finished seeds.
        host.SeedString(151, kVoiceProducts);
        c.arrange(*this);
        Model& m = Initialized();
        EXPECT_EQ(Apps(m), c.apps);
        EXPECT_EQ(m.autoDetectedVoiceAllowedCount.Get(), c.count);
        // Releasing the model lets the next case build a new one. The lines after it undo what a
        // case may have set: a choice left under 150, for example, would override the defaults the
        // next case expects. The list under 151 is seeded again at the top of the loop.
        Model::ReleaseInstance();
        vekbiz_fake::policy::Remove(150);
        vekbiz_fake::feature_toggle::Reset();
        Notes().SetValue(16, 0);
        Notes().SetText(17, "");
        Audio().SetFlag(213, true);
        SignIn(true);
    }
}

TEST_F(NotificationsVoiceTest, ChromeNameTellsWhatItIncludes) {
    host.SeedString(151, kVoiceProducts);
    Model& m = Initialized();
    const App* chrome = m.autoDetectedVoiceApps.Get()[1].get_if<App>();
    ASSERT_NE(chrome, nullptr);
    // replace() throws std::out_of_range when find() yields npos, so a resource text without the
    // placeholder fails the test at the next line.
    std::string including = test_support::Res("LN_including_1035096");
    including.replace(including.find("@1"), 2, "Google Meet");
    EXPECT_EQ(chrome->name, "Chrome " + including);
}

TEST_F(NotificationsVoiceTest, PerAppChoiceIsWrittenCompactKeepingTheOthers) {
    host.SeedString(150, R"({"team": {"inBlacklist": false}})");
    Model& m = Initialized();
    // The argument says whether the app is allowed, so false is stored as inBlacklist true. Chrome
    // comes before team in the written text because JsonCpp keeps member names sorted.
    m.UpdateAutoDetectedVoiceBlackList("chrome", false);
    auto writes = vekbiz_fake::policy::Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].id, 150);
    EXPECT_EQ(writes[0].value, R"({"chrome":{"inBlacklist":true},"team":{"inBlacklist":false}})");
    EXPECT_EQ(writes[0].observer, static_cast<hpref::IPolicyUpdateObserver*>(HUIClientMgr::getInstance()));

    // A stored text that does not parse is replaced.
    Clear();
    host.SeedString(150, "not json");
    m.UpdateAutoDetectedVoiceBlackList("halvo", true);
    EXPECT_EQ(vekbiz_fake::policy::Writes().at(0).value, R"({"halvo":{"inBlacklist":false}})");

    // Managed by the notes service: nothing is written, the switch writes nothing either.
    Clear();
    Notes().SetValue(16, 1);
    m.UpdateAutoDetectedVoiceBlackList("halvo", false);
    // Negating the current value makes this a real change whichever way the switch started.
    m.autoDetectedVoiceItem.value.Set(!m.autoDetectedVoiceItem.value.Get());
    EXPECT_THAT(Writes(), IsEmpty());
}

// Keys are written byte for byte: two that differ only in bytes that are no
// UTF-8 stay two, where escaping would turn both into the same U+FFFD key.
TEST_F(NotificationsVoiceTest, PerAppChoicesWithBytesThatAreNoUtf8StayApart) {
    host.SeedString(150, "{\"app\xff\": {\"inBlacklist\": true}}");
    Model& m = Initialized();
    m.UpdateAutoDetectedVoiceBlackList("app\xfe", false);
    auto writes = vekbiz_fake::policy::Writes();
    ASSERT_EQ(writes.size(), 1u);
    Json::Value written;
    ASSERT_TRUE(test_support::ReadPlainJson(writes[0].value, &written)) << writes[0].value;
    // On a non-const value operator[] adds a missing key as null, which asBool() reads as false,
    // so a lost key fails here and not at the size check.
    EXPECT_TRUE(written["app\xff"]["inBlacklist"].asBool());
    EXPECT_TRUE(written["app\xfe"]["inBlacklist"].asBool());
    EXPECT_EQ(written.size(), 2u);
}

TEST_F(NotificationsVoiceTest, OnOffOptionComesFromTheNotesServiceWhenSignedIn) {
    host.SeedBool(149, false);
    Notes().SetValue(15, 1);
    Model& m = Initialized();
    EXPECT_TRUE(m.autoDetectedVoiceItem.value.Get());
    EXPECT_TRUE(m.autoDetectedVoiceItem.enabled.Get());
    // m refers to the released instance, so the second half reads through a new reference. With
    // the third argument set, the seeded false wins over the notes service's 1 and the option is
    // disabled.
    Model::ReleaseInstance();
    host.SeedBool(149, false, true);
    Model& locked = Initialized();
    EXPECT_FALSE(locked.autoDetectedVoiceItem.value.Get());
    EXPECT_FALSE(locked.autoDetectedVoiceItem.enabled.Get());
    EXPECT_FALSE(locked.autoDetectedVoiceSystemWarning.Get());
}

}  // namespace
}  // namespace notifications_tests
