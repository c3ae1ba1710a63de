/*
 * Exercises the lookups for localized strings, icons and images, and the recorder for tracked
 * events. The string and icon tests build real folders below a temporary root, register them, and
 * then query by key or bare name. Registrations are shared by the whole program and searched in
 * the order they were made, so the fixture clears them both before and after each test. A missed
 * string lookup returns the key itself, while a missed icon or image lookup returns an empty path.
 */
#include <Velum/velum.h>
#include <hEventTracker/event_track.h>
#include <vekbase/run_loop.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class VelumTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        VHVLocalized::Reset();
        VHVSVGMgr::Reset();
        VHVImageRegistry::Reset();
        root = fs::temp_directory_path() / ("hui-velum-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        VHVLocalized::Reset();
        VHVSVGMgr::Reset();
        VHVImageRegistry::Reset();
        fs::remove_all(root);
    }

    // Lays out the folder as registration expects it, with the table in strings/en.strings. Binary
    // mode keeps the bytes as given, so the "\r\n" and the leading byte order mark reach the
    // parser unchanged on any platform.
    fs::path Bundle(const std::string& name, const std::string& strings) {
        fs::path dir = root / name;
        fs::create_directories(dir / "strings");
        std::ofstream(dir / "strings" / "en.strings", std::ios::binary) << strings;
        return dir;
    }
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

    fs::path root;
};

TEST_F(VelumTest, StringsTableParsesEscapesAndSkipsMalformedLines) {
    // Each line tests one rule, and the lines after a malformed one show that parsing goes on.
    // Escapes are doubled for C++: the file holds C:\\temp, which parses to C:\temp. A key given
    // twice takes the later text, a missing semicolon is tolerated, and the last line has no line
    // break.
    const std::string table =
        "\xEF\xBB\xBF// greeting strings\n"
        "\"HELLO\" = \"Hello\";\n"
        "  \"QUOTE\"=\"say \\\"hi\\\"\" ;   // trailing comment\n"
        "\"PATH\" = \"C:\\\\temp\";\n"
        "\"MULTI\" = \"line1\\nline2\";\n"
        "/* a block\n   comment */ \"AFTER_BLOCK\" = \"ok\";\n"
        "\"UNTERMINATED\" = \"oops;\n"
        "garbage line\n"
        "\"NO_VALUE\" = ;\n"
        "\"NO_SEMI\" = \"kept\"\n"
        "\"SEMI_IN_TEXT\" = \"a;b\";\r\n"
        "\"HELLO\" = \"Hello again\";\n"
        "\"LAST\" = \"end\";";
    ASSERT_TRUE(VHVLocalized::RegisterBundle(Bundle("b1", table).string()));

    struct Case {
        const char* key;
        const char* text;
    };
    // A malformed entry must look just like an unknown key, so UNTERMINATED and NO_VALUE are
    // expected to give back their own names.
    const Case cases[] = {
        {"HELLO", "Hello again"},   {"QUOTE", "say \"hi\""}, {"PATH", "C:\\temp"},
        {"MULTI", "line1\nline2"}, {"AFTER_BLOCK", "ok"},   {"UNTERMINATED", "UNTERMINATED"},
        {"NO_VALUE", "NO_VALUE"},  {"NO_SEMI", "kept"},     {"SEMI_IN_TEXT", "a;b"},
        {"LAST", "end"},           {"UNKNOWN", "UNKNOWN"},
    };
    for (const Case& c : cases) EXPECT_EQ(VHVLocalized::Localized(c.key), c.text) << c.key;
}

// Between bundles the first registered one wins, the opposite of a repeated key inside one table,
// where the last wins. Key B shows that the search moves on to the second bundle when the first
// lacks the key.
TEST_F(VelumTest, EarlierBundleWinsAndUnreadableBundlesAreRefused) {
    ASSERT_TRUE(VHVLocalized::RegisterBundle(Bundle("first", "\"A\" = \"first\";\n").string()));
    ASSERT_TRUE(VHVLocalized::RegisterBundle(
        Bundle("second", "\"A\" = \"second\";\n\"B\" = \"only second\";\n").string()));
    EXPECT_EQ(VHVLocalized::Localized("A"), "first");
    EXPECT_EQ(VHVLocalized::Localized("B"), "only second");

    // This folder exists but has no string table, which is refused just as a missing folder is.
    fs::create_directories(root / "no-table");
    EXPECT_FALSE(VHVLocalized::RegisterBundle((root / "no-table").string()));
    EXPECT_FALSE(VHVLocalized::RegisterBundle((root / "missing").string()));
    EXPECT_FALSE(VHVLocalized::RegisterBundle(""));

    VHVLocalized::Reset();
    EXPECT_EQ(VHVLocalized::Localized("A"), "A");
}

TEST_F(VelumTest, IconAndImageLookupsFindFilesInRegisteredFolders) {
    fs::create_directories(root / "icons1");
    fs::create_directories(root / "icons2");
    Touch(root / "icons1" / "mic.svg");
    Touch(root / "icons2" / "mic.svg");
    Touch(root / "icons2" / "cam.svg");
    Touch(root / "icons2" / "avatar.png");
    // Placed one level above the icon folders, so that "../secret" would reach a real file if the
    // name were simply joined to a folder.
    Touch(root / "secret.svg");

    EXPECT_EQ(VHVSVGMgr::PathForIcon("mic"), "") << "nothing registered yet";
    ASSERT_TRUE(VHVSVGMgr::RegisterBundle((root / "icons1").string()));
    ASSERT_TRUE(VHVSVGMgr::RegisterBundle((root / "icons2").string()));
    EXPECT_FALSE(VHVSVGMgr::RegisterBundle((root / "nope").string()));
    ASSERT_TRUE(VHVImageRegistry::RegisterBundle((root / "icons2").string()));

    // Both folders hold mic.svg, so the result shows that the first registered folder is
    // preferred.
    EXPECT_EQ(fs::path(VHVSVGMgr::PathForIcon("mic")), root / "icons1" / "mic.svg");
    EXPECT_EQ(fs::path(VHVSVGMgr::PathForIcon("cam")), root / "icons2" / "cam.svg");
    EXPECT_EQ(VHVSVGMgr::PathForIcon("avatar"), "") << "icons are .svg only";
    EXPECT_EQ(fs::path(VHVImageRegistry::PathForImage("avatar")), root / "icons2" / "avatar.png");
    EXPECT_EQ(VHVImageRegistry::PathForImage("cam"), "");
    for (const char* name : {"", "../secret", "..", "sub/mic"}) {
        EXPECT_EQ(VHVSVGMgr::PathForIcon(name), "") << name;
    }

    VHVSVGMgr::Reset();
    EXPECT_EQ(VHVSVGMgr::PathForIcon("cam"), "");
}

TEST(EventTrackTest, RecordsEveryEventInOrderUntilCleared) {
    // There is no fixture here, so the test clears the shared record itself at the start and again
    // at the end.
    EventTrack::ClearRecorded();
    EventTrack::AddEventTrackingLog("meeting_join", {{"source", "toolbar"}, {"video", "on"}});
    EventTrack::AddEventTrackingLog("meeting_leave");
    auto events = EventTrack::RecordedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "meeting_join");
    EXPECT_EQ(events[0].properties.at("source"), "toolbar");
    EXPECT_EQ(events[0].properties.at("video"), "on");
    EXPECT_EQ(events[1].name, "meeting_leave");
    EXPECT_TRUE(events[1].properties.empty());
    EventTrack::ClearRecorded();
    EXPECT_TRUE(EventTrack::RecordedEvents().empty());
}

}  // namespace
