// Requests the phone views and dialogs make through the model, and the answers it keeps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vekbase/logging.h>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using halvo_sipcall_app::VekCallHandlingUploadFile;

// Calls the model's request functions and reads back what the fake call-handling API recorded:
// request name, id and arguments. A library add that is sent returns the id of its request and
// marks the greeting as pending; one that fails returns an empty id and puts the failure text into
// the shared view helper. Answers travel the other way: they are posted to the API's listeners and
// reach the model when the host runs its pending work. The last test hands blocked items straight
// to the model.
const char kFailureText[] = "The change could not be saved. Try again.";

// May be null when no error has been shown yet, so callers test the pointer before using it.
std::shared_ptr<hui::HUIWindow> ErrorWindow() { return CNewSettingPanelPhoneViewHelper::GetInstance()->errorWindow; }

// The part after the last dot decides, whatever its case: "old.mp3.wav" is sent as wav,
// "take.wav.mp3" as mp3.
TEST_F(PhoneModelTest, UploadTakesItsContentTypeFromTheFinalExtension) {
    const struct {
        const char* fileName;
        const char* contentType;
    } cases[] = {{"greeting.mp3", "audio/x-mp3"},
                 {"greeting.WAV", "audio/x-wav"},
                 {"Greeting.Mp3", "audio/x-mp3"},
                 {"old.mp3.wav", "audio/x-wav"},
                 {"take.wav.mp3", "audio/x-mp3"}};
    for (const auto& c : cases) {
        // The API keeps requests across rows; without this the count of one below would fail from
        // the second row on.
        Api().ClearRequests();
        const Text id = Model().RequestUploadFile("Welcome", c.fileName, std::string("/tmp/") + c.fileName, "en-US",
                                                  {6, 8}, false);
        const auto sent = Api().RequestsNamed("UploadFileLibrary");
        // Stops the test here, because the next lines index the first request.
        ASSERT_EQ(sent.size(), 1u) << c.fileName;
        EXPECT_EQ(id, sent[0].id);
        const auto file = sent[0].args.as<VekCallHandlingUploadFile>();
        ASSERT_TRUE(file);
        EXPECT_EQ(file->contentType, Text(c.contentType)) << c.fileName;
        EXPECT_EQ(file->name, Text("Welcome"));
        EXPECT_EQ(file->language, Text("en-US"));
        EXPECT_EQ(file->fileName, Text(c.fileName));
        // The last argument says whether the file is a recording and is stored negated: false
        // becomes true here.
        EXPECT_EQ(file->notRecording, true);
        EXPECT_THAT(file->categories, ElementsAre(6, 8));
        EXPECT_TRUE(Model().greetingAddPending.Get());
    }
    // Either no window was ever made or the one there is closed; both mean that no error is
    // showing.
    EXPECT_FALSE(ErrorWindow() && !ErrorWindow()->IsClosed());
    Model().RequestUploadFile("Recorded", "rec.wav", "/tmp/rec.wav", "en-US", {}, true);
    // The request of the last table row is still recorded, so the newest one is taken from the
    // back.
    EXPECT_EQ(Api().RequestsNamed("UploadFileLibrary").back().args.as<VekCallHandlingUploadFile>()->notRecording, false);
}

