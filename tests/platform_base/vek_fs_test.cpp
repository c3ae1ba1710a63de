// The host's file services: only a file inside the temporary folder passes
// the check a delete needs, however the path is spelled.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <vekbase/folders.h>
#include <vekbase/vek_fs.h>

namespace {

namespace fs = std::filesystem;

class VekFsTest : public ::testing::Test {
protected:
    // Leftovers under the same name are wiped first, then the root is set before the temporary
    // folder is asked for, so that temp lies under base. The tests write into temp without
    // creating it themselves.
    VekFsTest() {
        fs::remove_all(base);
        Vek::SpecialFolders::SetRoot((base / "root").string());
        temp = Vek::SpecialFolders::GetTempFolder();
        fs::create_directories(base / "outside");
    }
    ~VekFsTest() override {
        Vek::SpecialFolders::SetRoot("");
        fs::remove_all(base);
    }
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

    // The process id keeps test programs running at the same time out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("hui-vek-fs-test-" + std::to_string(::getpid()));
    fs::path temp;
};

TEST_F(VekFsTest, OnlyPathsInsideTheTemporaryFolderAreSafe) {
    EXPECT_EQ(vek_fs_tmppath().str(), temp.string());
    Touch(temp / "setting_phone_record_7.wav");
    Touch(base / "outside" / "keep.wav");
    // Both links sit inside temp while their targets lie in outside, so the text of the path alone
    // looks acceptable. The expected refusals hold only if links are followed.
    fs::create_directory_symlink(base / "outside", temp / "escape");
    fs::create_symlink(base / "outside" / "keep.wav", temp / "link.wav");
    const std::string t = temp.string();
    // A file need not exist to pass, and neither does a folder cancelled by "..": sub is never
    // created. The temporary folder itself is refused, with or without a closing slash.
    const struct {
        std::string path;
        bool safe;
    } cases[] = {
        {t + "/setting_phone_record_7.wav", true},
        {t + "/not_yet_written.wav", true},
        {t + "//./setting_phone_record_7.wav", true},
        {t + "/sub/../setting_phone_record_7.wav", true},
        {t + "/../outside/keep.wav", false},
        {t + "/../../root/temp/../outside/keep.wav", false},
        {t + "/escape/keep.wav", false},  // a folder link leading out
        {t + "/link.wav", false},         // a file link leading out
        {t, false},
        {t + "/", false},
        {t + "foo/x.wav", false},  // a sibling whose name starts like the folder
        {"setting_phone_record_7.wav", false},
        {"", false},
        {(base / "outside" / "keep.wav").string(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(vek_safe_path(c.path), c.safe) << c.path;
}

TEST_F(VekFsTest, DeleteRemovesFilesNeverFolders) {
    Touch(temp / "a.wav");
    EXPECT_TRUE(vek_fs_delete((temp / "a.wav").string()));
    EXPECT_FALSE(fs::exists(temp / "a.wav"));
    EXPECT_FALSE(vek_fs_delete((temp / "a.wav").string()));
    fs::create_directory(temp / "dir");
    // The folder is empty, so std::filesystem::remove would take it; the refusal has to come from
    // its being a folder.
    EXPECT_FALSE(vek_fs_delete((temp / "dir").string()));
    EXPECT_TRUE(fs::is_directory(temp / "dir"));
    EXPECT_FALSE(vek_fs_delete(""));
}

}  // namespace
