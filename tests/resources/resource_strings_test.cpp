/*
 * Tests how resources are found: the folder the library uses, the string lookups over the
 * registered bundles, and the file lookup inside one bundle. The folder and the registries are
 * process-wide state, so ResStringTest adds its own strings in SetUp and puts everything back in
 * TearDown. The file lookup tests use a scratch folder and a bundle that records what it was
 * asked, which separates the bundle's own answer from the fallback to the folder.
 */
#include <gtest/gtest.h>

#include <Velum/velum.h>
#include <fake_host/fake_host.h>
#include <hUIModule/hResString.h>
#include <hUIModule/hui_resource.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Resolves symbolic links and dot segments, so two spellings of one folder compare equal; the path
// need not exist in full.
std::string Canonical(const std::string& p) { return fs::weakly_canonical(p).string(); }

// Puts the registries back to the library's own folder only.
void RestoreLibraryResources() {
    // The resets come first: they drop whatever a test registered, and setting the folder
    // afterwards makes the library's own resources available again. In the other order the resets
    // would clear what had just been set up.
    VHVLocalized::Reset();
    VHVSVGMgr::Reset();
    VHVImageRegistry::Reset();
    ASSERT_TRUE(HUIClientResource::SetResourceDirForTesting(HUI_TEST_RESOURCES_DIR));
}

TEST(Resources, FoundNextToTheLibraryAtLoad) {
    // No test set anything yet in this process when it runs first; in any
    // order, the folder in use is the build tree's copy.
    ASSERT_FALSE(HUIClientResource::ResourceDir().empty());
    EXPECT_EQ(Canonical(HUIClientResource::ResourceDir()), Canonical(HUI_TEST_RESOURCES_DIR));
    ASSERT_NE(HUIClientResource::Bundle(), nullptr);
    EXPECT_EQ(HUIClientResource::Bundle()->ResourcePath(), HUIClientResource::ResourceDir());
}

class ResStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        extra_.Write("strings/en.strings",
                     "\"T_Format\" = \"%d of %@ (%s) %@\";\n"
                     "\"T_Arg\" = \"50%@ %n\";\n"
                     "\"T_Empty\" = \"\";\n");
        // Searched after the library's own folder.
        ASSERT_TRUE(VHVLocalized::RegisterBundle(extra_.Str()));
    }
    // Runs before the fixture's members are destroyed, so the registries let go of the extra
    // folder before TempFolder deletes it.
    void TearDown() override { RestoreLibraryResources(); }

    fake_host::FakeHost host_;
    TempFolder extra_;
};

TEST_F(ResStringTest, OneKey) {
    EXPECT_EQ(hResString::LoadResString("Back"), "Back");  // text equal to its key is still a text
    EXPECT_EQ(hResString::LoadResString("LN_Drafts_Action_Delete_426427"), "Delete");
    // An unknown key gives an empty string and not the key itself, which is why the "Back" case
    // above shows a real lookup.
    EXPECT_EQ(hResString::LoadResString("LN_No_Such_Key_000001"), "");
    EXPECT_EQ(hResString::LoadResString(""), "");
}

