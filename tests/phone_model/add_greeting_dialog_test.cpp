// The add-greeting dialog as a user meets it: opened through the phone model,
// named, written as text to speech, uploaded or recorded, added, and closed
// by the host's answer.
#include <filesystem>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

#include <hUI/mount.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_add_voicemail_dialog.h>
#include <vekbase/folders.h>
#include <vekbase/logging.h>
#include <vekbase/vek_fs.h>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Dialog = SettingAddVoicemailDialog;
using Status = halvo_sipcall_app::SIPAudioFilePlayerStatus;
using halvo_sipcall_app::VekCallHandlingTtsDto;
using halvo_sipcall_app::VekCallHandlingTtsLibrary;
using halvo_sipcall_app::VekCallHandlingUploadFile;

// Takes the voices as pairs of shown name and id. The dialog lists the names and sends the ids.
halvo_sipcall_app::VekCallHandlingTtsLanguage TtsLanguage(const std::string& name, const std::string& code,
                                                         std::vector<std::pair<std::string, std::string>> voices) {
    halvo_sipcall_app::VekCallHandlingTtsLanguage l;
    l.name = Text(name);
    l.code = Text(code);
    for (const auto& [voiceName, id] : voices) l.voices.push_back({Text(voiceName), Text(id)});
    return l;
}

class AddGreetingTest : public PhoneModelTest {
protected:
    // Runs before each test. English has two voices and German one, so voice index 1 is valid for
    // the first language and out of range for the second, which the language test depends on.
    AddGreetingTest() {
        Model().InitPhoneAudioPlayer();
        Model().ttsLanguages.Set({TtsLanguage("English", "en-GB", {{"Amy", "v-amy"}, {"Brian", "v-brian"}}),
                                  TtsLanguage("German", "de-DE", {{"Hans", "v-hans"}})});
    }

    // The source is set before the popup is requested, since the dialog takes its title from it.
    // The default routing type 2 is the one whose block SelectAction fills. Running the pending
    // work lets the window appear.
    void Open(AddVoicemailSource source = kAddVoicemailRoutingGreeting, std::uint32_t routing = 2) {
        SetAddVoicemailSource(source);
        Model().NotifyPopupDialog(hui::kDialogAddGreeting, {true, routing});
        host.RunPending();
    }
    // Asks the model each time, so the answer is null once the dialog has closed and no test works
    // on an old window.
    static std::shared_ptr<hui::HUIWindow> Window() { return Model().DialogWindow(hui::kDialogAddGreeting); }
    static hui::Node* Find(const std::string& id) {
        auto w = Window();
        return w && w->Content() ? w->Content()->FindById(id) : nullptr;
    }
    static std::vector<hui::Node*> FindAll(const std::string& id) {
        auto w = Window();
        if (!w || !w->Content()) return {};
        // Counts shown nodes only. The single view and the message list use the same ids, and the
        // one that is hidden must not be counted.
        return w->Content()->FindAll([&](const hui::Node& n) { return n.Id() == id && n.IsShown(); });
    }
    static hui::Node* FindText(const std::string& text) {
        auto w = Window();
        return w && w->Content() ? w->Content()->FindByText(text) : nullptr;
    }
    static Dialog& Live() {
        // Dereferences without a check, so it may be called only while the dialog is open. The
        // reference ends with the window and must not be kept across a close.
        return *dynamic_cast<Dialog*>(Window()->Content()->Root()->Custom());
    }
    static bool Shown(const std::string& id) {
        hui::Node* n = Find(id);
        return n && n->IsShown();
    }
    // Needs an open dialog too; there is no check for a missing button.
    static bool AddEnabled() { return FindText("Add")->IsEnabled(); }
    static void Click(const std::string& id) { ASSERT_TRUE(Find(id) && Find(id)->Click()) << id; }
    // Chooses a source by its radio button.
    static void Choose(const std::string& option) { ASSERT_TRUE(FindText(option)->Click()) << option; }
    static void Name(const std::string& text) { Find("addVoicemailDialog.name")->Type(text); }
    // Selects the routing action of routing type 2 without saving it.
    static void SelectAction(halvo_sipcall_app::RoutingAction action, int checkVoicemail = 0, int reachOperator = 0) {
        // SetWithoutNotify changes the values without telling observers. A plain Set would set off
        // a save and mix its request with the ones the tests count.
        auto& block = Model().routingBusinessUnanswered;
        // The given action stands second and index 1 selects it, so the result depends on the
        // index being followed and not on the first entry.
        block.routingActions.SetWithoutNotify({halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect, action});
        block.actionIndex.SetWithoutNotify(1);
        block.allowToCheckVoicemail.SetWithoutNotify(hui::Checkbox::Status(checkVoicemail));
        block.allowToReachAnOperator.SetWithoutNotify(hui::Checkbox::Status(reachOperator));
        // The same two flags also go into the options of the forward-to-extension action. A case
        // can thus change the action alone and keep the flags.
        block.forwardExtCheckVoicemailOverPhone.SetWithoutNotify(hui::Checkbox::Status(checkVoicemail));
        block.forwardExtConnectToOperator.SetWithoutNotify(hui::Checkbox::Status(reachOperator));
    }
    std::vector<VekCallHandlingTtsLibrary> TtsAdds() {
        std::vector<VekCallHandlingTtsLibrary> out;
        // A request whose arguments are missing becomes an empty entry and is not dropped, so the
        // counts still match the requests made.
        for (const auto& r : Api().RequestsNamed("AddTtsLibrary")) out.push_back(r.args.value_or(VekCallHandlingTtsLibrary{}));
        return out;
    }
    std::vector<VekCallHandlingUploadFile> Uploads() {
        std::vector<VekCallHandlingUploadFile> out;
        for (const auto& r : Api().RequestsNamed("UploadFileLibrary")) out.push_back(r.args.value_or(VekCallHandlingUploadFile{}));
        return out;
    }
    std::vector<std::vector<VekCallHandlingTtsDto>> TtsPlays() {
        std::vector<std::vector<VekCallHandlingTtsDto>> out;
        for (const auto& r : Api().RequestsNamed("RequestPlayUrl"))
            out.push_back(r.args.value_or(halvo_sipcall_app::VekCallHandlingPlayRequest{}).messages);
        return out;
    }
    void Answer(const Text& requestId, unsigned result, const std::string& error, const std::string& fileId) {
        // The lambda copies the values because it is posted and runs later. The call below runs
        // it, so the answer has been handled when this helper returns.
        Api().PostToListeners([=](auto& l) { l.OnAddTtsLibraryDone(requestId, result, Text(error), Text(fileId)); });
        host.RunPending();
    }
    fake_host::FakeAudioRecorder& Recorder() { return pt.AudioRecorder(); }
    static std::string TempFolder() { return vek_fs_tmppath().str(); }
    static std::string RecordingFile(std::uint32_t id) {
        // Repeats the name pattern the dialog uses, with the recorder's id in it: id 1 gives
        // setting_phone_record_1.wav in the temporary folder.
        return TempFolder() + "/setting_phone_record_" + std::to_string(id) + ".wav";
    }
    // A file a test can pick, in a folder of its own under the host's root.
    static std::string PickableFile(const std::string& name) {
        const fs::path dir = fs::path(Vek::SpecialFolders::GetRoot()) / "picked";
        fs::create_directories(dir);
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(dir / name) << "ID3";
        return (dir / name).string();
    }
};

