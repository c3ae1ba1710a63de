// The add-block-rule dialog, opened through the phone model and used as the
// user would, against the fake host's block and phone-number services.
#include <gmock/gmock.h>

#include <vekbase/logging.h>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_blocklist_add_dialog.h>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using halvo_sipcall_app::BlockRuleRequest;
using Country = halvo_sipcall_app::VekCallHandlingPhoneNumberCountry;

// An argument passed as nullopt leaves its field unset rather than set to an empty string, which
// is how a test gets a country with incomplete data.
Country MakeCountry(std::optional<std::string> name, std::optional<std::string> code, std::optional<std::string> iso) {
    Country c;
    if (name) c.name = Text(*name);
    if (code) c.countryCode = Text(*code);
    if (iso) c.isoCode = Text(*iso);
    return c;
}

const char kFailed[] = "The change could not be saved. Try again.";

// The entries differ on purpose: one code is stored without a plus, one with it, and the last
// country has no ISO code. Tests refer to them by position, so reordering the list changes the
// expected rules and labels.
const std::vector<Country> kCountries = {MakeCountry("United States", "1", "US"),
                                         MakeCountry("United Kingdom", "+44", "GB"),
                                         MakeCountry("Nowhere", "99", std::nullopt)};

class BlockRuleDialogTest : public PhoneModelTest {
protected:
    fake_host::FakeBlockService& Service() { return Sip().Block(); }

    // Opens the dialog as the blocked-numbers page does.
    void Open(bool countryCodes = true, std::vector<Country> countries = kCountries) {
        // The flag and the countries go into the model before the popup is raised, so the dialog
        // is built from them. The helper returns void because ASSERT_TRUE needs that.
        Model().blocklistRuleOption.Set(countryCodes);
        Model().phoneNumberCountries.Set(std::move(countries));
        Model().NotifyPopupDialog(hui::kDialogAddBlockRule, DialogData{1, 0});
        ASSERT_TRUE(Window());
    }
    // Looked up afresh on each call, so a null result is how the tests see that the dialog has
    // closed.
    std::shared_ptr<hui::HUIWindow> Window() { return Model().DialogWindow(hui::kDialogAddBlockRule); }
    // Dereferences the window without a check, so call it only while the dialog is open.
    hui::Node* Find(const std::string& id) { return Window()->Content()->FindById(id); }
    // Gives direct access to the live dialog object for state that the controls don't expose. The
    // cast result is dereferenced at once, so the window must be open.
    SettingBlocklistAddDialog& Dialog() {
        return *dynamic_cast<SettingBlocklistAddDialog*>(Window()->Content()->Root()->Custom());
    }
    bool SaveEnabled() { return Find("blockRule.save")->IsEnabled(); }
    std::vector<std::string> Options(const std::string& id) {
        return Find(id)->PropOr(hui::props::kOptions, std::vector<std::string>());
    }
    // With no error window this returns an empty string, so comparing with "" checks that no error
    // text is showing.
    std::string ErrorShown() { return Helper().errorWindow ? Helper().errorText.Get() : std::string(); }
    // Dropping the pointer as well as closing the window makes ErrorShown() start empty for the
    // next step, so an old message can't satisfy a later check.
    void ClearError() {
        if (Helper().errorWindow) Helper().errorWindow->Close();
        Helper().errorWindow = nullptr;
    }
};