TEST_F(ResStringTest, TwoKeys) {
    // Both keys are looked up first, then each "%@" of the format text is replaced by the argument
    // text. T_Format is "%d of %@ (%s) %@" and T_Arg is "50%@ %n", so both marks are filled while
    // the inserted "%@" is not scanned again. A missing or empty text on either side makes the
    // whole result empty.
    struct Case {
        const char* format;
        const char* arg;
        const char* expected;
    } cases[] = {
        {"LN_AX_LearnMoreAbout_%@_644461", "Back", "Learn more about Back"},
        // Literal replacement: no printf conversion, the argument's own "%@" stays.
        {"T_Format", "T_Arg", "%d of 50%@ %n (%s) 50%@ %n"},
        {"LN_AX_LearnMoreAbout_%@_644461", "LN_No_Such_Key_000001", ""},
        {"LN_No_Such_Key_000001", "Back", ""},
        {"LN_AX_LearnMoreAbout_%@_644461", "T_Empty", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hResString::LoadResString(c.format, c.arg), c.expected) << c.format << " / " << c.arg;
}

TEST_F(ResStringTest, OverriddenFolderIsUsedForStringsIconsAndImages) {
    TempFolder other;
    other.Write("strings/en.strings", "\"Back\" = \"Zurueck\";\n");
    other.Write("gear.svg", "<svg/>");
    other.Write("banner.png", "png");

    // A folder that does not exist is refused, and the one in use stays in use.
    EXPECT_FALSE(HUIClientResource::SetResourceDirForTesting((other.Path() / "missing").string()));
    EXPECT_EQ(Canonical(HUIClientResource::ResourceDir()), Canonical(HUI_TEST_RESOURCES_DIR));

    // Emptying the registries before the switch leaves the new folder as the only source, so
    // "Back" cannot be answered from the library's own table.
    VHVLocalized::Reset();
    VHVSVGMgr::Reset();
    VHVImageRegistry::Reset();
    ASSERT_TRUE(HUIClientResource::SetResourceDirForTesting(other.Str()));
    EXPECT_EQ(HUIClientResource::ResourceDir(), other.Str());
    EXPECT_EQ(HUIClientResource::Bundle()->ResourcePath(), other.Str());
    EXPECT_EQ(hResString::LoadResString("Back"), "Zurueck");
    EXPECT_EQ(VHVSVGMgr::PathForIcon("gear"), (other.Path() / "gear.svg").string());
    EXPECT_EQ(VHVImageRegistry::PathForImage("banner"), (other.Path() / "banner.png").string());
}

// Records what FindResourcePathInBundle asks.
class RecordingBundle : public HUIBundle {
public:
    using HUIBundle::HUIBundle;
    // Notes the question, then either forwards to the real lookup or plays a bundle that finds
    // nothing, depending on answer. The list is mutable because this override has to be const.
    std::string PathForResource(const std::string& name, const std::string& type) const override {
        asked.emplace_back(name, type);
        return answer ? HUIBundle::PathForResource(name, type) : std::string();
    }
    mutable std::vector<std::pair<std::string, std::string>> asked;
    bool answer = true;
};

class FindResourceTest : public ::testing::Test {
protected:
    // The bundle is only the res subfolder; secret.txt lies one level above it, so that
    // "../secret.txt" names a file that really exists and a refusal cannot be mistaken for a
    // missing file.
    void SetUp() override {
        root_.Write("secret.txt");
        root_.Write("res/logo.png");
        root_.Write("res/README");
        root_.Write("res/archive.tar.gz");
        root_.Write("res/sub/inner.png");
        folder_ = (root_.Path() / "res").string();
    }
    TempFolder root_;
    std::string folder_;
};

TEST_F(FindResourceTest, AsksTheBundleBySplitName) {
    using Asked = std::pair<std::string, std::string>;
    // The name is split at its last dot: "archive.tar.gz" is asked as "archive.tar" and "gz", and
    // "README", having no dot, is asked with an empty type.
    struct Case {
        const char* name;
        Asked asked;
        const char* found;  // relative to the folder, "" for none
    } cases[] = {
        {"logo.png", {"logo", "png"}, "logo.png"},
        {"README", {"README", ""}, "README"},
        {"archive.tar.gz", {"archive.tar", "gz"}, "archive.tar.gz"},
        {"missing.png", {"missing", "png"}, ""},
    };
    for (const Case& c : cases) {
        RecordingBundle bundle(folder_);
        std::string found = FindResourcePathInBundle(&bundle, c.name);
        ASSERT_EQ(bundle.asked.size(), 1u) << c.name;
        EXPECT_EQ(bundle.asked[0], c.asked) << c.name;
        EXPECT_EQ(found, *c.found ? (fs::path(folder_) / c.found).string() : "") << c.name;
    }
}

TEST_F(FindResourceTest, FallsBackToTheFolderWhenTheBundleHasNoAnswer) {
    RecordingBundle bundle(folder_);
    bundle.answer = false;
    EXPECT_EQ(FindResourcePathInBundle(&bundle, "logo.png"), (fs::path(folder_) / "logo.png").string());
    // A directory is accepted as well, so the fallback tests that the entry exists and not that it
    // is a regular file.
    EXPECT_EQ(FindResourcePathInBundle(&bundle, "sub"), (fs::path(folder_) / "sub").string());
    EXPECT_EQ(FindResourcePathInBundle(&bundle, "nothing.png"), "");
}

TEST_F(FindResourceTest, RefusesNamesThatLeaveTheFolder) {
    // "sub/inner.png" does exist inside the folder and is still refused: a name must be a single
    // path component. The backslash form is refused too.
    for (const char* name : {"../secret.txt", "sub/inner.png", "..", ".", "", "sub\\inner.png",
                             "/etc/passwd"}) {
        RecordingBundle bundle(folder_);
        bundle.answer = false;
        EXPECT_EQ(FindResourcePathInBundle(&bundle, name), "") << name;
        // The refusal has to come before the bundle is consulted, so nothing may have been
        // recorded.
        EXPECT_TRUE(bundle.asked.empty()) << name;
    }
    // The bundle's own lookup refuses them as well.
    HUIBundle bundle(folder_);
    EXPECT_EQ(bundle.PathForResource("../secret", "txt"), "");
    EXPECT_EQ(bundle.PathForResource("logo", "../png"), "");
    EXPECT_EQ(FindResourcePathInBundle(nullptr, "logo.png"), "");
}

}  // namespace