// Titles and greeting categories, by source and by the routing type's action.
TEST_F(AddGreetingTest, TitleAndCategoriesFollowTheSourceAndTheSelectedAction) {
    struct Case {
        AddVoicemailSource source;
        halvo_sipcall_app::RoutingAction action;
        int checkVoicemail, reachOperator;
        bool extensionGreetingOption;
        std::string title;
        std::vector<int> categories;  // empty: nothing is sent
    };
    const std::string voicemail = "Add voicemail greeting";
    // The voice menu gives 7 and the disconnect greeting 5, whatever the action. A routing
    // greeting goes by the flags: both give 10, voicemail alone 8, the operator alone 9 and
    // neither 6. For a forward to an extension the flags count only while the option is on; with
    // it off, both flags set still give 6. An action outside these has no category.
    const std::vector<Case> cases = {
        {kAddVoicemailIvrMenu, halvo_sipcall_app::kRoutingActionForwardToVoicemail, 1, 1, true, "Add phone menu greeting", {7}},
        {kAddVoicemailIvrMenu, halvo_sipcall_app::RoutingAction(13), 0, 0, true, "Add phone menu greeting", {7}},
        {kAddVoicemailDisconnectGreeting, halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect, 0, 0, true,
         "Add disconnect greeting", {5}},
        {kAddVoicemailRoutingGreeting, halvo_sipcall_app::kRoutingActionForwardToVoicemail, 1, 1, true, voicemail, {10}},
        {kAddVoicemailRoutingGreeting, halvo_sipcall_app::kRoutingActionForwardToVoicemail, 1, 0, true, voicemail, {8}},
        {kAddVoicemailRoutingGreeting, halvo_sipcall_app::kRoutingActionForwardToVoicemail, 0, 1, true, voicemail, {9}},
        {kAddVoicemailRoutingGreeting, halvo_sipcall_app::kRoutingActionForwardToVoicemail, 0, 0, true, voicemail, {6}},
        {kAddVoicemailRoutingGreeting, halvo_sipcall_app::kRoutingActionForwardToExtension, 1, 0, true, voicemail, {8}},
        {kAddVoicemailRoutingGreeting, halvo_sipcall_app::kRoutingActionForwardToExtension, 1, 1, false, voicemail, {6}},
        {kAddVoicemailNone, halvo_sipcall_app::RoutingAction(11), 1, 1, true, voicemail, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source) * 100 + static_cast<int>(c.action));
        Open(c.source);
        EXPECT_EQ(Window()->GetTitle(), c.title);
        EXPECT_TRUE(FindText(c.title));
        SelectAction(c.action, c.checkVoicemail, c.reachOperator);
        Model().sipOptionBit26.Set(c.extensionGreetingOption);
        // Opening the dialog and setting the options may have made requests. Clearing here leaves
        // those of the click on Add.
        Api().ClearRequests();
        Name("Lobby");
        Find("addVoicemailDialog.message")->Type("Welcome");
        // A name and a message are both needed, so this also fails if one of the two fields was
        // not filled.
        ASSERT_TRUE(AddEnabled());
        FindText("Add")->Click();
        const auto adds = TtsAdds();
        if (c.categories.empty()) {
            EXPECT_THAT(adds, IsEmpty()) << "a text-to-speech greeting without categories is not sent";
        } else {
            ASSERT_EQ(adds.size(), 1u);
            EXPECT_EQ(adds[0].categories, c.categories);
        }
        // Closes the dialog so that the next case opens a new one with its own source and empty
        // fields.
        Model().CloseDialog(hui::kDialogAddGreeting);
    }
    // An upload for an action without categories goes out with an empty list.
    Open();
    SelectAction(halvo_sipcall_app::RoutingAction(11));
    Name("Lobby");
    Choose("Upload file");
    // Hands the file over directly, which skips the picker and its filters.
    Live().OnFileSelected(PickableFile("hello.mp3"));
    FindText("Add")->Click();
    ASSERT_EQ(Uploads().size(), 1u);
    // The flag tells an uploaded file from a recorded one; the recording test expects false here.
    EXPECT_EQ(Uploads()[0].notRecording, true);
    EXPECT_THAT(Uploads()[0].categories, IsEmpty());
}

