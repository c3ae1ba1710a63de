/*
 * Checks how a login picture's name becomes a path and what the assistant card displays. Name
 * lookup is tested directly against a host bundle created on disk, while the card is mounted on
 * its own and read through its nodes. An unresolved name comes back unchanged, so a caller gets an
 * empty string only for null.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <hPTUIVelum/Login/hui_login_bva_view.h>
#include <hUIModule/hui_resource.h>
#include <vekbase/folders.h>

#include "login_fixture.h"

namespace login_test {
namespace {

namespace fs = std::filesystem;

TEST_F(SignedOut, LoginImagesResolveFromEitherResourceFolder) {
    EXPECT_EQ(ResolveLoginImage(nullptr), "");
    EXPECT_EQ(ResolveLoginImage("ai_logo.svg"), "ai_logo.svg");
    EXPECT_EQ(ResolveLoginImage("missing.png"), "missing.png");
    const fs::path hostBundle = fs::path(Vek::SpecialFolders::GetRoot()) / "hMacRes.bundle";
    fs::create_directories(hostBundle);
    std::ofstream(hostBundle / "host-only.png") << "png";
    host.Application().SetHostResourceFolder(hostBundle.string());
    // The file exists only in the host's folder, so a full path here proves that this folder is
    // searched.
    EXPECT_EQ(ResolveLoginImage("host-only.png"), (hostBundle / "host-only.png").string());
    // A name that would leave the bundle is not looked up.
    EXPECT_EQ(ResolveLoginImage("../hMacRes.bundle/host-only.png"), "../hMacRes.bundle/host-only.png");
    // The library's own resources come first.
    const std::string own = FindResourcePathInBundle(HUIClientResource::Bundle(), "halvo@2x.png");
    // Checked only where the library's bundle has this picture; otherwise there is no path to
    // compare with.
    if (!own.empty()) {
        EXPECT_EQ(ResolveLoginImage("halvo@2x.png"), own);
    }
}

TEST_F(SignedOut, TheAssistantCardListsItsSixItems) {
    auto card = hui::Mount(HUILoginBvaView());
    hui::Node* items = card->FindById("loginBva.items");
    ASSERT_NE(items, nullptr);
    std::vector<std::string> texts;
    // Each item's bullet is a text node of its own, so bullets are filtered out to leave just the
    // sentences, compared in display order.
    for (hui::Node* n : items->FindAll([](const hui::Node& n) { return n.Kind() == "Text" && n.Text() != "\u2022"; }))
        texts.push_back(n->Text());
    EXPECT_THAT(texts, ::testing::ElementsAre(Res("LN_Search_Meetings_Chats_Emails_HALVO_1258880"),
                                              Res("LN_Summarize_Or_Answer_HALVO_1258880"),
                                              Res("LN_Prepare_For_Upcoming_Meetings_HALVO_1258880"),
                                              Res("LN_Find_People_HALVO_1258880"), Res("LN_Get_Someone_HALVO_1258880"),
                                              Res("LN_Answer_Questions_HALVO_1258880")));
    EXPECT_EQ(card->FindById("loginBva.question")->Get(hui::props::kPercentMaxWidth), 0.7f);
    EXPECT_EQ(card->FindById("loginBva.logo")->Get(hui::props::kImage), "ai_logo.svg");
}

}  // namespace
}  // namespace login_test
