// Standalone custom disclaimers as the host raises them through the sink it
// obtained down the disclaimer sink chain.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "alert_world.h"

#include <fake_host/disclaimer_fakes.h>
#include <hVideoUIVelum/Disclaimer/standalone_disclaimer.h>

namespace alerts_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Id = uui::UuiCustomDisclaimerId;

// Opens, refreshes, activates and closes standalone disclaimer windows through the sink, and
// checks the windows, the reports and the addresses sent to the browser. Content comes from
// Api().disclaimers, looked up by the whole identifier, so an entry has to exist before its window
// is asked for; the constructor adds one for terms. There is one window per identifier, and
// showing it again updates it in place. Requests for key status are posted, so RunDue comes before
// they are counted.
class StandaloneDisclaimers : public AlertWorld {
protected:
    StandaloneDisclaimers() {
        // The environment is one shared instance, so calls recorded by an earlier test would
        // otherwise show up in Opened().
        hui::Environment::Instance().ClearCalls();
        // The identifier is declared at the end of the class, but members are initialised before
        // the constructor body runs, so it is ready here.
        Add(terms, "Terms", "<p>Please <b>read</b> this.</p>");
    }
    fake_host::FakeCustomDisclaimerApi& Custom() { return uui.Disclaimer().Custom(); }
    fake_host::FakeStandaloneDisclaimerApi& Api() { return Custom().Standalone(); }
    uui::IUuiStandaloneDisclaimerApiSink* Sink() {
        auto* custom = uui.Disclaimer().FirstSink()->GetCustomDisclaimerApiSink();
        return custom ? custom->GetStandaloneDisclaimerApiSink() : nullptr;
    }
    uui::UuiStandaloneCustomDisclaimerUiInfo& Add(const Id& id, const std::string& title, const std::string& html) {
        // Adding an identifier a second time reuses its entry: title, content and the agree button
        // are overwritten and other fields keep their values. The result refers to the stored
        // entry, so later edits through it reach the next show.
        auto& info = Api().disclaimers[id];
        info.title = title;
        info.content = html;
        info.agreeButton = 1;
        return info;
    }
    static std::shared_ptr<hui::HUIWindow> Titled(const std::string& title) {
        // A hidden window is not in this list, so it counts as missing.
        for (auto& w : Shown())
            if (w->GetTitle() == title) return w;
        return nullptr;
    }
    static std::vector<std::string> Opened() {
        std::vector<std::string> out;
        // A call without arguments is kept as an empty string, so it still makes a comparison with
        // an empty list fail.
        for (const auto& c : hui::Environment::Instance().CallsNamed("OpenUrlWithDefaultBrowser"))
            out.push_back(c.args.empty() ? "" : c.args[0]);
        return out;
    }

    const Id terms{1, "terms"};
};

TEST_F(StandaloneDisclaimers, ShowOpensAWindowWhoseButtonsReportTheIdentifier) {
    // Edits the stored entry. The agree button is already on from Add, so the window gets three
    // buttons.
    auto& info = Api().disclaimers[terms];
    info.leaveMeetingButton = 1;
    info.gotItButton = 1;
    Sink()->ShowStandaloneCustomDisclaimer(terms);
    RunDue();
    auto w = OnlyShown();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetTitle(), "Terms");
    EXPECT_TRUE(w->IsKey());  // made key in a posted step
    // The markup is reduced to its text: the paragraph and bold tags go, and the words and spaces
    // between them stay.
    EXPECT_EQ(In(w, StandaloneDisclaimerView::kContentBoxId)->Get(hui::props::kAccessibilityName),
              "Please read this.");
    for (const char* id : {StandaloneDisclaimerView::kLeaveId, StandaloneDisclaimerView::kGotItId,
                           StandaloneDisclaimerView::kAgreeId})
        ASSERT_TRUE(Press(w, id)) << id;
    EXPECT_THAT(Api().Reports(), ElementsAre("OnLeaveMeetingClicked({1, \"terms\"})", "OnGotItClicked({1, \"terms\"})",
                                             "OnAgreeClicked({1, \"terms\"})"));
}