TEST_F(AddGreetingTest, SourceOptionsAreNamedByTheirPositionAmongTheVisibleOnes) {
    Open();
    auto names = [] {
        std::vector<std::string> out;
        for (const char* option : {"Text to speech", "Upload file", "Record by computer"}) {
            hui::Node* n = FindText(option);
            // A hidden option is reported as "-", so the list keeps three places and shows which
            // option went away.
            out.push_back(n && n->IsShown() ? n->Get(hui::props::kAccessibilityName) : "-");
        }
        return out;
    };
    EXPECT_THAT(names(), ElementsAre("1 of 3", "2 of 3", "3 of 3"));
    // Hiding the middle option renumbers the last from "3 of 3" to "2 of 2". Position and total
    // both come from the visible options and not from fixed places.
    Model().uploadGreetingEnabled.Set(false);
    EXPECT_THAT(names(), ElementsAre("1 of 2", "-", "2 of 2"));
}

TEST_F(AddGreetingTest, TheNameTakesTwoHundredCharactersAndAddNeedsIt) {
    Open();
    // Filled first, so that the name is the one thing still missing when Add is checked.
    Find("addVoicemailDialog.message")->Type("Welcome");
    EXPECT_FALSE(AddEnabled());
    // 199 letters and one accented letter make 200 characters but 201 bytes. The accented letter
    // stays and "bc" is cut, so the limit counts characters; a cut at 200 bytes would split that
    // letter.
    Name(std::string(199, 'a') + "\xC3\xA9" + "bc");
    EXPECT_EQ(Live().name.Get(), std::string(199, 'a') + "\xC3\xA9");
    EXPECT_TRUE(AddEnabled());
    Name("");
    EXPECT_FALSE(AddEnabled());
}

TEST_F(AddGreetingTest, LanguagesFallBackToEnUsWhenTheyAreMissingOrOutOfRange) {
    Open();
    SelectAction(halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect);
    Name("Lobby");
    // The dialog stays open through this test although Add is clicked several times, because no
    // answer from the host is delivered. That is why the reference remains good.
    auto& d = Live();
    // No audio languages: uploads and recordings go as en-US.
    Live().OnFileSelected(PickableFile("a.wav"));
    Choose("Upload file");
    FindText("Add")->Click();
    // The third language has a name but no code. It must still be listed, since leaving it out
    // would shift the index of the languages after it.
    Model().audioLanguages.Set({{Text("fr-FR"), Text("French")}, {Text("it-IT"), Text("Italian")}, {std::nullopt, Text("Nameless")}});
    EXPECT_EQ(d.audioLanguageOptions.Get(), (std::list<std::string>{"French", "Italian", "Nameless"}));
    Find("addVoicemailDialog.audioLanguage")->Select(1);
    FindText("Add")->Click();
    Find("addVoicemailDialog.audioLanguage")->Select(2);  // listed without a code
    FindText("Add")->Click();
    std::vector<std::string> languages;
    for (const auto& u : Uploads()) languages.push_back(u.language->str());
    // One entry for each click: no languages at all, then index 1, then the entry without a code.
    // The first and the last fall back to en-US.
    EXPECT_THAT(languages, ElementsAre("en-US", "it-IT", "en-US"));

    // Text to speech: the chosen language and voice, en-US and no voice outside the lists.
    Choose("Text to speech");
    Find("addVoicemailDialog.message")->Type("Hi");
    // Index 1 is Brian among the English voices.
    Find("addVoicemailDialog.voice")->Select(1);
    EXPECT_EQ(d.singleMessage.voiceOptions.Get(), (std::list<std::string>{"Amy", "Brian"}));
    EXPECT_EQ(d.BuildTtsDtos(), (std::vector<VekCallHandlingTtsDto>{{Text("Hi"), Text("en-GB"), Text("v-brian")}}));
    // German has one voice at index 0, while the voice index is still 1 from before. The id is
    // sent empty, neither clamped to Hans nor kept as v-brian.
    Find("addVoicemailDialog.language")->Select(1);
    EXPECT_EQ(d.singleMessage.voiceOptions.Get(), (std::list<std::string>{"Hans"}));
    EXPECT_EQ(d.BuildTtsDtos(), (std::vector<VekCallHandlingTtsDto>{{Text("Hi"), Text("de-DE"), Text("")}}))
        << "the voice index stays and names no voice of the new language";
    // With the list gone the language index returns to 0, which names nothing in an empty list, so
    // the code falls back to en-US and the voice to empty.
    Model().ttsLanguages.Set({});
    EXPECT_EQ(d.singleMessage.languageIndex.Get(), 0);
    EXPECT_EQ(d.BuildTtsDtos(), (std::vector<VekCallHandlingTtsDto>{{Text("Hi"), Text("en-US"), Text("")}}));
}

// Text to speech ---------------------------------------------------------------

