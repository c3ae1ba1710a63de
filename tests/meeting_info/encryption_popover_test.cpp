// The security popover: the manager's pages, window and events, and the
// pages as a user meets them.
#include <cmath>
#include <limits>

#include <fake_host/encryption_sink.h>
#include <hVideoUIVelum/meeting_component/encryption/meeting_encryption_texts.h>
#include <hUI/environment.h>
#include <test_support/test_support.h>
#include <vekbase/logging.h>

#include "meeting_info_fixture.h"

namespace {

using namespace meeting_info_test;
namespace uui = ns_hv_conf_universal_ui;

// A fixture that fills the fake host's records, lets the real manager build its popover from them
// and records what comes out. A test changes a record or calls the manager, runs the main loop so
// that posted work is done, then looks at the window's nodes, the manager's states or the calls
// kept by the sink and the environment. The manager pointer can be null, so each test asserts it
// before use.
class EncryptionPopoverTest : public MeetingInfoTest {
protected:
    // The records are filled before the refresh, so the manager's states hold them even before the
    // first show. The sink is attached last and does not hear what the refresh reports.
    EncryptionPopoverTest() {
        auto& enc = data.Encryption();
        enc.sectionShown = 1;
        enc.kind = 2;
        enc.endToEndOn = 1;
        enc.canVerify = 1;
        enc.unencryptedPresent = 1;
        enc.unencryptedCount = 2;
        enc.learnMoreShown = 1;
        enc.learnMoreUrl = Vek::CStringT<char>("https://example.test/e2ee");
        // With these flags both the authenticate link and the settings link show; the test of the
        // host actions clicks each of them.
        data.Authentication() = uui::AuthenticationFlags{1, 1, 0, 1};
        auto& dc = data.DataCenter();
        dc.kind = uui::CONF_DC_REGION_TYPE_PUBLIC;
        dc.text1 = Vek::CStringT<char>("Halvo");
        dc.dataCenterNames = {Vek::CStringT<char>("Oslo")};
        dc.learnMoreShown = 1;
        dc.learnMoreUrl = Vek::CStringT<char>("https://example.test/dc");
        auto& code = data.SecurityCode();
        code.hasCode = 1;
        // Forty characters make eight groups of five on the code page. The first group is "12345",
        // the text the tests look for to tell that page and this code.
        code.code = Vek::CStringT<char>("1234567890123456789012345678901234567890");
        auto& ex = data.Unencrypted();
        ex.listAvailable = 1;
        ex.count = 2;
        ex.entries = {uui::UnencryptedEntry{0, Vek::CStringT<char>("Ada"), 1, 0, 0, 0}};
        data.SecurityActions() = uui::SecurityActionFlags{1, 1};
        enc_ = GetMeetingEncryptionManager();
        if (enc_) {
            enc_->RefreshEncryptionInfo();
            enc_->SetSink(&encSink);
        }
    }
    // The sink is a member of the fixture, so the manager has to drop its pointer before the
    // members go. The manager is asked for again because enc_ is still set after a test has
    // stopped the library, while the getter then returns null.
    ~EncryptionPopoverTest() override {
        if (GetMeetingEncryptionManager()) GetMeetingEncryptionManager()->SetSink(nullptr);
    }

