// Outside input met away from the JSON pages: policy texts the host holds,
// the resource folder it names, and log lines that quote such text.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <Velum/velum.h>
#include <fake_host/fake_host.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h>
#include <vekbase/logging.h>

namespace {

namespace fs = std::filesystem;

// Deeper than JsonCpp's own nesting limit, where it throws instead of failing.
const std::string kTooDeep = std::string(1001, '[') + std::string(1001, ']');

TEST(OutsideInput, PolicyTextsTooDeepForTheJsonReaderReadAsNoList) {
    fake_host::FakeHost host;
    host.SeedString(151, R"({"products":[{"key":"halvo","name":"Halvo"}]})");
    CNotifSoundsSettingDataModel& model = *CNotifSoundsSettingDataModel::GetInstance();
    model.UpdateAllAutoDetectedVoiceActivityList();
    ASSERT_EQ(model.autoDetectedVoiceApps.Get().size(), 1u);  // the list is read at all

    host.SeedString(151, R"({"products":)" + kTooDeep + "}");
    host.SeedString(150, kTooDeep);
    EXPECT_NO_THROW(model.UpdateAllAutoDetectedVoiceActivityList());
    EXPECT_TRUE(model.autoDetectedVoiceApps.Get().empty());
    std::map<Vek::CStringT<char>, bool> saved;
    EXPECT_FALSE(model.GetOsRecordingProductBlacklist(saved));
    CNotifSoundsSettingDataModel::ReleaseInstance();
}

// A resource folder whose strings table is a FIFO, a directory or far too
// large is ignored, without blocking on the FIFO.
TEST(OutsideInput, AStringsTableThatIsNoBoundedRegularFileIsIgnored) {
    const fs::path root = fs::temp_directory_path() / ("hui_outside_" + std::to_string(::getpid()));
    fs::remove_all(root);
    struct Case {
        const char* name;
        bool registered;
    };
    const Case cases[] = {{"regular", true}, {"fifo", false}, {"directory", false}, {"huge", false}};
    for (const auto& c : cases) {
        const fs::path strings = root / c.name / "strings";
        fs::create_directories(strings);
        const fs::path table = strings / "en.strings";
        const std::string name = c.name;
        if (name == "regular") {
            std::ofstream(table) << "\"Outside_Key\" = \"outside\";\n";
        } else if (name == "fifo") {
            ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0);
        } else if (name == "directory") {
            fs::create_directories(table);
        } else {
            std::ofstream(table).close();
            fs::resize_file(table, std::uintmax_t{64} << 20);  // sparse: no disk used
        }
        EXPECT_EQ(VHVLocalized::RegisterBundle((root / c.name).string()), c.registered) << c.name;
    }
    EXPECT_EQ(VHVLocalized::Localized("Outside_Key"), "outside");
    VHVLocalized::Reset();
    fs::remove_all(root);
}

// The log stand-in prints to standard error only when asked at start, so the
// line is looked at in a child process of its own.
TEST(OutsideInputDeathTest, LogLinesOnATerminalCarryNoControlBytes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::setenv("HUI_LOG_STDERR", "1", 1);
            logging::LogMessage("f.cpp", 7, 2).stream() << "whitelist:\x1b]0;t\x07\nforged \\ line";
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "f\\.cpp:7 whitelist:\\\\x1b\\]0;t\\\\x07\\\\x0aforged \\\\\\\\ line\n$");
}

}  // namespace