TEST_F(AddGreetingTest, OneMessageGrowsToFiveAndDeletingReturnsToTheSingleView) {
    Open();
    auto& d = Live();
    Name("Lobby");
    Find("addVoicemailDialog.message")->Type("First");
    // A voice other than the first is chosen so that the sent messages show which of them took it
    // over.
    Find("addVoicemailDialog.voice")->Select(1);
    // The first click turns the single view into a list of two; three more make five, where the
    // button is disabled.
    for (int i = 0; i < 4; ++i) Click("addVoicemailDialog.addMessage");
    EXPECT_TRUE(d.severalMessages.Get());
    ASSERT_EQ(FindAll("addVoicemailDialog.message").size(), 5u);
    EXPECT_FALSE(Find("addVoicemailDialog.addMessage")->IsEnabled()) << "five is the most";
    EXPECT_FALSE(AddEnabled()) << "four messages are empty";
    EXPECT_FALSE(Find("addVoicemailDialog.preview")->IsEnabled());
    // Kept for the checks up to the typing loop. Later steps look the fields up again, as the list
    // may have been rebuilt by then.
    auto fields = FindAll("addVoicemailDialog.message");
    EXPECT_EQ(fields[0]->Text(), "First");
    EXPECT_EQ(fields[1]->Get(hui::props::kAccessibilityName), "Message 2 of 5, Message to play");
    for (std::size_t i = 1; i < fields.size(); ++i) FindAll("addVoicemailDialog.message")[i]->Type("Line " + std::to_string(i));
    EXPECT_TRUE(AddEnabled());
    EXPECT_TRUE(Find("addVoicemailDialog.preview")->IsEnabled());

    // Each message goes as BuildTtsDtos builds it, in list order.
    SelectAction(halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect);
    FindText("Add")->Click();
    ASSERT_EQ(TtsAdds().size(), 1u);
    const auto sent = TtsAdds()[0].messages;
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], (VekCallHandlingTtsDto{Text("First"), Text("en-GB"), Text("v-brian")}));
    // An added message starts with the first voice. The choice of Brian belongs to the first
    // message and is not copied to the new ones.
    EXPECT_EQ(sent[4], (VekCallHandlingTtsDto{Text("Line 4"), Text("en-GB"), Text("v-amy")}));
    EXPECT_EQ(sent, d.BuildTtsDtos());

    // Deleting down to one: the last one left comes back as the single message.
    for (int i = 0; i < 4; ++i) {
        hui::Node* menu = FindAll("addVoicemailDialog.messageMenu")[0];
        ASSERT_TRUE(menu->Click());
        ASSERT_TRUE(menu->Popover()->FindByText("Delete")->Click());
    }
    EXPECT_FALSE(d.severalMessages.Get());
    ASSERT_EQ(FindAll("addVoicemailDialog.message").size(), 1u);
    EXPECT_EQ(Find("addVoicemailDialog.message")->Text(), "Line 4");
    EXPECT_TRUE(Find("addVoicemailDialog.addMessage")->IsEnabled());

    // What is typed in the single view then is the first message of a new list.
    Find("addVoicemailDialog.message")->Type("Edited");
    Click("addVoicemailDialog.addMessage");
    EXPECT_EQ(FindAll("addVoicemailDialog.message").size(), 2u);
    EXPECT_EQ(FindAll("addVoicemailDialog.message")[0]->Text(), "Edited");
}

TEST_F(AddGreetingTest, TheAddMessageButtonFollowsTheSeveralMessagesFlag) {
    Open();
    EXPECT_TRUE(Shown("addVoicemailDialog.addMessage"));
    // The flag changes while the dialog is open, and the button follows without a reopening.
    Model().multipleTtsMessagesEnabled.Set(false);
    EXPECT_FALSE(Shown("addVoicemailDialog.addMessage"));
}

TEST_F(AddGreetingTest, MovingAMessageKeepsItsFocusAndTheEndsStay) {
    Open();
    auto& d = Live();
    Find("addVoicemailDialog.message")->Type("A");
    Click("addVoicemailDialog.addMessage");
    Click("addVoicemailDialog.addMessage");
    FindAll("addVoicemailDialog.message")[1]->Type("B");
    FindAll("addVoicemailDialog.message")[2]->Type("C");
    // Joins the texts of the fields in the order shown, so one short string such as "ACB" stands
    // for the order of the list.
    auto texts = [] {
        std::string out;
        for (hui::Node* f : FindAll("addVoicemailDialog.message")) out += f->Text();
        return out;
    };
    // Opens the row's menu and clicks an entry in its popover. The ASSERT macros leave the lambda
    // alone, not the test.
    auto move = [](std::size_t row, const std::string& item) {
        hui::Node* menu = FindAll("addVoicemailDialog.messageMenu")[row];
        ASSERT_TRUE(menu->Click());
        ASSERT_TRUE(menu->Popover()->FindByText(item)->Click());
    };
    // Up from the first row and down from the last. The moves are accepted as clicks but must
    // neither wrap around nor reach outside the list.
    move(0, "Move up");
    move(2, "Move down");
    EXPECT_EQ(texts(), "ABC") << "the ends do not move";
    // C goes from row 2 to row 1, which turns ABC into ACB.
    move(2, "Move up");
    EXPECT_EQ(texts(), "ACB");
    auto list = d.Messages();
    // The focus travels with the moved message: C had it in row 2 and has it now in row 1.
    EXPECT_TRUE(list[1].focused.Get());
    EXPECT_FALSE(list[0].focused.Get() || list[2].focused.Get());
    // Each message keeps its own position, which has to be renumbered after a move because the
    // names read aloud, such as "Message 3 of 3", are built from a position.
    EXPECT_EQ(list[1].index, 1);
    EXPECT_EQ(list[2].index, 2);
    // A goes from row 0 to row 1, which turns ACB into CAB, and takes the focus along.
    move(0, "Move down");
    EXPECT_EQ(texts(), "CAB");
    EXPECT_TRUE(d.Messages()[1].focused.Get());
    EXPECT_EQ(FindAll("addVoicemailDialog.message")[2]->Get(hui::props::kAccessibilityName),
              "Message 3 of 3, Message to play");
}