TEST_F(BlockRuleDialogTest, EachMatchTypeSendsItsNormalisedRuleOrRefuses) {
    // One row of the table. The request is compared only when sent is true, and the log text only
    // when it is false.
    struct Case {
        int matchType;
        std::string typed;
        int country;      // for number, prefix and short code
        int countryCode;  // for country code (0 is "Select")
        bool sent;
        BlockRuleRequest request;
        std::string log;  // after "SaveBlocklistRule"
    };
    // The second request field repeats the match type. For a prefix, a leading plus is dropped
    // from both the country's code and the typed text: "+44" and "+20" give "4420", while "+"
    // leaves nothing and is refused. A short code keeps its spaces. In the country-code list
    // "Select" takes index 0, so index 2 is the second country, GB, and index 3 is the one without
    // an ISO code.
    const std::vector<Case> cases = {
        {0, "415 555 0100", 0, 0, true, {1, 0, "US", "+14155550100", 1}, ""},
        {0, "20 7946 0958", 1, 0, true, {1, 0, "GB", "+442079460958", 1}, ""},
        {0, "12", 0, 0, false, {}, ": failed to format E164 number"},
        {0, "   ", 0, 0, false, {}, ": failed to format E164 number"},  // spaces go to the service as typed
        {1, "+20", 1, 0, true, {1, 1, "GB", "4420", 1}, ""},
        {1, "415", 0, 0, true, {1, 1, "US", "1415", 1}, ""},
        {1, "+", 0, 0, false, {}, ": invalid prefix or country code"},
        {2, " 7726 ", 0, 0, true, {1, 2, "US", " 7726 ", 1}, ""},
        {2, "7726", 2, 0, false, {}, ": incomplete country information"},
        {3, "", 0, 2, true, {1, 3, "GB", "+44", 1}, ""},
        {3, "", 0, 3, false, {}, ": incomplete country information"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.matchType);
        SCOPED_TRACE(c.typed);
        Open();
        // The type is chosen before anything is typed, because changing it clears the text.
        Find("blockRule.matchType")->Select(c.matchType);
        if (c.matchType == 2) {
            // The hidden country drop-down still says which country.
            Dialog().countryIndex.Set(c.country);
            Find("blockRule.shortCode")->Type(c.typed);
        } else if (c.matchType == 3) {
            Find("blockRule.countryCode")->Select(c.countryCode);
        } else {
            Find("blockRule.country")->Select(c.country);
            Find("blockRule.number")->Type(c.typed);
        }
        // Holds for the refused rows too: the button only needs something entered, and the content
        // is judged when Save is pressed.
        ASSERT_TRUE(SaveEnabled());
        // The service keeps its saves across rows, so each row compares with the count before its
        // own click.
        const auto before = Service().Saves().size();
        logging::CapturedLogs logs;
        Find("blockRule.save")->Click();
        if (c.sent) {
            ASSERT_EQ(Service().Saves().size(), before + 1);
            EXPECT_EQ(Service().Saves().back().second, c.request);
            EXPECT_EQ(ErrorShown(), "");
        } else {
            EXPECT_EQ(Service().Saves().size(), before);
            EXPECT_TRUE(logs.Contains("SaveBlocklistRule" + c.log)) << c.log;
            EXPECT_EQ(ErrorShown(), kFailed);
            EXPECT_TRUE(SaveEnabled()) << "a refused save can be tried again";
        }
        // The dialog stays open either way: a refused save can be corrected, and a sent one is
        // still waiting for an answer that this test never posts.
        EXPECT_TRUE(Window() && !Window()->IsClosed());
        ClearError();
        Model().CloseDialog(hui::kDialogAddBlockRule);
    }
}

TEST_F(BlockRuleDialogTest, OptionsFollowTheCountriesAndSaveNeedsThem) {
    Open(true, {});
    EXPECT_THAT(Options("blockRule.country"), IsEmpty());
    EXPECT_THAT(Options("blockRule.countryCode"), ElementsAre("Select"));
    // Opening with an empty list makes the dialog ask for the countries itself, once.
    EXPECT_EQ(Api().CountNamed("RequestAllCountries"), 1u);
    Find("blockRule.number")->Type("4155550100");
    EXPECT_FALSE(SaveEnabled()) << "no countries yet";
    // With no countries the list holds only "Select", which is not a valid choice for a rule.
    Find("blockRule.matchType")->Select(3);
    EXPECT_FALSE(SaveEnabled());

    Model().phoneNumberCountries.Set(kCountries);
    // The label puts a plus before the code as stored, so "1" shows as "+1" and "+44" as "++44".
    EXPECT_THAT(Options("blockRule.countryCode"),
                ElementsAre("Select", "United States (+1)", "United Kingdom (++44)", "Nowhere (+99)"));
    Find("blockRule.countryCode")->Select(3);
    // A missing ISO code doesn't disable the button; that refusal comes only when saving.
    EXPECT_TRUE(SaveEnabled());
    Find("blockRule.matchType")->Select(0);
    Find("blockRule.country")->Select(2);
    // Typed again because the type changes above cleared the first entry.
    Find("blockRule.number")->Type("4155550100");
    EXPECT_TRUE(SaveEnabled());

    // A shorter list: selections beyond its end fall back to the first entry.
    Model().phoneNumberCountries.Set({kCountries[0]});
    EXPECT_THAT(Options("blockRule.country"), ElementsAre("United States (+1)"));
    // The country was at index 2 and only index 0 remains.
    EXPECT_EQ(Dialog().countryIndex.Get(), 0);
    // The code was at index 3 and only 0 and 1 remain, so it returns to "Select" and not to the
    // country still listed.
    EXPECT_EQ(Dialog().countryCodeIndex.Get(), 0);
}