TEST_F(StandaloneDisclaimers, TheLinkNeedsTextAndAddressAndOpensOnlyAWebAddress) {
    struct Case {
        const char* text;
        const char* address;
        bool shown;
        // Being shown and being opened are separate: the two Run links are visible, yet a click on
        // them must reach no browser.
        std::vector<std::string> opened;
    } cases[] = {
        {"Policy", "https://example.com/policy", true, {"https://example.com/policy"}},
        {"Policy", "", false, {}},
        {"", "https://example.com/policy", false, {}},
        {"Run", "file:///etc/passwd", true, {}},  // from the host: checked before opening
        {"Run", "javascript:alert(1)", true, {}},
    };
    for (const Case& c : cases) {
        // Opened() returns what was recorded since the last clear, so without this a later case
        // would also see the first one's address.
        hui::Environment::Instance().ClearCalls();
        auto& info = Api().disclaimers[terms];
        info.linkText = c.text;
        info.linkUrl = c.address;
        // The window is not closed between cases. The first case builds it and the others refresh
        // it, so the link must also appear and disappear on an open window.
        Sink()->ShowStandaloneCustomDisclaimer(terms);
        auto w = OnlyShown();
        ASSERT_TRUE(w);
        hui::Node* link = In(w, StandaloneDisclaimerView::kLinkId);
        EXPECT_EQ(link->IsShown(), c.shown) << c.address;
        if (c.shown) link->Click();
        EXPECT_EQ(Opened(), c.opened) << c.address;
    }
}

TEST_F(StandaloneDisclaimers, ShowingAnOpenOneRefreshesItWithoutActivatingAndActivateDoes) {
    Sink()->ShowStandaloneCustomDisclaimer(terms);
    RunDue();
    auto w = OnlyShown();
    // Taken after RunDue, so the request posted by the first show is already in the count.
    const int keyRequests = w->KeyRequests();
    Add(terms, "Terms v2", "<p>Changed</p>").agreeButton = 0;
    Sink()->ShowStandaloneCustomDisclaimer(terms);
    // Gives a posted key request the chance to run; without it the unchanged count below would
    // prove nothing.
    RunDue();
    EXPECT_EQ(OnlyShown(), w);
    EXPECT_TRUE(w->Content()->FindByText("Terms v2"));
    EXPECT_FALSE(In(w, StandaloneDisclaimerView::kAgreeId)->IsShown());
    EXPECT_EQ(w->KeyRequests(), keyRequests);
    // The accessibility name was taken when the view was built.
    EXPECT_EQ(In(w, StandaloneDisclaimerView::kContentBoxId)->Get(hui::props::kAccessibilityName),
              "Please read this.");

    Sink()->ActivateStandaloneCustomDisclaimer(terms);
    RunDue();
    // One more than before: the refresh added none and the activation added one.
    EXPECT_EQ(w->KeyRequests(), keyRequests + 1);
}

