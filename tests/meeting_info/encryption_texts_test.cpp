// The security popover's builders: host records into the manager's states,
// checked without a window.
#include <hUI/view.h>
#include <hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h>
#include <hVideoUIVelum/meeting_component/encryption/meeting_encryption_texts.h>

#include "meeting_info_fixture.h"

namespace {

using namespace meeting_info_test;
namespace uui = ns_hv_conf_universal_ui;

using Lines = std::vector<std::string>;

// Checks the manager's builders by filling a host record, passing it to an Update method and
// reading the states it sets. No window or sink takes part. Expected texts come from the same
// string table through L and With, so a changed wording does not break them, while a wrong key or
// placeholder does.
class EncryptionTextsTest : public ::testing::Test {
protected:
    // Started: the hybrid sentence reads the active conference's context.
    void SetUp() override { host.StartLibrary(); }

    static std::string L(const char* key) { return hResString::LoadResString(key); }
    // Uses the same replacing function as the builders, so the expected texts are only as right as
    // that function; the first test below checks it with literal strings.
    static std::string With(const char* key, const std::vector<std::pair<std::string, std::string>>& r) {
        return encryption_text::ReplacePlaceholders(L(key), r);
    }
    Lines LinesOf() const {
        Lines out;
        // A missing line becomes a visible mark, so it cannot pass for an empty one in a
        // comparison.
        for (const auto& a : mgr.unencryptedLines.Get()) out.push_back(a.value_or(std::string("<none>")));
        return out;
    }
    // A public data centre record: text1 fills @1, the names go to the marks after it, and
    // firstFlag picks another set of sentences.
    static uui::DataCenterInfo Public(std::vector<std::string> names, bool firstFlag = false) {
        uui::DataCenterInfo info;
        info.kind = uui::CONF_DC_REGION_TYPE_PUBLIC;
        info.firstFlag = firstFlag;
        info.text1 = Vek::CStringT<char>("Halvo");
        for (auto& n : names) info.dataCenterNames.emplace_back(n);
        return info;
    }