TEST_F(BlockRuleDialogTest, RowsFollowTheMatchTypeAndAChangeClearsTheText) {
    Open();
    EXPECT_TRUE(Find("blockRule.number")->IsShown());
    EXPECT_EQ(Find("blockRule.number")->Get(hui::props::kPlaceholder), "Enter a phone number");
    Find("blockRule.number")->Type("44");
    Find("blockRule.matchType")->Select(1);
    // Without the clearing, "44" entered as a whole number would carry over as a prefix.
    EXPECT_EQ(Dialog().inputText.Get(), "");
    // Types 0 and 1 share one text box and differ in its placeholder; types 2 and 3 each have a
    // control of their own.
    EXPECT_EQ(Find("blockRule.number")->Get(hui::props::kPlaceholder), "Enter a phone number prefix");
    Find("blockRule.matchType")->Select(2);
    EXPECT_FALSE(Find("blockRule.number")->IsShown());
    EXPECT_TRUE(Find("blockRule.shortCode")->IsShown());
    Find("blockRule.matchType")->Select(3);
    EXPECT_FALSE(Find("blockRule.shortCode")->IsShown());
    EXPECT_TRUE(Find("blockRule.countryCode")->IsShown());
    EXPECT_EQ(Options("blockRule.matchType").size(), 4u);
}

TEST_F(BlockRuleDialogTest, TheCountryCodeItemGoesWithItsFlag) {
    Open(false);
    EXPECT_EQ(Options("blockRule.matchType").size(), 3u);
    // The open dialog follows the flag, with no need to reopen it.
    Model().blocklistRuleOption.Set(true);
    EXPECT_EQ(Options("blockRule.matchType").size(), 4u);
    Find("blockRule.matchType")->Select(3);
    Find("blockRule.countryCode")->Select(1);
    ASSERT_TRUE(SaveEnabled());

    Model().blocklistRuleOption.Set(false);
    // The selected item has gone from the list, so the choice falls back to the first type and its
    // number row.
    EXPECT_EQ(Dialog().matchType.Get(), 0);
    EXPECT_TRUE(Find("blockRule.number")->IsShown());
    EXPECT_EQ(Options("blockRule.matchType").size(), 3u);

    // The flag dropping between the choice and Save: nothing sent, nothing shown.
    Model().blocklistRuleOption.Set(true);
    Find("blockRule.matchType")->Select(3);
    Find("blockRule.countryCode")->Select(1);
    logging::CapturedLogs logs;
    // Both values are set without notifying, since a normal flag change would reset the type to 0,
    // as above. That leaves type 3 selected with the flag off when SaveBlocklistRule() is called
    // directly.
    Dialog().matchType.SetWithoutNotify(3);
    Model().blocklistRuleOption.SetWithoutNotify(false);
    Dialog().SaveBlocklistRule();
    EXPECT_TRUE(logs.Contains("SaveBlocklistRule: country type is disabled"));
    EXPECT_THAT(Service().Saves(), IsEmpty());
    EXPECT_EQ(ErrorShown(), "");
}

TEST_F(BlockRuleDialogTest, OnePressOneRuleAndOnlyItsOwnAnswerCounts) {
    Open();
    Find("blockRule.number")->Type("4155550100");
    // An answer before any save is ignored.
    Service().PostSaveResult(0, Text("block-save-1"));
    // Posted answers are delivered only when the host runs its pending work. This one carries the
    // id that the first save will get, yet nothing is pending, so the dialog stays open.
    host.RunPending();
    EXPECT_TRUE(Window());

    Find("blockRule.save")->Click();
    ASSERT_EQ(Service().Saves().size(), 1u);
    EXPECT_EQ(Dialog().PendingRequestId(), Text("block-save-1"));
    EXPECT_FALSE(SaveEnabled());
    // Type replaces the whole text, so the number now ends in 0101 while the running save still
    // holds 0100.
    Find("blockRule.number")->Type("4155550101");
    EXPECT_FALSE(SaveEnabled()) << "edits while the save runs do not enable it";
    Find("blockRule.save")->Click();
    EXPECT_EQ(Service().Saves().size(), 1u);

    Service().PostSaveResult(0, Text("block-save-9"));  // another request's answer
    host.RunPending();
    EXPECT_TRUE(Window());
    EXPECT_FALSE(SaveEnabled());

    // A non-zero result with the matching id ends the pending save as a failure: the error appears
    // and Save is enabled again.
    Service().PostSaveResult(5, Text("block-save-1"));
    host.RunPending();
    EXPECT_EQ(ErrorShown(), kFailed);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_EQ(Dialog().inputText.Get(), "4155550101") << "a failure keeps what the user entered";
    ClearError();

    Find("blockRule.save")->Click();
    ASSERT_EQ(Service().Saves().size(), 2u);
    Service().PostSaveResult(0, Service().LastSaveId());
    host.RunPending();
    EXPECT_FALSE(Window());
    EXPECT_THAT(OpenWindows(), IsEmpty());
    // A successful close also removes the dialog's sink from the service.
    EXPECT_THAT(Service().Sinks(), IsEmpty());
    // Only the second save was accepted, so the single item holds the edited number.
    ASSERT_EQ(Service().Items().size(), 1u);
    EXPECT_EQ(Service().Items()[0].pattern, Text("+14155550101"));
}