TEST_F(StandaloneDisclaimers, SameTextOtherKindIsAnotherWindowAndClosingOneKeepsTheOther) {
    // The text equals that of terms and the number differs, so both parts must take part in the
    // lookup.
    const Id other{2, "terms"};
    Add(other, "Recording notice", "Recorded.");
    Sink()->ShowStandaloneCustomDisclaimer(terms);
    Sink()->ShowStandaloneCustomDisclaimer(other);
    EXPECT_EQ(Shown().size(), 2u);
    Sink()->CloseStandaloneCustomDisclaimer(terms);
    EXPECT_FALSE(Titled("Terms"));  // hidden at once
    RunDue();
    EXPECT_TRUE(Titled("Recording notice"));
    Sink()->UpdateStandaloneCustomDisclaimer(terms);  // no entry any more: ignored
    Sink()->ActivateStandaloneCustomDisclaimer(terms);
    // Neither call may bring the closed window back, so just the recording notice is left.
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(StandaloneDisclaimers, AnUnknownIdentifierOrAMissingInterfaceShowsNothing) {
    Sink()->ShowStandaloneCustomDisclaimer(Id{9, "none"});
    Custom().SetStandalonePresent(false);
    // This identifier does have an entry, so the absent interface alone accounts for no window.
    Sink()->ShowStandaloneCustomDisclaimer(terms);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(StandaloneDisclaimers, PlacedOverTheMeetingInsideTheScreen) {
    struct Case {
        const char* name;
        // Meeting left, top, right and bottom, then the same four for the screen, then a validity
        // flag, then the mode: 0 measures down from the top, 1 up from the bottom.
        uui::UuiDisclaimerWindowPlacement placement;
        bool expectCentred;  // centred by the toolkit's mode 3
        // The meeting from 100 to 1300 has its middle at 700, so the left edge is 700 - w / 2.
        // From 1500 to 2300 the middle is 1900, so a window wider than 40 would pass the screen
        // edge and is moved to 1920 - w. If it does not fit at all, the left edge wins and stays
        // at 0.
        std::function<float(float)> left;  // top-down left edge for a window of width w
    } cases[] = {
        {"centred over the meeting", {100, 100, 1300, 900, 0, 0, 1920, 1080, 1, 0}, false,
         [](float w) { return 700 - w / 2; }},
        {"pushed in from the right", {1500, 100, 2300, 900, 0, 0, 1920, 1080, 1, 0}, false,
         [](float w) { return 1920 - w; }},
        {"wider than the screen", {0, 0, 400, 400, 0, 0, 300, 1080, 1, 0}, false, [](float) { return 0.f; }},
        {"bottom-up rectangles", {100, 180, 1300, 980, 0, 0, 1920, 1080, 1, 1}, false,
         [](float w) { return 700 - w / 2; }},
        {"invalid placement", {100, 100, 1300, 900, 0, 0, 1920, 1080, 0, 0}, true, nullptr},
    };
    for (const Case& c : cases) {
        Custom().Consolidated().placement = c.placement;
        // Ends the previous case's window, so the next show builds and places a new one. In the
        // first case nothing is open and the call is ignored.
        Sink()->CloseStandaloneCustomDisclaimer(terms);
        RunDue();
        Sink()->ShowStandaloneCustomDisclaimer(terms);
        auto w = OnlyShown();
        ASSERT_TRUE(w) << c.name;
        const hui::Rect f = w->GetFrameIn(hui::kTopDown);
        if (c.expectCentred) {
            EXPECT_FLOAT_EQ(f.left, (1920.f - f.Width()) / 2) << c.name;
        } else {
            EXPECT_FLOAT_EQ(f.left, c.left(f.Width())) << c.name;
            const float middle = (c.placement.meetingTop + c.placement.meetingBottom) / 2.f;
            const float meetingMiddle = c.placement.mode == 0 ? middle : 1080.f - middle;
            // In the bottom-up case the middle of 180 and 980 is 580, and 1080 - 580 = 500, the
            // same height as in the first case. The limit covers the bottom edge alone, so a case
            // needs a meeting middle at least half a window height from the top.
            EXPECT_FLOAT_EQ(f.top + f.Height() / 2, std::min(meetingMiddle, 1080.f - f.Height() / 2)) << c.name;
        }
    }
}

TEST_F(StandaloneDisclaimers, TheHubsShutdownClosesEveryWindow) {
    Sink()->ShowStandaloneCustomDisclaimer(terms);
    hub->Uninit();
    hub.reset();
    RunDue();
    EXPECT_THAT(Shown(), IsEmpty());
}

}  // namespace
}  // namespace alerts_test