TEST_F(AddGreetingTest, TheCounterCountsBytesAgainstTheLimit) {
    Open();
    auto& d = Live();
    struct Case {
        std::string text;
        std::string counter;
    };
    const std::string euro = "\xE2\x82\xAC";  // three bytes, one character
    // The count is in bytes although the text says characters: 1000 letters and two euro signs are
    // 1002 characters but 1000 + 2 x 3 = 1006 bytes. A thousand euro signs alone reach 3000. From
    // there on the limit text replaces the count.
    const std::vector<Case> cases = {
        {"", "0 of 3000 characters"},
        {std::string(2999, 'a'), "2999 of 3000 characters"},
        {std::string(3000, 'a'), "Limit of 3000 characters reached"},
        {std::string(1000, 'a') + euro + euro, "1006 of 3000 characters"},
        {[&] {
             std::string s;
             for (int i = 0; i < 1000; ++i) s += euro;
             return s;
         }(),
         "Limit of 3000 characters reached"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        Find("addVoicemailDialog.message")->Type(c.text);
        EXPECT_EQ(d.counterText.Get(), c.counter);
        // The counter is the field's description as well, so the two must change together.
        EXPECT_EQ(Find("addVoicemailDialog.message")->Get(hui::props::kAccessibilityDescription), c.counter);
    }
    // The field itself stops at 3000 characters, however many bytes they take.
    Find("addVoicemailDialog.message")->Type(std::string(3001, 'b'));
    // 3001 letters go in and 3000 stay. One letter is one byte here, so the size in bytes equals
    // the number of characters.
    EXPECT_EQ(d.singleMessage.text.Get().size(), 3000u);
    hui::Node* field = Find("addVoicemailDialog.message");
    EXPECT_EQ(field->Behavior().Shown(*field), "3000/3000");
}

TEST_F(AddGreetingTest, PreviewsPlayAsTheirOwnTypeAndASecondClickStops) {
    Open();
    auto& d = Live();
    // With no text the button is disabled and has another icon; typing changes both.
    EXPECT_EQ(Find("addVoicemailDialog.preview")->Get(hui::props::kIcon), "IconRingPlay.svg");
    EXPECT_FALSE(Find("addVoicemailDialog.preview")->IsEnabled());
    Find("addVoicemailDialog.message")->Type("Hi");
    EXPECT_EQ(Find("addVoicemailDialog.preview")->Get(hui::props::kIcon), "IconBluePlayCircle.svg");
    Click("addVoicemailDialog.preview");
    // The preview of the whole greeting has a play type of its own, apart from that of a single
    // message, so each watches its own status and the two do not show each other's state.
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayTtsAllPreview);
    EXPECT_TRUE(d.previewLoading.Get());
    // Stands in for the player reporting its state. Until such a report comes the dialog shows the
    // preview as loading.
    Model().playStatus6.Set(Status(3));
    EXPECT_TRUE(Shown("addVoicemailDialog.stopPreview")) << "the player row replaces the button";
    Click("addVoicemailDialog.stopPreview");
    EXPECT_TRUE(Shown("addVoicemailDialog.preview"));
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone);

    // One message of the list: type 5; a second click stops it; another's takes over.
    Click("addVoicemailDialog.addMessage");
    FindAll("addVoicemailDialog.message")[1]->Type("There");
    // Drops the request of the whole preview, so that the list checked further down has only the
    // plays of single messages.
    Api().ClearRequests();
    // Looks the buttons up on each use, so a rebuilt row does not leave an old pointer behind.
    auto previews = [] { return FindAll("addVoicemailDialog.messagePreview"); };
    ASSERT_EQ(previews().size(), 2u);
    previews()[1]->Click();
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayTtsMessagePreview);
    EXPECT_TRUE(d.Messages()[1].playing.Get());
    EXPECT_EQ(previews()[1]->Get(hui::props::kAccessibilityName), "Pause");
    Model().playStatus5.Set(Status(3));
    EXPECT_EQ(previews()[1]->Get(hui::props::kIcon), "IconBlueRingPause.svg");
    // Starting the first message while the second plays must clear the second's flag, since there
    // is one player and one current play type.
    previews()[0]->Click();
    EXPECT_FALSE(d.Messages()[1].playing.Get());
    EXPECT_TRUE(d.Messages()[0].playing.Get());
    previews()[0]->Click();
    EXPECT_FALSE(d.Messages()[0].playing.Get());
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone);
    // Two requests from three clicks: "There" for the second row, "Hi" for the first, and none for
    // the last click, which stopped the playback.
    EXPECT_THAT(TtsPlays(), ElementsAre(ElementsAre(VekCallHandlingTtsDto{Text("There"), Text("en-GB"), Text("v-amy")}),
                                        ElementsAre(VekCallHandlingTtsDto{Text("Hi"), Text("en-GB"), Text("v-amy")})));

    // Deleting the message that plays stops the playback.
    previews()[1]->Click();
    ASSERT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayTtsMessagePreview);
    // Row 1 is the message playing now. Without a stop the sound would go on after its row, and
    // with it the button to stop it, has gone.
    hui::Node* menu = FindAll("addVoicemailDialog.messageMenu")[1];
    menu->Click();
    menu->Popover()->FindByText("Delete")->Click();
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone);
}

// Upload -----------------------------------------------------------------------