TEST_F(BlockRuleDialogTest, AFailedStartIsLoggedWithItsCodeAndElevenCountsAsStarted) {
    Open();
    Find("blockRule.number")->Type("4155550100");
    // This code makes the save fail at the call itself, so no id is left pending and the button is
    // usable at once.
    Service().SetSaveErrorCode(7);
    logging::CapturedLogs logs;
    Find("blockRule.save")->Click();
    EXPECT_TRUE(logs.Contains("SaveBlocklistRule: save request failed to start, output.err_code = 7"));
    EXPECT_EQ(ErrorShown(), kFailed);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_EQ(Dialog().PendingRequestId(), Text());
    ClearError();

    // Code 11 is treated like a normal start: the dialog keeps the id and waits for the answer.
    // The number is still there from the failed try.
    Service().SetSaveErrorCode(11);
    Find("blockRule.save")->Click();
    EXPECT_EQ(Dialog().PendingRequestId(), Service().LastSaveId());
    EXPECT_EQ(ErrorShown(), "");
    EXPECT_FALSE(SaveEnabled());
    Service().PostSaveResult(0, Service().LastSaveId());
    host.RunPending();
    EXPECT_FALSE(Window());
}

TEST_F(BlockRuleDialogTest, MissingServicesFailTheSaveAndCopiesKeepTheirOwnSinks) {
    Open();
    EXPECT_EQ(Service().Sinks().size(), 1u) << "only the live dialog registers";
    {
        // The copy isn't registered, and its destruction at the end of this block must not remove
        // the live dialog's sink.
        SettingBlocklistAddDialog copy(Dialog());
        EXPECT_FALSE(copy.IsRegistered());
    }
    EXPECT_EQ(Service().Sinks().size(), 1u);

    Find("blockRule.number")->Type("4155550100");
    // Numbers are formatted through this service, so its absence gives the same refusal as a
    // number that can't be formatted.
    Sip().SetPhoneNumberService(nullptr);
    logging::CapturedLogs logs;
    Find("blockRule.save")->Click();
    EXPECT_TRUE(logs.Contains("SaveBlocklistRule: failed to format E164 number"));
    ClearError();

    // A short code needs no number formatting, so this save gets past the missing phone-number
    // service and reaches the block-service check.
    Find("blockRule.matchType")->Select(2);
    Find("blockRule.shortCode")->Type("7726");
    Sip().SetCallHandlingSettingsAPI(nullptr);
    Sip().SetBlockServiceProvider(nullptr);
    Find("blockRule.save")->Click();
    EXPECT_TRUE(logs.Contains("SaveBlocklistRule: block service is unavailable"));
    EXPECT_EQ(ErrorShown(), kFailed);
    EXPECT_THAT(Service().Saves(), IsEmpty());
    Model().CloseDialog(hui::kDialogAddBlockRule);
    EXPECT_EQ(Service().Sinks().size(), 1u) << "a service no longer current is left alone";
}

TEST_F(BlockRuleDialogTest, CancelClosesWithoutSaving) {
    Open();
    Find("blockRule.number")->Type("4155550100");
    Find("blockRule.cancel")->Click();
    EXPECT_FALSE(Window());
    EXPECT_THAT(Service().Saves(), IsEmpty());
    // Here the service is still the current one, so closing does unregister the sink.
    EXPECT_THAT(Service().Sinks(), IsEmpty());
}

}  // namespace
}  // namespace phone_tests
