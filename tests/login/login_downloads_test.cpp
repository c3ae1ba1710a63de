// The login card's pictures: fetched once into the application-data folder
// on the host's downloader, and the host's logout resources tidied.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <vekbase/folders.h>

#include "login_fixture.h"

namespace login_test {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

// Works on real files below the folders the manager reports, so a test can plant a cached, partial
// or linked file and then see what the manager did with it.
class LoginPictures : public SignedOut {
protected:
    static std::string Images() { return CLoginTabsIntroductionMgr::GetTabsImagesFolder(); }
    static void Write(const fs::path& path, const std::string& text = "x") {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Adds one for each recorded call that begins with StartDownload(, so releases and other
    // downloader calls do not count.
    std::size_t Started() {
        std::size_t n = 0;
        for (const auto& c : Downloader().Calls()) n += c.rfind("StartDownload(", 0) == 0;
        return n;
    }
};

TEST_F(LoginPictures, EveryPictureIsFetchedOnceIntoAPrivateFolder) {
    MountCard();
    EXPECT_EQ(Started(), 29u);
    for (const auto& call : Downloader().Calls()) EXPECT_EQ(call.rfind("StartDownload(https://", 0), 0u) << call;
    struct stat info {};
    ASSERT_EQ(::stat(Images().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Building again fetches nothing more.
    MountCard();
    // No download has finished yet, so no file is there to stop a second fetch; the 29 pending
    // entries have to do it.
    EXPECT_EQ(Started(), 29u);
    EXPECT_EQ(Tabs()->PendingImageCount(), 29u);
}

TEST_F(LoginPictures, ACachedPictureIsNotFetchedAgain) {
    // Planted before the card is mounted, since mounting is what starts the downloads: 29 pictures
    // minus this one gives 28.
    Write(fs::path(Images()) / "login_tab_phone_bg.png");
    MountCard();
    EXPECT_EQ(Started(), 28u);
    EXPECT_THAT(Downloader().Calls(), Not(Contains(::testing::HasSubstr("login_tab_phone_bg.png)"))));
}

TEST_F(LoginPictures, WithoutADownloaderOrATaskNothingStarts) {
    // With no task generated, a picture must not be counted as pending either, or it would wait
    // for a completion that cannot come.
    Downloader().SetGenerateFails(true);
    MountCard();
    EXPECT_THAT(Downloader().Calls(), IsEmpty());
    EXPECT_EQ(Tabs()->PendingImageCount(), 0u);
}

TEST_F(LoginPictures, ACompletionReleasesItsTaskAndAFailureLeavesNoPartialFile) {
    MountCard();
    const std::string whole = "whole picture", half = "half";
    ASSERT_TRUE(Downloader().Finish("login_tab_mail_bg.png", 0, &whole));
    // A nonzero result is a failure even though some bytes were written: the file is removed, but
    // the task is released just as after a success.
    ASSERT_TRUE(Downloader().Finish("login_tab_mail_bg_dark.png", 7, &half));
    EXPECT_TRUE(fs::exists(fs::path(Images()) / "login_tab_mail_bg.png"));
    EXPECT_FALSE(fs::exists(fs::path(Images()) / "login_tab_mail_bg_dark.png"));
    EXPECT_THAT(Downloader().Calls(), Contains("ReleaseDownloadTask(login_tab_mail_bg.png)"));
    EXPECT_THAT(Downloader().Calls(), Contains("ReleaseDownloadTask(login_tab_mail_bg_dark.png)"));
    // 29 started minus one success and one failure.
    EXPECT_EQ(Tabs()->PendingImageCount(), 27u);
}

// A completion that belongs to none of the pictures triggers the tidying: __MACOSX is deleted, the
// entries of halvo_logout_resources move up one level, and the emptied folder goes. An entry that
// already exists above is replaced, so page.html changes from old to new.
TEST_F(LoginPictures, AForeignCompletionTidiesTheLogoutResourcesWithoutFollowingLinks) {
    MountCard();
    // A pending picture has a partial file.
    Write(fs::path(Images()) / "login_tab_notes_bg.png", "partial");
    const fs::path root = CLoginTabsIntroductionMgr::GetLogoutResourcesFolder();
    const fs::path outside = fs::path(Vek::SpecialFolders::GetRoot()) / "outside";
    Write(outside / "keep.txt");
    Write(root / "__MACOSX" / "junk");
    Write(root / "halvo_logout_resources" / "page.html", "new");
    // A hidden entry must not keep the folder from being removed.
    Write(root / "halvo_logout_resources" / ".hidden");
    Write(root / "page.html", "old");
    fs::create_directory_symlink(outside, root / "halvo_logout_resources" / "linked");

    Downloader().FinishForeign(0);
    EXPECT_FALSE(fs::exists(root / "__MACOSX"));
    EXPECT_FALSE(fs::exists(root / "halvo_logout_resources"));
    std::ifstream moved(root / "page.html");
    std::string text;
    moved >> text;
    EXPECT_EQ(text, "new");
    // The link moved as a link; what it points at is untouched.
    EXPECT_TRUE(fs::is_symlink(root / "linked"));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    // Every pending picture was released, its partial file gone.
    EXPECT_EQ(Tabs()->PendingImageCount(), 0u);
    EXPECT_FALSE(fs::exists(fs::path(Images()) / "login_tab_notes_bg.png"));
}

// Here the two folder names are themselves links. Following them would delete the outside keep
// file or move secret.txt into the root, so both targets have to stay as they were.
TEST_F(LoginPictures, LinksInPlaceOfTheFoldersAreLeftAlone) {
    MountCard();
    const fs::path root = CLoginTabsIntroductionMgr::GetLogoutResourcesFolder();
    const fs::path outside = fs::path(Vek::SpecialFolders::GetRoot()) / "outside";
    Write(outside / "halvo_logout_resources" / "secret.txt");
    Write(outside / "__MACOSX" / "keep");
    fs::create_directories(root);
    fs::create_directory_symlink(outside / "__MACOSX", root / "__MACOSX");
    fs::create_directory_symlink(outside / "halvo_logout_resources", root / "halvo_logout_resources");
    Downloader().FinishForeign(0);
    EXPECT_TRUE(fs::exists(outside / "__MACOSX" / "keep"));
    EXPECT_TRUE(fs::exists(outside / "halvo_logout_resources" / "secret.txt"));
    EXPECT_FALSE(fs::exists(root / "secret.txt"));
}

TEST_F(LoginPictures, AFailedForeignCompletionOnlyReleases) {
    MountCard();
    const fs::path root = CLoginTabsIntroductionMgr::GetLogoutResourcesFolder();
    Write(root / "__MACOSX" / "junk");
    Downloader().FinishForeign(3);
    // The junk folder survives because a failed result skips the tidying, yet the pending pictures
    // are still released, from 29 down to 0.
    EXPECT_TRUE(fs::exists(root / "__MACOSX" / "junk"));
    EXPECT_EQ(Tabs()->PendingImageCount(), 0u);
}

}  // namespace
}  // namespace login_test