// Covers refusals before sending, where the API sees nothing, and one after sending, where the
// request is recorded but the host declines it. The user gets the same text and window in both
// cases.
TEST_F(PhoneModelTest, EveryRefusedUploadShowsTheFailureText) {
    const struct {
        const char* why;
        const char* fileName;
        const char* filePath;
        // A null entry becomes an empty function, which the loop tests before calling.
        std::function<void(fake_host::FakePTApp&)> setUp;
        // Requests the API should have recorded; 1 just for the row where the host itself refuses.
        std::size_t sent;
    } cases[] = {
        {"empty name", "", "/tmp/a.mp3", nullptr, 0},
        {"empty path", "a.mp3", "", nullptr, 0},
        {"unsupported type", "notes.txt", "/tmp/notes.txt", nullptr, 0},
        {"no extension", "mp3", "/tmp/mp3", nullptr, 0},
        {"no API", "a.mp3", "/tmp/a.mp3", [](auto& p) { p.SIPCall().SetCallHandlingSettingsAPI(nullptr); }, 0},
        {"host refuses", "a.mp3", "/tmp/a.mp3", [](auto& p) { p.SIPCall().CallHandling().SetUploadAccepted(false); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Api().ClearRequests();
        // Closes the window of the previous row, so that a visible one below belongs to this row.
        // The text is emptied for the same reason.
        hui::HUIWindow::CloseAll();
        Helper().errorText = std::string();
        Model().greetingAddPending = true;  // from an earlier add
        if (c.setUp) c.setUp(pt);
        const Text id = Model().RequestUploadFile("Welcome", c.fileName, c.filePath, "en-US", {6}, false);
        EXPECT_TRUE(id.IsEmpty());
        EXPECT_EQ(Api().CountNamed("UploadFileLibrary"), c.sent);
        EXPECT_EQ(Helper().errorText.Get(), kFailureText);
        ASSERT_TRUE(ErrorWindow());
        EXPECT_TRUE(ErrorWindow()->IsVisible());
        // Undoes the row's set-up. The "host refuses" row needs the API back after "no API", or
        // its request would not be recorded.
        Sip().SetCallHandlingSettingsAPI(&Api());
        Api().SetUploadAccepted(true);
    }
}

TEST_F(PhoneModelTest, TextToSpeechAddIsPendingOnlyWhenSent) {
    halvo_sipcall_app::VekCallHandlingTtsDto message;
    message.text = Text("Hello, you reached the desk");
    message.language = Text("en-US");
    const Text id = Model().RequestAddTtsLibrary("Desk", {7}, {message});
    const auto sent = Api().RequestsNamed("AddTtsLibrary");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(id, sent[0].id);
    const auto library = sent[0].args.as<halvo_sipcall_app::VekCallHandlingTtsLibrary>();
    ASSERT_TRUE(library);
    EXPECT_EQ(library->name, Text("Desk"));
    EXPECT_THAT(library->categories, ElementsAre(7));
    EXPECT_THAT(library->messages, ElementsAre(message));
    EXPECT_TRUE(Model().greetingAddPending.Get());

    // The successful add left this true; it has to be false again to show that a failed add does
    // not set it.
    Model().greetingAddPending = false;
    Helper().errorText = std::string();
    // The host now returns no API, so the request cannot be sent and the returned id is empty.
    Sip().SetCallHandlingSettingsAPI(nullptr);
    EXPECT_TRUE(Model().RequestAddTtsLibrary("Desk", {7}, {message}).IsEmpty());
    EXPECT_FALSE(Model().greetingAddPending.Get());  // the add-greeting dialog does not wait forever
    EXPECT_EQ(Helper().errorText.Get(), kFailureText);
}

TEST_F(PhoneModelTest, CountriesAreKeptFromSuccessfulAnswersOnly) {
    auto& model = Model();
    model.RequestRequestAllCountries();
    const auto sent = Api().RequestsNamed("RequestAllCountries");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args.as<std::string>(), std::string());

    halvo_sipcall_app::VekCallHandlingPhoneNumberCountry france;
    france.name = Text("France");
    france.countryCode = Text("33");
    france.isoCode = Text("FR");
    france.callOutSupported = 1;
    const Text id = sent[0].id;
    // Result code 0 means success. The answer is posted, so the list is checked after the pending
    // work has run.
    Api().PostToListeners([&](auto& l) { l.OnRequestAllCountriesDone(id, 0, "", {france}); });
    host.RunPending();
    EXPECT_THAT(model.phoneNumberCountries.Get(), ElementsAre(france));

    // A failed answer comes with an empty list; storing it would wipe the country kept from the
    // first answer.
    Api().PostToListeners([&](auto& l) { l.OnRequestAllCountriesDone(id, 5, "server busy", {}); });
    host.RunPending();
    EXPECT_THAT(model.phoneNumberCountries.Get(), ElementsAre(france));
}

TEST_F(PhoneModelTest, LanguageRequestsGoToTheHost) {
    Model().RequestTtsLanguage();
    Model().RequestAudioLanguage();
    EXPECT_THAT(RequestNames(), ElementsAre("RequestTtsLanguage", "RequestAudioLanguages"));
    Sip().SetCallHandlingSettingsAPI(nullptr);
    Model().RequestTtsLanguage();
    Model().RequestAudioLanguage();
    Model().RequestRequestAllCountries();
    // Still the two requests from before the API was taken away: the three later calls added
    // nothing and did not fail.
    EXPECT_EQ(Api().Requests().size(), 2u);
}

TEST_F(PhoneModelTest, BlockedItemsAreStoredInOrderAndLogged) {
    // The trace switch is global to the process, so its value is saved here and put back at the
    // end for other tests.
    const bool trace = logging::IsTraceLogEnabled();
    logging::SetTraceLogEnabled(true);
    logging::CapturedLogs logs;
    const CPhoneSettingDataModel::BlockedItem a{"1", "+15550100", "Number", "", "+1 555 0100", true};
    const CPhoneSettingDataModel::BlockedItem b{"2", "44_GB", "Country code", "", "+44 (GB)", false};
    Model().UpdateBlockedItems({a, b});
    ASSERT_EQ(Model().blockedItems.Get().size(), 2u);
    // The list holds type-erased elements; each is converted back to its type before the
    // comparison.
    EXPECT_EQ(Model().blockedItems.Get()[0].as<CPhoneSettingDataModel::BlockedItem>(), a);
    EXPECT_EQ(Model().blockedItems.Get()[1].as<CPhoneSettingDataModel::BlockedItem>(), b);
    EXPECT_TRUE(Model().hasBlockedItems.Get());
    EXPECT_TRUE(logs.Contains("CPhoneSettingDataModel::UpdateBlockedItems, blockedItems size=2"));

    // An empty update replaces the old items and has to turn the flag off with them.
    Model().UpdateBlockedItems({});
    EXPECT_THAT(Model().blockedItems.Get(), IsEmpty());
    EXPECT_FALSE(Model().hasBlockedItems.Get());
    logging::SetTraceLogEnabled(trace);
}

}  // namespace
}  // namespace phone_tests