TEST_F(AddGreetingTest, APickedFileShowsItsCardPreviewsAndIsRemoved) {
    Open();
    auto& d = Live();
    Name("Lobby");
    Choose("Upload file");
    EXPECT_FALSE(AddEnabled());
    // The picker turns down a file by its extension, so no card appears and the next pick starts
    // clean.
    EXPECT_FALSE(Find("addVoicemailDialog.uploader")->PickFile(PickableFile("notes.txt")));
    // The upper-case extension has to be accepted and matched to the WAV icon, while the name is
    // shown as it is written on disk.
    const std::string path = PickableFile("greeting.WAV");
    ASSERT_TRUE(Find("addVoicemailDialog.uploader")->PickFile(path));
    EXPECT_FALSE(Shown("addVoicemailDialog.uploader"));
    EXPECT_EQ(Find("addVoicemailDialog.fileIcon")->Get(hui::props::kImage), "IconWAV.svg");
    EXPECT_TRUE(FindText("greeting.WAV"));
    EXPECT_EQ(Find("addVoicemailDialog.uploadPreview")->Get(hui::props::kAccessibilityName),
              "Preview greeting.WAV");
    EXPECT_EQ(Find("addVoicemailDialog.removeFile")->Get(hui::props::kAccessibilityName),
              "Remove greeting.WAV");
    EXPECT_TRUE(AddEnabled());

    Click("addVoicemailDialog.uploadPreview");
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayUploadPreview);
    ASSERT_FALSE(pt.AudioFilePlayer().Calls().empty());
    // The upload preview plays the local file through the audio file player, with the picked path
    // unchanged.
    EXPECT_EQ(pt.AudioFilePlayer().Calls().back().path, path);
    EXPECT_TRUE(Shown("addVoicemailDialog.uploadStop"));
    // Another source stops it and puts the upload player back.
    Choose("Record by computer");
    // Changing the source stops the playback and hides the player row. The picked file is kept, as
    // the card is still there after the return.
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayNone);
    EXPECT_FALSE(d.uploadPlayerShown.Get());
    Choose("Upload file");

    // Accepts both ways for the uploader to be out of sight: not in the tree, or in it and hidden.
    ASSERT_TRUE(Find("addVoicemailDialog.uploader") == nullptr || !Shown("addVoicemailDialog.uploader"));
    Click("addVoicemailDialog.removeFile");
    EXPECT_TRUE(Shown("addVoicemailDialog.uploader"));
    // Removing the file takes away what Add needs, although the name is still filled in.
    EXPECT_FALSE(AddEnabled());
    Find("addVoicemailDialog.uploader")->PickFile(PickableFile("hello.mp3"));
    EXPECT_EQ(Find("addVoicemailDialog.fileIcon")->Get(hui::props::kImage), "IconMP3.svg");
}

TEST_F(AddGreetingTest, AFileTheModelRefusesShowsTheFailureText) {
    Open();
    Name("Lobby");
    Choose("Upload file");
    // Dropped past the picker's filters: the card keeps the earlier icon.
    Live().OnFileSelected(PickableFile("greeting.ogg"));
    // The dialog has just been opened, so the icon that stays is the one it starts with. An
    // extension without an icon changes nothing.
    EXPECT_EQ(Find("addVoicemailDialog.fileIcon")->Get(hui::props::kImage), "IconMP3.svg");
    // Having a file is enough to enable Add. The format is judged by the model after the click,
    // which is why the failure appears only then.
    ASSERT_TRUE(AddEnabled());
    FindText("Add")->Click();
    EXPECT_THAT(Uploads(), IsEmpty());
    EXPECT_FALSE(Helper().errorText.Get().empty()) << "never nothing";
    // The pending flag makes the button spin. It must be down after a refusal, since no answer
    // will come to clear it.
    EXPECT_FALSE(Model().greetingAddPending.Get());
    EXPECT_TRUE(Window()) << "the dialog stays";
}

// Recording --------------------------------------------------------------------

TEST_F(AddGreetingTest, RecordingCountsPausesResumesAndFinishes) {
    Open();
    auto& d = Live();
    Name("Desk");
    Choose("Record by computer");
    EXPECT_EQ(Recorder().ListenerCount(), 1u) << "the live dialog listens";
    EXPECT_EQ(Find("addVoicemailDialog.record")->Get(hui::props::kIcon), "IconRedRecording.svg");
    Click("addVoicemailDialog.record");
    EXPECT_TRUE(d.recording.Get());
    EXPECT_EQ(d.recordedPath.str(), RecordingFile(1));
    // The folder and the file name are joined with a single separator, even if the folder's path
    // already ends in one.
    EXPECT_EQ(d.recordedPath.str().find("//"), std::string::npos);
    // The fake recorder creates the file at the start, so there is something on disk to delete
    // from the first moment on.
    EXPECT_TRUE(fs::exists(RecordingFile(1)));
    EXPECT_EQ(Find("addVoicemailDialog.record")->Get(hui::props::kIcon), "IconRecordingPause.svg");
    // The first tick comes at once and not after a second, so 9000 ms bring ten ticks and the
    // clock shows 00:10.
    host.Advance(9000);  // ticks at 0 s, 1 s, ... 9 s
    EXPECT_EQ(Find("addVoicemailDialog.elapsed")->Text(), "00:10");
    // The full bar is 240 seconds, the four minutes after which a recording ends.
    EXPECT_FLOAT_EQ(d.recordingProgress.Get(), 10.f / 240.f);
    Click("addVoicemailDialog.record");  // pause
    // No tick may come during a pause; five seconds would otherwise show up here.
    host.Advance(5000);
    EXPECT_EQ(Find("addVoicemailDialog.elapsed")->Text(), "00:10") << "a paused clock stands";
    EXPECT_TRUE(Shown("addVoicemailDialog.done"));
    Click("addVoicemailDialog.record");  // resume
    // Resuming ticks at once as well: ticks at 0, 1 and 2 seconds add three to the ten and give
    // 00:13.
    host.Advance(2000);
    EXPECT_EQ(Find("addVoicemailDialog.elapsed")->Text(), "00:13");
    // Pauses again because the next step uses the done button, which the pause brings up.
    Click("addVoicemailDialog.record");
    // A paused recording is not yet a finished one. Add waits for the done button, so an open file
    // cannot be uploaded.
    EXPECT_FALSE(AddEnabled());
    Click("addVoicemailDialog.done");
    // The whole exchange with the recorder in order. The id from NewRecording is used in each
    // later call, and pause and resume are one call with true or false.
    EXPECT_THAT(Recorder().Calls(),
                ElementsAre("NewRecording() = 1", "StartRecording(1, \"" + RecordingFile(1) + "\")",
                            "PauseRecording(1, true)", "PauseRecording(1, false)", "PauseRecording(1, true)",
                            "StopRecording(1)"));
    // Done moves the count to the total and sets the elapsed time back to zero, ready for
    // playback.
    EXPECT_EQ(Find("addVoicemailDialog.total")->Text(), "00:13");
    EXPECT_EQ(Find("addVoicemailDialog.elapsed")->Text(), "00:00");
    EXPECT_TRUE(Shown("addVoicemailDialog.playRecording"));
    EXPECT_TRUE(Shown("addVoicemailDialog.recordAgain"));
    EXPECT_TRUE(AddEnabled());

    // Playback of the recording: type 4, and the button goes back when stopped.
    Click("addVoicemailDialog.playRecording");
    EXPECT_EQ(Model()._curPlayType, CPhoneSettingDataModel::kPlayRecordingPreview);
    EXPECT_EQ(pt.AudioFilePlayer().Calls().back().path, RecordingFile(1));
    // The button shows the pause icon during playback; the second click stops it and brings the
    // play icon back.
    EXPECT_EQ(Find("addVoicemailDialog.playRecording")->Get(hui::props::kIcon), "IconBlueRingPause.svg");
    Click("addVoicemailDialog.playRecording");
    EXPECT_EQ(Find("addVoicemailDialog.playRecording")->Get(hui::props::kIcon), "IconBluePlayCircle.svg");

    Api().ClearRequests();
    FindText("Add")->Click();
    ASSERT_EQ(Uploads().size(), 1u);
    // The file name is the last part of the path, and the path itself is sent in full beside it.
    EXPECT_EQ(Uploads()[0].fileName, Text("setting_phone_record_1.wav"));
    EXPECT_EQ(Uploads()[0].filePath, Text(RecordingFile(1)));
    EXPECT_EQ(Uploads()[0].notRecording, false);
}