    fake_host::FakeHost host;  // the string table and the context the builders read
    // Declared after the host, so it is built later and destroyed earlier: the strings and the
    // context it reads outlive it.
    MeetingEncryptionManager mgr;
};

TEST_F(EncryptionTextsTest, PlaceholdersAreReplacedOnceAndNeverInInsertedText) {
    using encryption_text::ReplacePlaceholders;
    // The inserted "A@3" keeps its mark while the template's own @3 becomes C, so inserted text is
    // not searched again. A name that happens to hold a mark stays as it is.
    EXPECT_EQ(ReplacePlaceholders("@1 via @2 and @3", {{"@1", "A@3"}, {"@2", "B"}, {"@3", "C"}}), "A@3 via B and C");
    // Each pair replaces one occurrence, the first; a second @2 would need a pair of its own.
    EXPECT_EQ(ReplacePlaceholders("@2 then @2", {{"@2", "x"}}), "x then @2");
    EXPECT_EQ(ReplacePlaceholders("no marks", {{"@1", "x"}}), "no marks");
    // Inserting the mark itself gives the same string back and comes to an end, which a search
    // starting over from the beginning would not.
    EXPECT_EQ(ReplacePlaceholders("%@ %@", {{"%@", "%@"}}), "%@ %@");
}

TEST_F(EncryptionTextsTest, EncryptionStatusTitleKindAndCount) {
    struct Case {
        std::uint32_t kind;
        std::uint32_t e2e;
        std::uint64_t count;
        bool titleVisible;
        const char* kindKey;
    };
    // Kinds 2 and 3 show the title, and with end-to-end on each has its own text. Any other pair
    // here gets the enhanced text: kind 3 with it off, and kind 4 even with it on, where the title
    // is hidden too.
    const Case cases[] = {
        {2, 1, 0, true, "LN_E2e_Encrypted_211916"},   {3, 1, 1, true, "LN_PQe2e_Encrypted_211916"},
        {3, 0, 2, true, "LN_NonE2e_Enhanced_211916"}, {4, 1, 5, false, "LN_NonE2e_Enhanced_211916"},
        {0, 0, 0, false, "LN_NonE2e_Enhanced_211916"},
    };
    for (const Case& c : cases) {
        uui::EncryptionStatusInfo info;
        info.kind = c.kind;
        info.endToEndOn = c.e2e;
        info.unencryptedPresent = 1;
        info.unencryptedCount = c.count;
        info.sectionShown = 1;
        mgr.UpdateEncryptionStatus(info);
        // The title's words depend on endToEndOn alone. For kind 4 they are still set, although
        // the title is not visible.
        const char* title = c.e2e ? "LN_Toolbar_E2EE_Encryption_Title_1060393"
                                  : "LN_Toolbar_Meeting_Info_Encryption_Title_1060393";
        EXPECT_EQ(mgr.titleText.Get(), L(title)) << c.kind;
        EXPECT_EQ(mgr.titleVisible.Get(), c.titleVisible) << c.kind;
        EXPECT_EQ(mgr.encryptionKindText.Get(), L(c.kindKey)) << c.kind;
        EXPECT_EQ(mgr.unencryptedCountVisible.Get(), c.count != 0) << c.count;
        // A count of 0 or 1 takes the single text, and 2 or more the one with a number. At 0 the
        // row is hidden, so its words are not seen.
        EXPECT_EQ(mgr.unencryptedCountText.Get(),
                  c.count < 2 ? L("LN_Unencrypted_Single_Count_211916")
                              : With("LN_Unencrypted_Count_211916", {{"%ld", std::to_string(c.count)}}))
            << c.count;
    }
    uui::AuthenticationFlags auth{1, 0, 1, 1};
    // The flags set the states one by one: here the state reads as on, the authenticate link is
    // hidden and the settings link is visible.
    mgr.UpdateAuthenticationInfo(auth);
    EXPECT_EQ(mgr.authStateText.Get(), L("On"));
    EXPECT_FALSE(mgr.authenticateVisible.Get());
    EXPECT_TRUE(mgr.authEnableSettingVisible.Get());
}

TEST_F(EncryptionTextsTest, TheDataCentreSentenceByKind) {
    // The markup the manager puts round its link label; the parser turns it into a link segment
    // without the brackets.
    const std::string learnMore = "([" + L("LN_SettingsLearnMore_167323") + "])";
    struct Case {
        const char* name;
        uui::DataCenterInfo info;
        std::string sentence;  // empty: both rows hidden
    };
    uui::DataCenterInfo with3 = Public({"Frankfurt"}, true);
    // A text3 is what moves a flagged record from the sentence with two marks to the one with
    // three.
    with3.text3 = Vek::CStringT<char>("Acme");
    uui::DataCenterInfo onPrem;
    onPrem.kind = uui::CONF_DC_REGION_TYPE_ONPREM;
    uui::DataCenterInfo hybridPlain;
    hybridPlain.kind = uui::CONF_DC_REGION_TYPE_HYBRID;
    // The hybrid records build on each other: first none of the flags, then firstFlag, then a
    // controller to name, so each one adds a single reason for another sentence.
    uui::DataCenterInfo hybridHost = hybridPlain;
    hybridHost.firstFlag = 1;
    uui::DataCenterInfo hybridNamed = hybridHost;
    hybridNamed.showController = 1;
    hybridNamed.controllerName = Vek::CStringT<char>("Globex");
    uui::DataCenterInfo other;
    // None of the kinds the builder knows, so no sentence is made.
    other.kind = 9;
    // The last name stands alone and those before it are joined by commas without blanks: A, B, C,
    // D gives "A,B,C" for @2 and "D" for @3. With one name the shorter sentence is used, and with
    // none there is no row.
    const Case cases[] = {
        {"one name", Public({"Paris"}), With("LN_HUIST_You_Are_Connected_2_819462", {{"@1", "Halvo"}, {"@2", "Paris"}})},
        {"two names", Public({"Paris", "Oslo"}),
         With("LN_HUIST_You_Are_Connected_3_819462", {{"@1", "Halvo"}, {"@2", "Paris"}, {"@3", "Oslo"}})},
        {"four names", Public({"A", "B", "C", "D"}),
         With("LN_HUIST_You_Are_Connected_3_819462", {{"@1", "Halvo"}, {"@2", "A,B,C"}, {"@3", "D"}})},
        {"no names", Public({}), ""},
        {"first flag, no @3", Public({"Oslo"}, true),
         With("LN_HUIST_You_Are_Connected_22_819462", {{"@1", "Halvo"}, {"@2", "Oslo"}})},
        {"first flag, @3", with3,
         With("LN_HUIST_You_Are_Connected_33_819462", {{"@1", "Halvo"}, {"@2", "Frankfurt"}, {"@3", "Acme"}})},
        {"on-premise", onPrem, L("LN_Security_Connect_On_Premise_Data_Center_151956")},
        {"hybrid", hybridPlain, L("LN_Security_Connect_Halvo_On_Premise_Data_Center_151956")},
        {"hybrid, host", hybridHost, L("LN_Security_Connect_Controlled_By_Host_435564")},
        {"hybrid, named", hybridNamed, With("LN_Security_Connect_Controlled_By_Host_959483", {{"%@", "Globex"}})},
        {"other kind", other, ""},
    };
    for (const Case& c : cases) {
        // Each record runs with and without a link, because the sentence goes to a different state
        // in each case and only one of the two rows may show.
        for (bool link : {false, true}) {
            uui::DataCenterInfo info = c.info;
            info.learnMoreShown = link;
            info.learnMoreUrl = Vek::CStringT<char>("https://example.test/dc");
            // A known leftover value shows whether the link case writes to the plain text, which
            // it must not.
            mgr.dataCenterText = "stale";
            mgr.UpdateDataCenterInfo(info);
            if (c.sentence.empty()) {
                EXPECT_FALSE(mgr.dataCenterTextVisible.Get()) << c.name;
                EXPECT_FALSE(mgr.dataCenterLinkVisible.Get()) << c.name;
            } else if (link) {
                EXPECT_EQ(mgr.dataCenterLinkText.Get(), c.sentence + " " + learnMore) << c.name;
                EXPECT_TRUE(mgr.dataCenterLinkVisible.Get()) << c.name;
                EXPECT_FALSE(mgr.dataCenterTextVisible.Get()) << c.name;
                EXPECT_EQ(mgr.dataCenterText.Get(), "stale") << c.name;  // the plain text keeps its value
            } else {
                EXPECT_EQ(mgr.dataCenterText.Get(), c.sentence) << c.name;
                EXPECT_TRUE(mgr.dataCenterTextVisible.Get()) << c.name;
                EXPECT_FALSE(mgr.dataCenterLinkVisible.Get()) << c.name;
            }
        }
    }
    // A record with nothing set hides both rows, whatever the cases before it left in them.
    uui::DataCenterInfo none;
    mgr.UpdateDataCenterInfo(none);
    EXPECT_FALSE(mgr.dataCenterTextVisible.Get());
    EXPECT_FALSE(mgr.dataCenterLinkVisible.Get());
}

TEST_F(EncryptionTextsTest, TheHybridWholeSentenceAndNoContext) {
    uui::DataCenterInfo info;
    info.kind = uui::CONF_DC_REGION_TYPE_HYBRID;
    info.hybridSentence = Vek::CStringT<char>("The host's own sentence.");
    host.StartLibrary();
    // With this flag on the context the host's sentence is taken whole, in place of one from the
    // string table.
    host.ConfApp().DefaultInst().Context().SetFlag(128, true);
    mgr.UpdateDataCenterInfo(info);
    EXPECT_EQ(mgr.dataCenterText.Get(), "The host's own sentence.");
    // The record still has its sentence, but without a context the builder cannot tell which one
    // applies, so the row is hidden.
    host.ConfApp().DefaultInst().RemoveContext();
    mgr.UpdateDataCenterInfo(info);
    EXPECT_FALSE(mgr.dataCenterTextVisible.Get());
}

// The link follows the sentence's full stop after a blank, as the other
// sentences with a link do; full-width punctuation needs none.
TEST_F(EncryptionTextsTest, TheLinkIsSetApartFromTheSentenceUnlessPunctuationIsFullWidth) {
    struct Case {
        halvo_data::VEK_LANGUAGE_ID_VALUE language;
        const char* gap;
    };
    // Two languages that need the blank and two that do not, so both outcomes are seen more than
    // once.
    for (const Case c : {Case{1033, " "}, Case{2052, ""}, Case{1041, ""}, Case{1031, " "}}) {
        SCOPED_TRACE(c.language);
        // SetUp has already started the library, and the language is given at the start, so it has
        // to be stopped first.
        host.StopLibrary();
        host.StartLibrary(c.language);
        uui::DataCenterInfo info = Public({"Oslo"});
        info.learnMoreShown = 1;
        mgr.UpdateDataCenterInfo(info);
        // Built after the restart, because the expected sentence must come from the string table
        // of the new language.
        const std::string sentence = With("LN_HUIST_You_Are_Connected_2_819462", {{"@1", "Halvo"}, {"@2", "Oslo"}});
        const auto segments = hui::ParseLinkMarkup(mgr.dataCenterLinkText.Get());
        ASSERT_EQ(segments.size(), 2u);
        // The gap belongs to the plain segment, so it is neither underlined nor clicked as part of
        // the link.
        EXPECT_EQ(segments[0].text, sentence + c.gap);
        EXPECT_FALSE(segments[0].isLink);
        EXPECT_EQ(segments[1].text, L("LN_SettingsLearnMore_167323"));
        EXPECT_TRUE(segments[1].isLink);
    }
}

TEST_F(EncryptionTextsTest, HostNamesCannotAddLinksToTheSentence) {
    // One name has the form of a label with an address, the other the very brackets the manager
    // uses for its own link. Both are given, as is text1 below, so all three marks of the sentence
    // carry brackets.
    uui::DataCenterInfo info = Public({"[evil]{https://bad.test}", "x([y])"});
    info.text1 = Vek::CStringT<char>("[Halvo]");
    info.learnMoreShown = 1;
    mgr.UpdateDataCenterInfo(info);
    std::size_t links = 0;
    for (const auto& segment : hui::ParseLinkMarkup(mgr.dataCenterLinkText.Get())) links += segment.isLink ? 1 : 0;
    EXPECT_EQ(links, 1u);
    const auto segments = hui::ParseLinkMarkup(mgr.dataCenterLinkText.Get());
    // The one link that is left must be the manager's own, at the end of the sentence.
    EXPECT_EQ(segments.back().text, L("LN_SettingsLearnMore_167323"));
}

TEST_F(EncryptionTextsTest, TheCodeIsCutIntoEightGroups) {
    using Groups = std::vector<std::string>;
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTabcdefghijklmnopqrst";
    EXPECT_EQ(encryption_text::CodeGroups(forty),
              (Groups{"ABCDE", "FGHIJ", "KLMNO", "PQRST", "abcde", "fghij", "klmno", "pqrst"}));
    // The code is halved first, and each half fills four groups of five. Ten characters give 5 and
    // 5, so the second half starts at the fifth group and the places between stay empty.
    EXPECT_EQ(encryption_text::CodeGroups("0123456789"), (Groups{"01234", "", "", "", "56789", "", "", ""}));
    // An odd length gives the extra character to the second half: 11 is cut into 5 and 6, and the
    // X falls into the sixth group.
    EXPECT_EQ(encryption_text::CodeGroups("0123456789X"), (Groups{"01234", "", "", "", "56789", "X", "", ""}));
    // An empty code still gives eight groups, so a reader can use indexes 0 to 7 without asking
    // for the size.
    EXPECT_EQ(encryption_text::CodeGroups(""), Groups(8));
    // Each half of 25 is longer than its four groups can hold; the fourth group still has five
    // characters and does not take the rest.
    EXPECT_EQ(encryption_text::CodeGroups(std::string(50, 'z'))[3], "zzzzz");  // past twenty: not shown

    uui::SecurityCodeInfo info;
    info.hasCode = 1;
    info.code = Vek::CStringT<char>(forty);
    info.name = Vek::CStringT<char>("Ada");
    mgr.UpdateSecurityCode(info);
    EXPECT_EQ(mgr.codeGroups[7].Get(), "pqrst");
    EXPECT_TRUE(mgr.codeMessageVisible.Get());
    EXPECT_FALSE(mgr.codeLinesVisible.Get());
    EXPECT_EQ(mgr.codeMessageText.Get(), With("LN_E2e_Main_Encryption_Message_331603", {{"%@", "Ada"}}));
    // With two lines the line texts replace the message, which is emptied. The breakout flag picks
    // the wording of the first line.
    info.twoLines = 1;
    info.breakoutRoom = 1;
    mgr.UpdateSecurityCode(info);
    EXPECT_TRUE(mgr.codeLinesVisible.Get());
    EXPECT_EQ(mgr.codeLine1Text.Get(), L("LN_Toolbar_Meeting_Info_Encryption_Code_BO_1_1060393"));
    EXPECT_EQ(mgr.codeMessageText.Get(), "");
    // Without a code the way to the code page is hidden, and the texts are left alone since that
    // page cannot be reached.
    info.hasCode = 0;
    mgr.UpdateSecurityCode(info);
    EXPECT_FALSE(mgr.verifyVisible.Get());
    EXPECT_EQ(mgr.codeLine1Text.Get(), L("LN_Toolbar_Meeting_Info_Encryption_Code_BO_1_1060393"));  // kept
}

TEST_F(EncryptionTextsTest, TheTimeTextAtEachBoundary) {
    struct Case {
        std::uint64_t seconds;
        std::string text;
    };
    // Whole units, rounded down: 119 seconds is still one minute, 3599 is 59 minutes and 7199 is
    // one hour. One unit has a text without a number, and from two on the number is filled in.
    // Below a minute the seconds are not told.
    const Case cases[] = {
        {0, L("LN_Security_Code_Second_203013")},
        {59, L("LN_Security_Code_Second_203013")},
        {60, L("LN_Security_Code_Minute_203013")},
        {119, L("LN_Security_Code_Minute_203013")},
        {120, With("LN_Security_Code_Minutes_203013", {{"%ld", "2"}})},
        {3599, With("LN_Security_Code_Minutes_203013", {{"%ld", "59"}})},
        {3600, L("LN_Security_Code_Hour_203013")},
        {7199, L("LN_Security_Code_Hour_203013")},
        {7200, With("LN_Security_Code_Hours_203013", {{"%ld", "2"}})},
    };
    for (const Case& c : cases) EXPECT_EQ(encryption_text::CodeTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(EncryptionTextsTest, UnencryptedLinesFromBothLists) {
    auto entry = [](const char* name, bool audio, bool video, bool share) {
        uui::UnencryptedEntry e;
        e.name = Vek::CStringT<char>(name);
        e.audio = audio;
        e.video = video;
        e.share = share;
        return e;
    };
    uui::UnencryptedExceptionsInfo info;
    info.listAvailable = 1;
    info.count = 4;
    info.livestream = 1;
    // One entry for each way through the builder: one flag, all flags but no name, share only, no
    // flag at all, and two flags together.
    info.entries = {entry("Ada", true, false, false), entry("", true, true, true), entry("Bo", false, false, true),
                    entry("Cy", false, false, false), entry("Di", false, true, true)};
    info.secondEntries = {entry("Room 2", true, true, true)};
    mgr.UpdateUnencryptedExceptions(info);
    // The livestream line comes first. The entry without a name is left out, and Cy, who has no
    // flag, is listed by name alone. Five lines come from a count of 4, so the count does not
    // limit them, and "Room 2" waits for its own flag.
    EXPECT_EQ(LinesOf(), (Lines{"- " + L("LN_Unencrypted_Livestream_211916"),
                                "- " + With("LN_Unencrypted_Audio_211916", {{"%@", "Ada"}}),
                                "- " + With("LN_Unencrypted_Share_211916", {{"%@", "Bo"}}), "- Cy",
                                "- " + With("LN_Unencrypted_Video_Share_211916", {{"%@", "Di"}})}));
    // The second list is added after the first. The livestream line goes as "Room 2" comes, so the
    // size stays at five.
    info.includeSecondList = 1;
    info.livestream = 0;
    mgr.UpdateUnencryptedExceptions(info);
    EXPECT_EQ(LinesOf().back(), "- " + With("LN_Unencrypted_Video_Audio_Share_211916", {{"%@", "Room 2"}}));
    EXPECT_EQ(LinesOf().size(), 5u);

    // Puts the list page on show, so that emptying the list has a page to leave.
    mgr.SetPage(2);
    // The entries are still in the record; a count of 0 alone clears the lines, hides the count
    // and leads back to page 0.
    info.count = 0;
    mgr.UpdateUnencryptedExceptions(info);
    EXPECT_TRUE(LinesOf().empty());
    EXPECT_FALSE(mgr.unencryptedCountVisible.Get());
    EXPECT_EQ(mgr.currentPage.Get(), 0);

    info.listAvailable = 0;
    // Set by hand against a count of 0: when the list is not available the update leaves this
    // state as it was, so it has to stay true.
    mgr.unencryptedCountVisible = true;
    mgr.UpdateUnencryptedExceptions(info);
    EXPECT_FALSE(mgr.unencryptedListAvailable.Get());
    EXPECT_TRUE(mgr.unencryptedCountVisible.Get());
}

TEST_F(EncryptionTextsTest, DeepfakeTextsCarryTheCountAsPlainText) {
    // Both ends of the 16-bit range and a value between them. 65535 must appear as it is, without
    // a sign or a separator.
    for (std::uint16_t count : {std::uint16_t(0), std::uint16_t(7), std::uint16_t(65535)}) {
        uui::DeepfakeDetectionInfo info;
        info.sectionShown = 1;
        info.exceptionsPresent = 1;
        info.exceptionCount = count;
        info.viewButtonShown = 1;
        mgr.UpdateDeepfakeInfo(info);
        std::string expected = L("LN_Deepfake_Participant_Exceptions_1161823");
        // Replaced here by hand, without the helper. Should the text lose its "%s", find gives
        // npos and replace throws, so the test fails instead of comparing the wrong strings.
        expected.replace(expected.find("%s"), 2, std::to_string(count));
        EXPECT_EQ(mgr.deepfakeExceptionsText.Get(), expected);
        EXPECT_EQ(mgr.deepfakeViewButtonName.Get(), "View " + std::to_string(count) + " participant exceptions");
        EXPECT_TRUE(mgr.deepfakeViewButtonVisible.Get());
    }
    // The sentence reads right for a single exception as well.
    uui::DeepfakeDetectionInfo one;
    // Only the count is set: the sentence is built even though the section is not marked as shown.
    one.exceptionCount = 1;
    mgr.UpdateDeepfakeInfo(one);
    EXPECT_EQ(mgr.deepfakeExceptionsText.Get(), "Participant exceptions: 1");
    // Each flag governs its own row, so the first can be hidden while the second stays.
    uui::SecurityActionFlags actions{0, 1};
    mgr.UpdateSecurityActions(actions);
    EXPECT_FALSE(mgr.reportVisible.Get());
    EXPECT_TRUE(mgr.securityOptionVisible.Get());
}

}  // namespace
