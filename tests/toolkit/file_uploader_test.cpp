// The file picker: what a chosen file must be for the picker to take it.
#include <gtest/gtest.h>

#include <hUI/file_uploader.h>
#include <hUI/hui.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The tests create real files in a temporary folder, offer their paths to a mounted picker and
// check both the returned answer and what onSelect heard. A file is taken only if it passes the
// filters and the size limit that were set, and a refused one must not reach the handler. The
// folder lives as long as the fixture object, so each test starts with an empty one.
class FileUploaderTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    FileUploaderTest() : dir_(fs::temp_directory_path() / ("hui-file-uploader-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    // The error_code overload is used so that a failed removal does not throw out of the
    // destructor.
    ~FileUploaderTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The stream is a temporary that closes at the end of its statement, so the file has its full
    // size before the path is returned.
    std::string Write(const std::string& name, std::size_t bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
        return p.string();
    }
    fs::path dir_;
};

TEST_F(FileUploaderTest, TakesOnlyARegularFileOfItsFiltersWithinTheLimit) {
    std::vector<std::string> chosen;
    auto tree = hui::Mount(hui::FileUploader()
                               .filters({"mp3", "wav"})
                               .sizeLimit(1)
                               .id("picker")
                               .onSelect([&](const std::string& path) { chosen.push_back(path); }));
    hui::Node* picker = tree->FindById("picker");
    const std::string upper = Write("Greeting.WAV", 10);
    fs::create_directories(dir_ / "folder.mp3");
    struct Case {
        std::string path;
        bool taken;
    };
    // The limit of 1 stands for 1024 * 1024 bytes: 1048576 is taken and 1048577 is not. The files
    // are written while this list is built, before the first pick.
    const std::vector<Case> cases = {
        {Write("greeting.mp3", 1024 * 1024), true},       // at the limit
        {upper, true},                                    // any case
        {Write("big.wav", 1024 * 1024 + 1), false},       // over the limit
        {Write("notes.txt", 10), false},                  // outside the filters
        {Write("greeting.mp3.txt", 10), false},           // the final extension counts
        {Write("mp3", 10), false},                        // no extension at all
        {(dir_ / "missing.mp3").string(), false},         // nothing there
        {(dir_ / "folder.mp3").string(), false},          // a folder
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, so a refused path must leave the list empty.
        chosen.clear();
        EXPECT_EQ(picker->PickFile(c.path), c.taken);
        EXPECT_EQ(chosen, c.taken ? std::vector<std::string>{c.path} : std::vector<std::string>{});
    }
}

TEST_F(FileUploaderTest, WithoutFiltersOrLimitAnyFileIsTakenAndOtherControlsPickNothing) {
    int picks = 0;
    hui::State<bool> enabled{false};
    auto tree = hui::Mount(hui::VerticalStack{
        hui::FileUploader().id("any").onSelect([&](const std::string&) { ++picks; }),
        hui::FileUploader().id("off").enabled(enabled).onSelect([&](const std::string&) { ++picks; }),
        hui::BasicButton("Go").id("button")});
    const std::string path = Write("anything.bin", 20 * 1024 * 1024);
    EXPECT_TRUE(tree->FindById("any")->PickFile(path));
    EXPECT_FALSE(tree->FindById("off")->PickFile(path)) << "a disabled picker takes nothing";
    EXPECT_FALSE(tree->FindById("button")->PickFile(path));
    // Both pickers count into the same variable, so 1 also shows that the disabled one reported
    // nothing.
    EXPECT_EQ(picks, 1);
}

}  // namespace