TEST_F(AddGreetingTest, ARecordingEndsByItselfAtFourMinutesOrWhenTheRecorderStops) {
    Open();
    auto& d = Live();
    Choose("Record by computer");
    Click("addVoicemailDialog.record");
    // Since the first tick comes at 0 s, the 240th comes at 239 s and ends the recording. The
    // further five seconds show that the clock does not run past 04:00.
    host.Advance(239 * 1000 + 5000);
    EXPECT_FALSE(d.recording.Get());
    EXPECT_TRUE(d.hasRecording.Get());
    EXPECT_EQ(Find("addVoicemailDialog.total")->Text(), "04:00");
    // The timer must be released at the end, or its ticks would go on counting into the finished
    // recording.
    EXPECT_FALSE(d.recordingTimer);

    // A finished recording has to be discarded first; only then does the record button start a new
    // one.
    Click("addVoicemailDialog.recordAgain");
    Click("addVoicemailDialog.record");
    // Ticks at 0, 1, 2 and 3 seconds make the 00:04 expected when the recorder stops.
    host.Advance(3000);
    Recorder().RaiseStatus(true);
    EXPECT_TRUE(d.recording.Get()) << "only a stop ends it";
    // A stop from the recorder finishes the recording as the done button does: what was counted so
    // far becomes the total.
    Recorder().RaiseStatus(false);
    EXPECT_FALSE(d.recording.Get());
    EXPECT_EQ(Find("addVoicemailDialog.total")->Text(), "00:04");
    Recorder().RaiseNotice();
}

TEST_F(AddGreetingTest, AFailedStartShowsTheMicrophoneRowUntilTheNextClick) {
    Open();
    auto& d = Live();
    Choose("Record by computer");
    Recorder().SetStartFails(true);
    {
        // Collects the log output within this block, so the message found must come from the click
        // in it.
        logging::CapturedLogs logs;
        Click("addVoicemailDialog.record");
        EXPECT_TRUE(logs.Contains("SettingAddVoicemailDialog::OnClickRecording start record fail"));
    }
    EXPECT_FALSE(d.recording.Get());
    EXPECT_TRUE(Shown("addVoicemailDialog.micError"));
    // The clock must not have been started before the recorder agreed: three seconds later it
    // still shows zero.
    host.Advance(3000);
    EXPECT_EQ(Find("addVoicemailDialog.elapsed")->Text(), "00:00");
    Recorder().SetStartFails(false);
    Click("addVoicemailDialog.record");
    EXPECT_FALSE(Shown("addVoicemailDialog.micError"));
    EXPECT_TRUE(d.recording.Get());

    // No recorder at all: the same row.
    Click("addVoicemailDialog.record");
    // Finishing and discarding the recording brings the dialog back to idle, so the next click is
    // a fresh start and not a resume.
    Click("addVoicemailDialog.done");
    Click("addVoicemailDialog.recordAgain");
    // Takes the recorder away while the dialog is open, so the dialog has to ask for it at each
    // start and allow for there being none.
    pt.SetAudioRecorder(nullptr);
    Click("addVoicemailDialog.record");
    EXPECT_TRUE(Shown("addVoicemailDialog.micError"));
}

TEST_F(AddGreetingTest, RecordAgainClosingAndDestructionDeleteOnlyTemporaryRecordings) {
    Open();
    Name("Desk");
    Choose("Record by computer");
    Click("addVoicemailDialog.record");
    // The second click pauses, which brings up the done button for the next step.
    Click("addVoicemailDialog.record");
    Click("addVoicemailDialog.done");
    ASSERT_TRUE(fs::exists(RecordingFile(1)));
    Click("addVoicemailDialog.recordAgain");
    // The file is deleted as soon as the recording is discarded, not when the dialog closes.
    EXPECT_FALSE(fs::exists(RecordingFile(1))) << "the earlier recording goes";
    EXPECT_FALSE(AddEnabled());
    // The next recording gets id 2 and so a file name of its own, never the one just deleted.
    Click("addVoicemailDialog.record");
    host.Advance(2000);
    ASSERT_TRUE(fs::exists(RecordingFile(2)));

    // Closing stops the recorder and the clock; the window's dialog goes, and its file.
    Recorder().ClearCalls();
    // Cancels in the middle of a recording, the hardest case: recorder, clock, listener and file
    // all have to be given up.
    FindText("Cancel")->Click();
    host.RunPending();
    EXPECT_THAT(Recorder().Calls(), ElementsAre("StopRecording(2)"));
    // The recorder outlives the dialog. A listener left registered would be called after the
    // dialog is destroyed.
    EXPECT_EQ(Recorder().ListenerCount(), 0u);
    EXPECT_FALSE(fs::exists(RecordingFile(2)));
    EXPECT_EQ(host.Advance(5000), 0u) << "no tick outlives the window";

    // A reopened dialog starts idle; a recorded path outside the folder is never deleted.
    Open();
    EXPECT_FALSE(Live().recording.Get());
    const std::string outside = PickableFile("keep.wav");
    // Three paths that must be left alone: a file elsewhere, the temporary folder itself, and a
    // path that begins with the folder but climbs out of it by "..". The last shows that comparing
    // the beginning of the text is not enough.
    for (const std::string& path : {outside, TempFolder(), TempFolder() + "/../picked/keep.wav"}) {
        Live().recordedPath = Text(path);
        Live().DeleteRecordedFile();
    }
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::is_directory(TempFolder()));
    // The same rule once more on the way through closing, where the destroyed dialog deletes its
    // recording by itself.
    Live().recordedPath = Text(outside);
    Model().CloseDialog(hui::kDialogAddGreeting);
    host.RunPending();
    EXPECT_TRUE(fs::exists(outside));
}