    // Null once the popover is closed, but not when it is only hidden. Ask again after each step
    // that may close or rebuild the window instead of keeping the pointer.
    hui::HUIWindow* Popover() { return enc_ && enc_->Window() ? enc_->Window().get() : nullptr; }
    hui::Node* InPopover(const std::string& text) {
        return Popover() && Popover()->Content() ? Popover()->Content()->FindByText(text) : nullptr;
    }
    // The link carrying that text (a label may carry the same words).
    hui::Node* LinkInPopover(const std::string& text) {
        if (!Popover() || !Popover()->Content()) return nullptr;
        return Popover()->Content()->Root()->FindFirst(
            [&](const hui::Node& n) { return n.Kind() == "Link" && n.Text() == text; });
    }
    // The control a user clicks, found by the name assistive technology reads.
    hui::Node* Named(const std::string& name) {
        // Shown nodes only: a control that is hidden at the moment counts as absent, which lets a
        // test check that a row is gone.
        if (!Popover() || !Popover()->Content()) return nullptr;
        return Popover()->Content()->Root()->FindFirst(
            [&](const hui::Node& n) { return n.Get(hui::props::kAccessibilityName) == name && n.IsShown(); });
    }
    // Calls without an argument pass the same parent, so a popover that is already open keeps its
    // window. The loop runs until idle because part of the work is posted, and checks made earlier
    // could see a half-finished popover.
    void ShowPopover(std::uint64_t parent = 0x71) {
        enc_->Show(parent);
        Vek::RunLoop::Main().RunUntilIdle();
    }
    static std::vector<std::string> Opened() {
        std::vector<std::string> out;
        for (const auto& c : hui::Environment::Instance().CallsNamed("OpenUrlWithDefaultBrowser"))
            out.push_back(c.args.empty() ? std::string() : c.args[0]);
        return out;
    }