// The host's answer ----------------------------------------------------------------

TEST_F(AddGreetingTest, TheAnswerAppliesTheGreetingByTheSourceAndClosesOnlyItsOwnDialog) {
    // Voicemail greeting of routing type 3.
    Open(kAddVoicemailRoutingGreeting, 3);
    // Routing type 3 has a block of its own, so SelectAction, which fills that of type 2, cannot
    // be used here.
    auto& closedBusy = Model().routingClosedBusy;
    closedBusy.routingActions.SetWithoutNotify({halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect});
    closedBusy.actionIndex.SetWithoutNotify(0);
    Name("Lobby");
    Find("addVoicemailDialog.message")->Type("Hi");
    FindText("Add")->Click();
    ASSERT_EQ(TtsAdds().size(), 1u);
    // Kept because the next add replaces the pending request and its id; the late answer below
    // needs the old one.
    const Text first = Helper().pendingAddGreeting.requestId;
    EXPECT_EQ(Helper().pendingAddGreeting.routingType, 3u);
    EXPECT_TRUE(FindText("Add")->Get(hui::props::kLoading)) << "the button spins while the host works";

    // A result other than 0 is a failure, and the host's text is shown as it came.
    Answer(first, 7, "Name taken", "");
    EXPECT_EQ(Helper().errorText.Get(), "Name taken");
    ASSERT_TRUE(Window()) << "a failure leaves the dialog as it was";
    EXPECT_EQ(Find("addVoicemailDialog.name")->Text(), "Lobby");
    // The fallback is true, so the check passes only if the loading property is set and false. A
    // missing one would fail.
    EXPECT_FALSE(FindText("Add")->PropOr(hui::props::kLoading, true));

    FindText("Add")->Click();
    const Text second = Helper().pendingAddGreeting.requestId;
    // A success for the first request arrives while the second is pending. The ids differ, so it
    // must not be taken as the answer to the second.
    Answer(first, 0, "", "file-old");
    EXPECT_TRUE(Window()) << "a late answer to an older add does not close the newer one";
    // From here on the requests are those caused by the matching answer, so exactly one save is
    // expected.
    Api().ClearRequests();
    Answer(second, 0, "", "file-new");
    EXPECT_FALSE(Window());
    // The pending entry is marked as used, so the same answer coming again finds nothing to apply.
    EXPECT_TRUE(Helper().pendingAddGreeting.consumed);
    const auto saves = Api().RequestsNamed("UpdateRoutingEx");
    ASSERT_EQ(saves.size(), 1u);
    const auto routing = saves[0].args.value_or(halvo_sipcall_app::VekCallHandlingRoutingEx{});
    // The routing type was recorded when Add was clicked, so the greeting goes to the block the
    // dialog was opened for.
    EXPECT_EQ(routing.routingType, halvo_sipcall_app::kRoutingTypeClosedBusy) << "the recorded routing type";
    ASSERT_EQ(routing.settings.size(), 1u);
    EXPECT_EQ(routing.settings[0].value, Text("file-new"));

    // The voice menu keeps the new greeting; the libraries are refreshed.
    Open(kAddVoicemailIvrMenu, 2);
    Name("Menu");
    Find("addVoicemailDialog.message")->Type("Press one");
    FindText("Add")->Click();
    Api().ClearRequests();
    // The id is read just before answering, as each add makes a new one.
    Answer(Helper().pendingAddGreeting.requestId, 0, "", "file-ivr");
    EXPECT_FALSE(Window());
    EXPECT_EQ(Helper().ivrWelcomeFileId, Text("file-ivr"));
    EXPECT_TRUE(Helper().ivrWelcomeAdded.Get());
    EXPECT_GT(Api().CountNamed("RequestAvailableLibraries"), 0u);
}

TEST_F(AddGreetingTest, ATextToSpeechAddThatCannotBeSentLeavesNoSpinner) {
    Open(kAddVoicemailIvrMenu);
    Name("Menu");
    Find("addVoicemailDialog.message")->Type("Hi");
    // The interface disappears between opening the dialog and clicking Add, so the request fails
    // at the moment of sending and no answer will follow.
    Sip().SetCallHandlingSettingsAPI(nullptr);
    FindText("Add")->Click();
    // With no answer to wait for, the failing call itself has to clear the pending flag, or the
    // button would spin for as long as the dialog is open.
    EXPECT_FALSE(Model().greetingAddPending.Get());
    EXPECT_FALSE(FindText("Add")->PropOr(hui::props::kLoading, true));
    EXPECT_FALSE(Helper().errorText.Get().empty());
}

}  // namespace
}  // namespace phone_tests