    fake_host::RecordingEncryptionMgrSink encSink;
    // Not owned, and fetched once in the constructor. It must not be used after the library has
    // stopped.
    MeetingEncryptionManager* enc_ = nullptr;
};

// Follows the two page values: the stored mode, which picks the page for the next show, and the
// current page, which changes at once while the popover is visible.
TEST_F(EncryptionPopoverTest, AHiddenPopoverStoresThePageForTheNextShow) {
    ASSERT_TRUE(enc_);
    enc_->ShowPage(1);
    EXPECT_EQ(enc_->Mode(), 1u);
    EXPECT_EQ(enc_->GetCurrentPage(), 1);  // the mode while hidden
    EXPECT_EQ(enc_->currentPage.Get(), 0);
    ShowPopover();
    EXPECT_EQ(enc_->currentPage.Get(), 1);
    EXPECT_TRUE(InPopover(L("LN_E2e_Encryption_Title_171867")));
    EXPECT_EQ(Popover()->GetTitle(), L("LN_Meeting_Security_841796"));
    EXPECT_EQ(Popover()->Data().styleFlags, 0x10000u);

    enc_->Close();
    // Without a code the show falls back to page 0 but leaves the stored mode at 1, so the request
    // is not lost.
    data.SecurityCode().hasCode = 0;  // page 1 needs a code
    ShowPopover();
    EXPECT_EQ(enc_->currentPage.Get(), 0);
    EXPECT_EQ(enc_->Mode(), 1u);

    enc_->ShowPage(7);  // visible: at once, any other value is page 0
    EXPECT_EQ(enc_->currentPage.Get(), 0);
    enc_->ShowPage(2);
    EXPECT_EQ(enc_->GetCurrentPage(), 2);
    EXPECT_TRUE(enc_->IsCurrentPage(2));
    // The fixture's only entry is Ada with the audio flag, so the list holds the audio sentence
    // with her name after a dash.
    EXPECT_TRUE(InPopover("- " + encryption_text::ReplacePlaceholders(L("LN_Unencrypted_Audio_211916"), {{"%@", "Ada"}})));
    enc_->Hide();
    EXPECT_EQ(enc_->currentPage.Get(), 0);
    EXPECT_TRUE(Popover());  // hidden, kept
    // Hidden again, so this reads the stored mode. It is still 1: ShowPage(7) and ShowPage(2) came
    // while the popover was visible and changed only the current page.
    EXPECT_EQ(enc_->GetCurrentPage(), 1);
}

TEST_F(EncryptionPopoverTest, CloseClosesOnceAndTheDestructionReleasesEverything) {
    ASSERT_TRUE(enc_);
    // Set before a window exists, and kept for the first show.
    enc_->SetPosition(900, 100);
    ShowPopover();
    EXPECT_TRUE(enc_->IsVisible());
    encSink.ClearCalls();
    enc_->Close();
    // The second call finds nothing to close, so the sink hears of one hiding, not two.
    enc_->Close();
    EXPECT_EQ(encSink.CallsOf("OnWindowHidden"), (Calls{"OnWindowHidden()"}));
    EXPECT_FALSE(Popover());
    EXPECT_FALSE(enc_->IsWindowVisible());
    // Without a window the getters give an empty frame and a zero handle, so callers need not
    // check for a window first.
    EXPECT_EQ(enc_->GetWindowFrame(), EncryptionWindowFrame{});
    EXPECT_EQ(enc_->GetNativeWindowHandle(), 0u);
    ShowPopover();  // a new window, the position forgotten
    ASSERT_TRUE(Popover());
    // A remembered anchor would put the right edge at 900: for a window 380 wide, the left edge at
    // 520. Any other left edge shows that closing dropped the position.
    EXPECT_NE(Popover()->GetFrame(false).left, 900 - std::trunc(Popover()->GetFrame(false).Width()));
}

// A long meeting opens the popover again and again: an open with its texts
// built and refreshed, a link clicked and a close leave nothing behind (once
// the host forgets what it heard, as a long-lived host must).
TEST_F(EncryptionPopoverTest, OpeningItAgainAndAgainHoldsNoMore) {
    ASSERT_TRUE(enc_);
    // A failed ASSERT in here leaves only the lambda, not the test, so the loops below would go on
    // to the next round.
    auto openOnce = [&] {
        ShowPopover();
        enc_->RefreshEncryptionInfo();
        ASSERT_TRUE(Popover() && Popover()->Content());
        if (hui::Node* link = Popover()->Content()->Root()->FindFirst(
                [](const hui::Node& n) { return n.Kind() == "Link"; }))
            link->ClickLink(0);
        Vek::RunLoop::Main().RunUntilIdle();
        // The link click may have closed the popover already; a second close does nothing, so
        // every round can end the same way.
        enc_->Close();
        Vek::RunLoop::Main().RunUntilIdle();
        host.ForgetCalls();
    };
    for (int i = 0; i < 50; ++i) openOnce();  // pools and caches reach their size
    // Measured after the warm-up rounds, so that what is allocated once and then reused is not
    // taken for growth.
    const std::size_t before = test_support::AllocatedBytes();
    for (int i = 0; i < 500; ++i) openOnce();
    const std::size_t after = test_support::AllocatedBytes();
    // The limit covers all 500 rounds together, about 8 bytes for each, so even one small block
    // kept per open fails. The unsigned difference cannot wrap where it is printed, since the
    // message appears only when after is the larger.
    EXPECT_LT(after, before + 4096) << "held " << (after - before) / 500.0 << " more bytes per open";
}

TEST_F(EncryptionPopoverTest, ANewParentRebuildsOnceAtTheLatestPosition) {
    ASSERT_TRUE(enc_);
    ShowPopover(0x71);
    // Kept in a variable so that the old window can still be asked whether it was closed after the
    // manager has moved on to the new one.
    auto first = enc_->Window();
    encSink.ClearCalls();
    // A window belongs to the parent it was made with, so another parent means closing it and
    // making a new one. The sink hears exactly one hiding and one showing for the whole exchange.
    enc_->Show(0x72);
    Vek::RunLoop::Main().RunUntilIdle();
    auto second = enc_->Window();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_EQ(second->Data().parentNativeWindow, reinterpret_cast<void*>(0x72));
    EXPECT_EQ(encSink.CallsOf("OnWindowShown"), (Calls{"OnWindowShown()"}));
    EXPECT_EQ(encSink.CallsOf("OnWindowHidden"), (Calls{"OnWindowHidden()"}));
    enc_->SetPosition(800, 300);
    const hui::Rect f = second->GetFrame(false);
    // The anchor gives the right edge, and the frame's top lies one height beyond y. A window of
    // 380 by 200 at (800, 300) has left 420 and top 500. Fractions of the size are cut off before
    // the sum.
    EXPECT_EQ(f.left, 800 - std::trunc(f.Width()));
    EXPECT_EQ(f.top, 300 + std::trunc(f.Height()));
    // Counted after the first shows, so the two that follow with an unchanged parent must add
    // nothing.
    const int adds = uui.MeetingInfo().SinkList().AddCalls();
    ShowPopover(0x72);
    ShowPopover(0x72);
    EXPECT_EQ(uui.MeetingInfo().SinkList().AddCalls(), adds);  // registered once
}

// Goes through what can hold the popover open when it is hidden from outside: keepOpen, closing on
// deactivation turned off, and a page switch. Each hiding is followed by a new Show, because the
// next one needs a visible window to start from.
TEST_F(EncryptionPopoverTest, APopoverThatStopsBeingShownClosesUnlessHeldOpen) {
    ASSERT_TRUE(enc_);
    ShowPopover();
    ASSERT_TRUE(enc_->shownFlag);
    enc_->keepOpen = true;
    Popover()->UserHide();
    EXPECT_TRUE(Popover());
    enc_->keepOpen = false;
    Popover()->Show();
    enc_->SetCloseOnDeactivate(false);
    Popover()->UserHide();
    EXPECT_TRUE(Popover());
    enc_->SetCloseOnDeactivate(true);
    Popover()->Show();
    // Good for one event only. The first hiding uses it up and leaves shownFlag true; the second,
    // with nothing left to hold the window, closes it.
    enc_->forceShownOnce = true;  // a page switch: its first event counts as shown
    Popover()->UserHide();
    EXPECT_TRUE(Popover());
    EXPECT_TRUE(enc_->shownFlag);
    Popover()->Show();
    Popover()->UserHide();
    EXPECT_FALSE(Popover());
    EXPECT_EQ(encSink.CallsOf("OnShownChanged").back(), "OnShownChanged(false)");
}

TEST_F(EncryptionPopoverTest, PositionsInBothUnitsAndTheUnitWarning) {
    ASSERT_TRUE(enc_);
    // Capturing starts before the show, so that a warning from any step of the window's life is
    // counted.
    logging::CapturedLogs logs;
    ShowPopover();
    encSink.ClearCalls();
    Popover()->SetSize(380, 200);  // no position yet: the size only
    EXPECT_EQ(encSink.Calls(), (Calls{"OnWindowSizeChanged(380, 200)"}));
    enc_->SetPosition(1000, 100);
    // SetPosition used the other unit (prev=0), so this call is the toggle that warns.
    enc_->UpdatePosition(1000, 500, true, 9);
    const hui::Rect up = Popover()->GetFrame(true);
    EXPECT_EQ(up.left, 1000 - std::trunc(up.Width()));
    // The same rule as in the other unit: for a window of 380 by 200, left is 620 and top is 700,
    // read from a frame in the unit the anchor was given in.
    EXPECT_EQ(up.top, 500 + std::trunc(up.Height()));
    // The unit stays the same as in the call before, so the number of warnings must stay at one.
    enc_->UpdatePosition(1000, 400, true, 9);
    int warnings = 0;
    for (const auto& text : logs.Texts())
        if (text.find("UpdatePosition unit toggled within same window lifetime: prev=0 new=1") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
}

// An anchor at the end of the int range holds the window at that end.
TEST_F(EncryptionPopoverTest, AnAnchorAtTheEndsOfTheIntRangeStopsThere) {
    ASSERT_TRUE(enc_);
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int x, y;
        bool unit;
        float left, top;
    };
    // The sum of anchor and size leaves the int range: kMin + 5 less a width of 380 is below kMin,
    // and kMax - 5 plus a height of 200 is above kMax. Each edge has to stop at the end of the
    // range instead of wrapping round to the other side.
    const Case cases[] = {
        {kMin, kMax, false, static_cast<float>(kMin), static_cast<float>(kMax)},
        {kMin + 5, kMax - 5, false, static_cast<float>(kMin), static_cast<float>(kMax)},
        {kMin, kMax, true, static_cast<float>(kMin), static_cast<float>(kMax)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << (c.unit ? " bottom-up" : " top-down"));
        ShowPopover();
        Popover()->SetSize(380, 200);
        enc_->UpdatePosition(c.x, c.y, c.unit, 0);
        // Read in the unit the anchor was given in, so the same expected numbers serve both units.
        const hui::Rect f = Popover()->GetFrame(c.unit);
        // Floats this far out are 256 apart; the mirrored unit rounds twice.
        EXPECT_NEAR(f.left, c.left, 512.f);
        EXPECT_NEAR(f.top, c.top, 512.f);
        // Closing forgets the position and the unit's window, so each case starts from a new one.
        enc_->Close();
        Vek::RunLoop::Main().RunUntilIdle();
    }
}

TEST_F(EncryptionPopoverTest, VerifyAndBackMoveThePageAndTheFocus) {
    ASSERT_TRUE(enc_);
    ShowPopover();
    hui::Node* verify = InPopover(L("LN_Verify_109148"));
    ASSERT_TRUE(verify);
    // Cleared just before the click, so the focus call counted below can only come from the page
    // switch.
    hui::Environment::Instance().ClearCalls();
    verify->Click();
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_EQ(enc_->currentPage.Get(), 1);
    // The switch arms the flag that lets the popover outlive one hiding event.
    EXPECT_TRUE(enc_->forceShownOnce);
    const auto focus = hui::Environment::Instance().CallsNamed("FocusToView");
    ASSERT_EQ(focus.size(), 1u);
    // The focus call names the page first and then the node in it, here the title of the code
    // page.
    EXPECT_EQ(focus[0].args, (std::vector<std::string>{enc_->codePageId.Get(), enc_->codeTitleId.Get()}));
    EXPECT_FALSE(enc_->codeTitleId.Get().empty());
    EXPECT_TRUE(InPopover("12345"));

    hui::Environment::Instance().ClearCalls();
    Named(L("Back"))->Click();
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_EQ(enc_->currentPage.Get(), 0);
    ASSERT_EQ(hui::Environment::Instance().CallsNamed("FocusToView").size(), 1u);
    // Going back puts the focus on the link the user left from, so a keyboard or screen reader
    // user goes on at the same place.
    EXPECT_EQ(hui::Environment::Instance().CallsNamed("FocusToView")[0].args.at(1), enc_->verifyLinkId.Get());

    // The count opens the list; Back without a visible count moves no focus.
    InPopover(enc_->unencryptedCountText.Get())->Click();
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_EQ(enc_->currentPage.Get(), 2);
    // Written straight into the state: the count that would take the focus back is now hidden, so
    // Back changes the page and asks for no focus.
    enc_->unencryptedCountVisible = false;
    hui::Environment::Instance().ClearCalls();
    Named(L("Back"))->Click();
    EXPECT_EQ(enc_->currentPage.Get(), 0);
    EXPECT_TRUE(hui::Environment::Instance().CallsNamed("FocusToView").empty());

    enc_->unencryptedCountVisible = true;
    enc_->unencryptedListAvailable = false;
    // The view takes up the changed states when the loop runs; before that the count could still
    // be clicked.
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_FALSE(InPopover(enc_->unencryptedCountText.Get())->Click());  // disabled: nothing
    EXPECT_EQ(enc_->currentPage.Get(), 0);
}

TEST_F(EncryptionPopoverTest, ActionsReachTheHostAndRowsCloseThePopover) {
    ASSERT_TRUE(enc_);
    ShowPopover();
    // Drops what opening the popover asked of the host, so only the clicks are counted.
    data.ClearCalls();
    ASSERT_TRUE(LinkInPopover(L("LN_Authenticate_Enable_Setting_460147")));
    ASSERT_TRUE(LinkInPopover(L("LN_IDP_authenticate_button_291878")));
    LinkInPopover(L("LN_Authenticate_Enable_Setting_460147"))->ClickLink();
    LinkInPopover(L("LN_IDP_authenticate_button_291878"))->ClickLink();
    EXPECT_EQ(data.CallsOf("Authenticate"), (Calls{"Authenticate()"}));
    EXPECT_EQ(data.CallsOf("OpenAuthenticationSetting"), (Calls{"OpenAuthenticationSetting()"}));
    // The row is still found after both links were clicked, so those leave the popover open. A row
    // closes it as well as telling the sink.
    Named(L("LN_Security_Report_147465"))->Click();
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_EQ(encSink.CallsOf("OnReportClicked"), (Calls{"OnReportClicked()"}));
    EXPECT_FALSE(Popover());

    enc_->SetSink(nullptr);
    ShowPopover();
    Named(L("LN_Toolbar_Meeting_Info_Encryption_Security_1060393"))->Click();
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_FALSE(Popover());  // closed without a sink too
}

TEST_F(EncryptionPopoverTest, TheDataCentreLinkReadsApartAndOpensTheDataCentreAddress) {
    ASSERT_TRUE(enc_);
    ShowPopover();
    const std::string sentence = encryption_text::ReplacePlaceholders(L("LN_HUIST_You_Are_Connected_2_819462"),
                                                                      {{"@1", "Halvo"}, {"@2", "Oslo"}});
    // The sentence and its link are one node, so the text to look for is the whole line and not
    // just the link's words.
    hui::Node* link = LinkInPopover(sentence + " " + L("LN_SettingsLearnMore_167323"));
    ASSERT_TRUE(link);
    hui::Environment::Instance().ClearCalls();
    // Index 0 picks the link although the plain sentence stands before it in the same node.
    ASSERT_TRUE(link->ClickLink(0));
    Vek::RunLoop::Main().RunUntilIdle();
    // The fixture sets a second learn-more address for encryption; this one has to come from the
    // data centre record.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://example.test/dc"}));
    EXPECT_FALSE(Popover());
}

TEST_F(EncryptionPopoverTest, OnlyWebAddressesOpenAndTheSentenceHasOneLink) {
    ASSERT_TRUE(enc_);
    // A host name written as link markup must come out as plain words and add no link to the
    // sentence.
    data.DataCenter().text1 = Vek::CStringT<char>("[x]{file:///etc/passwd}");
    data.DataCenter().learnMoreUrl = Vek::CStringT<char>("file:///etc/passwd");
    ShowPopover();
    // Looks at the raw markup, where the link's label stands between "([" and "])". The node's
    // Text() gives the words without those marks.
    hui::Node* link = Popover()->Content()->Root()->FindFirst([](const hui::Node& n) {
        return n.Kind() == "Link" && n.Get(hui::props::kText).find("([") != std::string::npos;
    });
    ASSERT_TRUE(link);
    std::size_t links = 0;
    for (const auto& segment : hui::ParseLinkMarkup(link->Get(hui::props::kText))) links += segment.isLink;
    EXPECT_EQ(links, 1u);
    hui::Environment::Instance().ClearCalls();
    link->ClickLink(0);
    Vek::RunLoop::Main().RunUntilIdle();
    // The click is taken, but a file address is not handed to the browser.
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(Popover());  // closes all the same

    ShowPopover();
    // The encryption link keeps its https address and still opens, so the refusal above depends on
    // the address and not on links in general.
    InPopover(L("LN_SettingsLearnMore_167323"))->ClickLink();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://example.test/e2ee"}));
}

// A notice that arrives while another page shows is applied all the same:
// the page the user switches to shows the records as they are now.
TEST_F(EncryptionPopoverTest, NoticesWhileShownReachThePagesNotShowing) {
    ASSERT_TRUE(enc_);
    auto& api = uui.MeetingInfo();
    data.SecurityActions() = uui::SecurityActionFlags{0, 0};
    api.RaiseSecurityActionsChanged();  // hidden: nothing, the next show reads again
    // Still the value from the fixture's refresh, when both action flags were 1.
    EXPECT_TRUE(enc_->reportVisible.Get());
    ShowPopover();
    EXPECT_FALSE(enc_->reportVisible.Get());
    data.SecurityActions() = uui::SecurityActionFlags{1, 1};
    ShowPopover();

    data.SecurityCode().code = Vek::CStringT<char>("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN");
    api.RaiseSecurityCodeChanged();  // on page 0
    InPopover(L("LN_Verify_109148"))->Click();
    Vek::RunLoop::Main().RunUntilIdle();
    ASSERT_EQ(enc_->currentPage.Get(), 1);
    // The notice came while page 0 was showing, yet the code page has the first group of the new
    // code and nothing of the old.
    EXPECT_TRUE(InPopover("abcde"));
    EXPECT_FALSE(InPopover("12345"));

    // On page 1: encryption off, another data centre, the action rows gone.
    data.Encryption().endToEndOn = 0;
    data.DataCenter().dataCenterNames = {Vek::CStringT<char>("Lisbon")};
    data.SecurityActions() = uui::SecurityActionFlags{0, 0};
    // Each notice stands for one of the records changed above; together they alter three parts of
    // a page that is not on screen.
    api.RaiseEncryptionInfoChanged();
    api.RaiseDataCenterInfoChanged();
    api.RaiseSecurityActionsChanged();
    data.Unencrypted().count = 0;
    api.RaiseUnencryptedExceptionsChanged();  // the emptied list leaves the code page showing
    EXPECT_EQ(enc_->currentPage.Get(), 1);
    Named(L("Back"))->Click();
    Vek::RunLoop::Main().RunUntilIdle();
    ASSERT_EQ(enc_->currentPage.Get(), 0);
    EXPECT_TRUE(InPopover(L("LN_Toolbar_Meeting_Info_Encryption_Title_1060393")));
    EXPECT_FALSE(InPopover(L("LN_Toolbar_E2EE_Encryption_Title_1060393")));
    // The kind is still 2. With end-to-end encryption off, the text for enhanced encryption is
    // used all the same.
    EXPECT_TRUE(InPopover(L("LN_NonE2e_Enhanced_211916")));
    EXPECT_NE(enc_->dataCenterLinkText.Get().find("Lisbon"), std::string::npos);
    EXPECT_FALSE(Named(L("LN_Security_Report_147465")));
    // The divider belongs to the action rows and goes when both of them are gone.
    EXPECT_FALSE(enc_->actionsDividerVisible.Get());
    EXPECT_FALSE(enc_->unencryptedCountVisible.Get());

    enc_->ShowPage(2);
    // The count is still 0. The same notice that left the code page alone sends the list page back
    // to page 0, since there is nothing to list.
    api.RaiseUnencryptedExceptionsChanged();
    EXPECT_EQ(enc_->currentPage.Get(), 0);
    api.RaiseClosePanel();
    EXPECT_FALSE(Popover());
}

TEST_F(EncryptionPopoverTest, TheSinkIsRemovedWhenTheLibraryStops) {
    ASSERT_TRUE(enc_);
    // The manager has several sink interfaces as bases, and each base can have its own address.
    // The cast gives the pointer under which the list knows it.
    auto* asSink = static_cast<uui::IMeetingInfoUniversalUiSink*>(enc_);
    EXPECT_TRUE(uui.MeetingInfo().IsRegistered(asSink));
    EXPECT_EQ(asSink->GetPanelSink(), static_cast<uui::IMeetingInfoPanelSink*>(enc_));
    ShowPopover();
    // The popover is still open here, so stopping has to take down a manager in use. From now on
    // enc_ must not be followed.
    host.StopLibrary();
    EXPECT_FALSE(uui.MeetingInfo().IsRegistered(asSink));
    EXPECT_EQ(GetMeetingEncryptionManager(), nullptr);
}

}  // namespace
