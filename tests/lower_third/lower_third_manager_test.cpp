// The lower-third manager as the host drives it: publication order and
// visibility, commits and their reports, host-state updates and pushes, the
// selector window's life, and calls from another thread.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <hUI/environment.h>
#include <vekbase/logging.h>
#include <vekbase/run_loop.h>

#include "lower_third_fixture.h"

namespace {

using namespace lower_third_test;
using lower_third_settings::ToCompactJson;

// Counts the captured texts that contain part, not its occurrences: a text holding it twice adds
// one.
std::size_t CountLines(const logging::CapturedLogs& logs, const std::string& part) {
    std::size_t n = 0;
    for (const auto& t : logs.Texts())
        if (t.find(part) != std::string::npos) ++n;
    return n;
}

class LowerThirdManagerTest : public LowerThirdTest {};

// The first check is an assertion because a failed cast in the fixture leaves mgr null, and the
// lines below dereference it.
TEST_F(LowerThirdManagerTest, TheHubMadeTheManagerAndItStartsEmpty) {
    ASSERT_TRUE(mgr);
    EXPECT_EQ(CLowerThirdSettingsMgr::Instance(), mgr);
    EXPECT_TRUE(Published().empty());
    EXPECT_EQ(mgr->dependencyRevision.Get(), 0);
    EXPECT_FALSE(mgr->selectorVisible.Get());
}

// Items pinned to the top come first, then those with a member in the values, in the order of the
// values text, then the two position items, then those pinned to the bottom. An unpinned item
// without a value, such as z, is not listed. The host state lists the position pair only when
// neither coordinate is null; the text "20" is enough.
TEST_F(LowerThirdManagerTest, ItemsAreListedByPinsValuesAndHostPositions) {
    const std::string ab = R"({"key":"a","type":"toggle"},{"key":"b","type":"toggle"})";
    const std::string pos = R"({"key":"posDisplayX","type":"number"},{"key":"posDisplayY","type":"number"})";
    // In the row that starts with a comment, the order scan yields nothing while the reader
    // accepts the text, so a comes before b although b was written first. In the row with both
    // pins, the repeated b makes the values unreadable, which leaves just the pinned p.
    struct Case {
        std::string items, values, state;
        Keys listed;
    } cases[] = {
        {ab, R"({"b":1,"a":2})", "", {"b", "a"}},
        {ab + R"(,{"key":"t","type":"toggle","pinTop":true},{"key":"z","type":"toggle"})", R"({"b":1,"a":2})", "",
         {"t", "b", "a"}},
        // Without a scanned order the values list their items in byte order.
        {ab, "/* host */ {\"b\":1,\"a\":2}", "", {"a", "b"}},
        {ab + "," + pos + R"(,{"key":"e","type":"toggle","pinBottom":true})", R"({"b":1})",
         R"({"posDisplayX":10,"posDisplayY":"20"})", {"b", "posDisplayX", "posDisplayY", "e"}},
        {ab + "," + pos, R"({"b":1})", R"({"posDisplayX":10,"posDisplayY":null})", {"b"}},
        // An alias lists the position item at its member's place, unless an
        // item has the alias's own key.
        {ab + "," + pos, R"({"a":1,"positionY":5,"b":2})", "", {"a", "posDisplayY", "b"}},
        {ab + R"(,{"key":"positionY","type":"toggle"},)" + pos, R"({"a":1,"positionY":5})", "", {"a", "positionY"}},
        // Both pins list at the top; a repeated or unknown member lists nothing more.
        {ab + R"(,{"key":"p","type":"toggle","pinTop":true,"pinBottom":true})", R"({"b":1,"x":0,"b":2,"p":1})", "",
         {"p"}},
        {ab, R"({"b":1,"a":2})", "", {"b", "a"}},
        {ab, "not json", "", {}},
    };
    for (const Case& c : cases) {
        // All rows run on one manager, so each feed also checks that the documents of the row
        // before are fully replaced.
        Feed("{\"items\":[" + c.items + "]}", c.values, c.state);
        EXPECT_EQ(Published(), c.listed) << c.items << " | " << c.values;
    }
}

// The value is looked up in the values, then in the host state, then in the item's default. So t,
// which has neither of the first two, shows its default true, and n shows 7 and not its default 3.
TEST_F(LowerThirdManagerTest, APublishedItemCarriesItsValueOrDefaultAndItsOptionsOnlyWhenItChooses) {
    Feed(R"({"items":[{"key":"s","type":"select","options":[{"value":1,"label":"One"}],"pinTop":true},
                      {"key":"t","type":"toggle","options":[{"value":1,"label":"One"}],"default":true,"pinTop":true},
                      {"key":"n","type":"number","default":3,"min":1,"pinTop":true}]})",
         R"({"s":1,"n":null})", R"({"n":7})");
    // Item returns null for a key that is not published, so the test must stop here if the list
    // differs.
    ASSERT_EQ(Published(), (Keys{"s", "t", "n"}));
    EXPECT_EQ(Item("s")->options.size(), 1u);
    EXPECT_TRUE(Item("t")->options.empty());
    EXPECT_EQ(Item("t")->value, Json::Value(true));
    EXPECT_EQ(Item("n")->value, Json::Value(7));  // a null value falls through to the host state
    EXPECT_TRUE(Item("n")->hasMin);
}

// The values name a before b in both feeds; what changes is the order of the item list. A rule
// takes in the visibility of the item it refers to only when that item stands earlier in that
// list. Hidden items stay published, with visible false.
TEST_F(LowerThirdManagerTest, ChainedVisibilityFollowsTheItemsListedBefore) {
    const std::string a = R"({"key":"a","type":"toggle","showWhen":{"key":"m","equals":1}})";
    const std::string b = R"({"key":"b","type":"toggle","showWhen":{"key":"a"}})";
    const std::string values = R"({"a":true,"b":true,"m":2})";
    // With m at 2, the rule of a fails. The rule of b finds a value for a, but a was already
    // judged hidden, so b is hidden with it.
    Feed("{\"items\":[" + a + "," + b + "]}", values);
    EXPECT_FALSE(Item("a")->visible);
    EXPECT_FALSE(Item("b")->visible);  // its own rule holds; the one it refers to does not
    Feed("{\"items\":[" + b + "," + a + "]}", values);
    EXPECT_TRUE(Item("b")->visible);
    EXPECT_FALSE(Item("a")->visible);
}

// Each commit with a key is reported to the sink once, whether or not it is stored. Action-only
// items, the selector and the position keys are reported without being kept in the values. The
// revision rises for t because the rule of dep refers to it, and not for free, which no rule
// names.
TEST_F(LowerThirdManagerTest, CommitsAreStoredByKeyAndTypeAndReportedOnce) {
    Feed(R"({"items":[{"key":"t","type":"toggle","pinTop":true},{"key":"title","type":"sectionTitle"},
                      {"key":"pick","type":"lowerThirdSelector"},{"key":"dep","type":"toggle","showWhen":{"key":"t"}},
                      {"key":"posDisplayX","type":"number"}]})",
         "{}");
    struct Case {
        std::string key;
        Json::Value value;
        bool stored;
        bool raises;
    } cases[] = {
        {"t", Json::Value(false), true, true},
        {"free", Json::Value("say \"hi\""), true, false},  // no item: stored all the same
        {"title", Json::Value(true), false, false},
        {"pick", ParseJson(R"({"action":"setVisible","visible":true})"), false, false},
        {"lowerThirdSelector", ParseJson(R"({"action":"replace","identifier":"x"})"), false, false},
        {"posDisplayX", Json::Value(300), false, false},
    };
    for (const Case& c : cases) {
        sink.Clear();
        // Read anew for each row, so a row checks its own step and not the sum of those before it.
        const int revision = mgr->dependencyRevision.Get();
        CLowerThirdSettingsMgr::CommitValue(c.key, c.value);
        EXPECT_EQ(sink.Calls(), (Calls{"OnValueChanged(\"" + c.key + "\", \"" + ToCompactJson(c.value) + "\")"}))
            << c.key;
        // Taken after the commit and released at the end of the round: a std::mutex cannot be
        // locked twice by one thread, so no call into the manager should run while the test holds
        // it.
        std::lock_guard<std::mutex> lock(mgr->mutex);
        EXPECT_EQ(mgr->values.isMember(c.key), c.stored) << c.key;
        // The guard also keeps the check from changing the data, since operator[] on a non-const
        // Json::Value adds a null member for a key that is absent.
        if (c.stored) {
            EXPECT_EQ(mgr->values[c.key], c.value) << c.key;
        }
        EXPECT_EQ(mgr->dependencyRevision.Get(), revision + (c.raises ? 1 : 0)) << c.key;
    }
    // A selector item under another key never moves the selection.
    EXPECT_FALSE(mgr->selectorVisible.Get());

    // An empty key is not reported at all. Without a sink a commit still stores its value; just
    // the report is left out.
    sink.Clear();
    CLowerThirdSettingsMgr::CommitValue("", Json::Value(1));
    EXPECT_TRUE(sink.Calls().empty());
    iface->SetSink(nullptr);
    CLowerThirdSettingsMgr::CommitValue("quiet", Json::Value(1));
    EXPECT_TRUE(sink.Calls().empty());
    std::lock_guard<std::mutex> lock(mgr->mutex);
    EXPECT_TRUE(mgr->values.isMember("quiet"));
}

TEST_F(LowerThirdManagerTest, ASetVisibleCommitMovesTheSelectionBeforeTheHostHears) {
    // Starts at a count the sink cannot have here, so a watcher that was not called fails the
    // check for 0 below.
    std::size_t reportsWhenSet = 99;
    // The copy shares its state with the manager's member, so an update set on it hears the
    // manager's changes. The state is set to true before the watcher is attached, which makes the
    // commit of false a real change and the first one the watcher hears.
    auto watcher = mgr->selectorVisible;
    mgr->selectorVisible.Set(true);
    watcher.SetUpdate([&](const bool&) { reportsWhenSet = sink.Calls().size(); });
    sink.Clear();
    CLowerThirdSettingsMgr::CommitValue("lowerThirdSelector", ParseJson(R"({"action":"setVisible","visible":false})"));
    EXPECT_FALSE(mgr->selectorVisible.Get());
    EXPECT_EQ(reportsWhenSet, 0u);
    EXPECT_EQ(sink.Calls(), (Calls{R"(OnValueChanged("lowerThirdSelector", "{"action":"setVisible","visible":false}"))"}));
    // An action without a string "action" is only reported.
    CLowerThirdSettingsMgr::CommitValue("lowerThirdSelector", ParseJson(R"({"action":1,"visible":true})"));
    // The action was the number 1, so its visible:true is not applied and the selector stays
    // hidden.
    EXPECT_FALSE(mgr->selectorVisible.Get());
    std::lock_guard<std::mutex> lock(mgr->mutex);
    EXPECT_FALSE(mgr->values.isMember("lowerThirdSelector"));
}

// Item c has no value at first and so is not listed. The commit puts its key after b and a in the
// value order, but the published list stays as it was until something else publishes.
TEST_F(LowerThirdManagerTest, ACommitOfANewKeyMovesItsItemOnTheNextPublication) {
    Feed(R"({"items":[{"key":"a","type":"toggle"},{"key":"b","type":"toggle"},{"key":"c","type":"toggle"}]})",
         R"({"b":1,"a":2})");
    EXPECT_EQ(Published(), (Keys{"b", "a"}));
    CLowerThirdSettingsMgr::CommitValue("c", Json::Value(true));
    EXPECT_EQ(Published(), (Keys{"b", "a"}));  // a commit never publishes
    // This update concerns a, not c. It has no live state to go to, so it publishes the panel, and
    // that brings in the earlier commit.
    iface->UpdateHostState("a", "1");
    EXPECT_EQ(Published(), (Keys{"b", "a", "c"}));
}

// While a row's state is alive, a host update goes straight into it and the panel is not rebuilt.
// Without one, the same update publishes the whole list.
TEST_F(LowerThirdManagerTest, HostStateUpdatesPublishOnlyWhenNoLiveStateTakesThem) {
    Feed(R"({"items":[{"key":"posDisplayX","type":"number"},{"key":"posDisplayY","type":"number"},
                      {"key":"lowerThirdSelector","type":"lowerThirdSelector","pinTop":true},
                      {"key":"dep","type":"toggle","pinTop":true,"showWhen":{"key":"mode"}}]})",
         "{}",
         R"({"posDisplayX":5,"posDisplayY":6,"lowerThirdSelector":{"visible":false,
             "current":{"identifier":"a","thumbnailPath":"/a1"},"templates":[{"identifier":"a"}]}})");
    // These shared pointers stand in for mounted rows. The test must hold them for as long as the
    // pushes should arrive, since the manager treats a released state as expired.
    auto text = std::make_shared<hui::State<std::string>>("5");
    auto bound = std::make_shared<hui::State<int>>(1000);
    auto thumb = std::make_shared<hui::State<std::string>>("/a1");
    auto registerRows = [&] {
        // Called before the lock is taken, so the manager is free to lock its mutex inside the
        // call.
        mgr->RegisterPositionText("posDisplayX", text);
        std::lock_guard<std::mutex> lock(mgr->mutex);
        mgr->positionMaxStates["posDisplayX"] = bound;
        mgr->currentThumbnailState = thumb;
        mgr->thumbnailStateMounted = true;
    };
    registerRows();
    std::vector<std::string> shown;
    std::vector<bool> whilePublishing;
    auto watcher = *text;
    // Records each text the field receives together with the publishing flag at that moment. The
    // flag must be true during a push and false again once the updates are over.
    watcher.SetUpdate([&](const std::string& t) {
        shown.push_back(t);
        whilePublishing.push_back(mgr->publishing);
    });

    logging::CapturedLogs logs;
    const int revision = mgr->dependencyRevision.Get();
    iface->UpdateHostState("posDisplayX", "12");
    iface->UpdateHostState("posDisplayX", "\"12\"");  // unchanged: the field still hears it
    iface->UpdateHostState("posDisplayMaxX", "1920.7");
    iface->UpdateHostState("posDisplayMaxX", "1e12");  // outside int: not pushed
    iface->UpdateHostState("lowerThirdSelector", R"({"visible":true,"current":{"identifier":"a","thumbnailPath":"/a2"},
                                                     "templates":[{"identifier":"a"}]})");
    // The second update carries the text already shown, so it arrives as "0" and then "12": two
    // changes where setting an equal text might have gone unheard.
    EXPECT_EQ(shown, (std::vector<std::string>{"12", "0", "12"}));
    EXPECT_EQ(whilePublishing, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(mgr->publishing);
    // The maximum arrives under posDisplayMaxX but feeds the state registered for posDisplayX.
    // 1920.7 loses its fraction, and the later 1e12 leaves 1920 in place.
    EXPECT_EQ(bound->Get(), 1920);
    EXPECT_EQ(thumb->Get(), "/a2");
    EXPECT_TRUE(mgr->selectorVisible.Get());
    EXPECT_EQ(mgr->dependencyRevision.Get(), revision + 1);  // the selector's update only
    EXPECT_EQ(CountLines(logs, "panel rebuild"), 0u);
    EXPECT_TRUE(logs.Contains("[LowerThird][Selector] external update: visible=1 structuralChange=0 thumbnailPush=1 "));

    // A template more is structural: the panel is published again, and the
    // publication forgets the position states until rows register anew.
    iface->UpdateHostState("lowerThirdSelector", R"({"templates":[{"identifier":"a"},{"identifier":"b"}]})");
    EXPECT_EQ(CountLines(logs, "panel rebuild"), 1u);
    // The new selector state has no visible member, which reads as false, so an update that leaves
    // it out hides the selector.
    EXPECT_FALSE(mgr->selectorVisible.Get());
    // The test still holds the text state, but the publication dropped its registration, so 40
    // cannot be pushed and causes the second rebuild.
    iface->UpdateHostState("posDisplayX", "40");
    EXPECT_EQ(CountLines(logs, "panel rebuild"), 2u);
    EXPECT_EQ(Item("posDisplayX")->value, Json::Value(40));

    // A showWhen key raises the revision; others do not.
    iface->UpdateHostState("mode", "1");
    // Three steps in all: one for each of the two selector updates and one for mode, which the
    // rule of dep names. The position updates, 40 included, add none.
    EXPECT_EQ(mgr->dependencyRevision.Get(), revision + 3);
}

// The registrations come after Feed because a publication forgets them. The block then releases
// the states while the manager still has them registered, as if rows had gone without its knowing.
TEST_F(LowerThirdManagerTest, ExpiredLiveStatesWarnAndFallBackToAPublication) {
    Feed(R"({"items":[{"key":"posDisplayX","type":"number","pinTop":true}]})", "{}",
         R"({"lowerThirdSelector":{"current":{"identifier":"a","thumbnailPath":"/1"}}})");
    {
        auto text = std::make_shared<hui::State<std::string>>("1");
        auto bound = std::make_shared<hui::State<int>>(1);
        auto thumb = std::make_shared<hui::State<std::string>>("/1");
        mgr->RegisterPositionText("posDisplayX", text);
        std::lock_guard<std::mutex> lock(mgr->mutex);
        mgr->positionMaxStates["posDisplayX"] = bound;
        mgr->currentThumbnailState = thumb;
        mgr->thumbnailStateMounted = true;
    }
    logging::CapturedLogs logs;
    iface->UpdateHostState("posDisplayMaxX", "100");
    iface->UpdateHostState("posDisplayX", "7");
    // The identifier is unchanged and only the thumbnail differs, so this would normally be a
    // push; with the state expired the log reports thumbnailPush=0.
    iface->UpdateHostState("lowerThirdSelector", R"({"current":{"identifier":"a","thumbnailPath":"/2"}})");
    EXPECT_TRUE(logs.Contains("[LowerThird][Position] live text state for posDisplayX expired while mounted"));
    EXPECT_TRUE(logs.Contains("current thumbnail state expired while mounted"));
    EXPECT_TRUE(logs.Contains("thumbnailPush=0 "));
    // The number could not reach a text state, so it arrived by publication, which also emptied
    // both maps of position states.
    EXPECT_EQ(Item("posDisplayX")->value, Json::Value(7));
    std::lock_guard<std::mutex> lock(mgr->mutex);
    EXPECT_TRUE(mgr->positionTextStates.empty());
    EXPECT_TRUE(mgr->positionMaxStates.empty());
}

// An empty text removes the member, while a text that cannot be read, or that repeats a key, keeps
// the member and makes it null. The rows run in order on one manager, so the removal acts on the
// 12 stored just before.
TEST_F(LowerThirdManagerTest, HostStateMembersAreReplacedRemovedOrNulled) {
    Feed(R"({"items":[{"key":"posDisplayX","type":"number","pinTop":true}]})", "{}", R"({"posDisplayX":3})");
    struct Case {
        std::string key, text;
        bool member;
        Json::Value stored;
    } cases[] = {
        {"posDisplayX", "12", true, Json::Value(12)},
        {"posDisplayX", "", false, Json::Value()},
        {"posDisplayX", "{bad", true, Json::Value()},
        {"posDisplayX", R"({"a":1,"a":2})", true, Json::Value()},
        {"other", "[1,2]", true, ParseJson("[1,2]")},
    };
    for (const Case& c : cases) {
        iface->UpdateHostState(c.key, c.text);
        std::lock_guard<std::mutex> lock(mgr->mutex);
        EXPECT_EQ(mgr->hostState.isMember(c.key), c.member) << c.text;
        if (c.member) {
            EXPECT_EQ(mgr->hostState[c.key], c.stored) << c.text;
        }
    }
    logging::CapturedLogs logs;
    // The lambda copies the host state under the lock and releases it on return, before the update
    // below calls into the manager again.
    const Json::Value before = [&] {
        std::lock_guard<std::mutex> lock(mgr->mutex);
        return mgr->hostState;
    }();
    iface->UpdateHostState("", "5");
    std::lock_guard<std::mutex> lock(mgr->mutex);
    EXPECT_EQ(mgr->hostState, before);
    EXPECT_EQ(CountLines(logs, "panel rebuild"), 0u);
}

// A document that cannot be read replaces the old data with nothing; the earlier values do not
// stay. "[]" is valid JSON but not an object, so it is refused as a host state and the selector is
// hidden.
TEST_F(LowerThirdManagerTest, BadDocumentsLeaveEmptyDataAndAreReported) {
    Feed(R"({"items":[{"key":"a","type":"toggle"}]})", R"({"a":1})", R"({"lowerThirdSelector":{"visible":true}})");
    EXPECT_TRUE(mgr->selectorVisible.Get());
    // Cleared so that the count of four below covers just the calls that follow.
    host.ClearRefusedInputs();
    iface->SetValues(R"({"a":1,"a":2})", "[]");
    EXPECT_TRUE(Published().empty());
    EXPECT_FALSE(mgr->selectorVisible.Get());
    iface->SetValues("{\"a\":\"" + std::string(70000, 'x') + "\"}", "");
    EXPECT_TRUE(Published().empty());
    iface->SetItemsJson("{\"items\":[{\"key\":\"a\",\"type\":\"toggle\"}]} trailing");
    {
        std::lock_guard<std::mutex> lock(mgr->mutex);
        EXPECT_TRUE(mgr->schema.items.empty());
    }
    // The first SetValues gives two entries, with the host state ahead of the values although it
    // is the second argument. The oversized values and the item list give one each; the empty host
    // state of the second call is not reported.
    const auto refused = host.RefusedInputs();
    ASSERT_EQ(refused.size(), 4u);
    EXPECT_EQ(refused[0], (logging::RefusedInput{"lower third", "host state is not a readable JSON object"}));
    EXPECT_EQ(refused[1], (logging::RefusedInput{"lower third", "values is not a readable JSON object"}));
    EXPECT_EQ(refused[2], (logging::RefusedInput{"lower third", "values exceeds the maximum size"}));
    EXPECT_EQ(refused[3], (logging::RefusedInput{"lower third", "item list is not a readable JSON object"}));
}

TEST_F(LowerThirdManagerTest, ResetForgetsTheDocumentsAndTheSelectorWindow) {
    Feed(R"({"items":[{"key":"a","type":"toggle"}]})", R"({"a":1})", R"({"lowerThirdSelector":{"visible":true}})");
    mgr->anchorId.Set("7");
    mgr->selectorWindow = hui::HUIWindow::Create({});
    // Holding the window here shows that Reset closes it outright: it is closed although a
    // reference is still left.
    auto window = mgr->selectorWindow;
    window->SetEventSink(mgr);
    const int revision = mgr->dependencyRevision.Get();
    iface->Reset();
    EXPECT_TRUE(Published().empty());
    EXPECT_FALSE(mgr->selectorVisible.Get());
    EXPECT_EQ(mgr->anchorId.Get(), "");
    EXPECT_FALSE(mgr->selectorWindow);
    EXPECT_TRUE(window->IsClosed());
    // Reset leaves the revision where it was and does not set it back to 0.
    EXPECT_EQ(mgr->dependencyRevision.Get(), revision);
    iface->SetValues(R"({"a":1})", "");
    EXPECT_TRUE(Published().empty());  // the item list went too
}

// Gives the manager a visible window directly, with the manager as its event sink, so the tests
// need not open one through the panel. The fixture's own reference lets them question the window
// after the manager has let go of it.
class LowerThirdSelectorWindowTest : public LowerThirdTest {
protected:
    LowerThirdSelectorWindowTest() {
        mgr->selectorWindow = hui::HUIWindow::Create({});
        window = mgr->selectorWindow;
        window->SetEventSink(mgr);
        window->Show();
    }
    std::shared_ptr<hui::HUIWindow> window;
};

// Hiding keeps the window for later use and notes the time, here 1000. The second call at 1500
// finds the window already hidden, so it neither moves the time nor asks the host to restore the
// key again.
TEST_F(LowerThirdSelectorWindowTest, HidingTwiceHidesOnceAndRestoresTheKeyWhenAsked) {
    host.Advance(1000);
    mgr->HideSelector(true);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(mgr->selectorWindow, window);
    EXPECT_EQ(mgr->lastSelectorHideMs, 1000);
    EXPECT_EQ(sink.Calls(), (Calls{"RestoreKey()"}));
    host.Advance(500);
    mgr->HideSelector(true);
    EXPECT_EQ(mgr->lastSelectorHideMs, 1000);
    EXPECT_EQ(sink.Calls(), (Calls{"RestoreKey()"}));
}

TEST_F(LowerThirdSelectorWindowTest, DeactivationHidesAndActivationDoesNothing) {
    window->UserActivate(true);
    EXPECT_TRUE(window->IsVisible());
    window->UserActivate(false);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_TRUE(sink.Calls().empty());  // no restore-key on deactivation
    // The id differs from the selector window's by one, so the event must be ignored even though
    // it reports a deactivation.
    mgr->OnWndActivateChanged(window->GetNativeId() + 1, 0);  // another window's event
    EXPECT_EQ(mgr->selectorWindow, window);
}

// The close reaches the manager as an event of the window itself. The manager keeps its reference
// until the loop runs, so the window is not released in the middle of its own event.
TEST_F(LowerThirdSelectorWindowTest, ADestroyedHandleReleasesTheWindowLaterOnTheLoop) {
    window->Close();
    EXPECT_EQ(mgr->selectorWindow, window);
    host.RunPending();
    EXPECT_FALSE(mgr->selectorWindow);
}

TEST_F(LowerThirdSelectorWindowTest, DestroySelectorClearsTheWindowsSink) {
    iface->DestroySelector();
    EXPECT_FALSE(mgr->selectorWindow);
    // The test still holds the window, so its sink must be cleared or it would go on pointing at
    // the manager. Destroying does not count as hiding: the hide time stays 0.
    EXPECT_EQ(window->GetEventSink(), nullptr);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(mgr->lastSelectorHideMs, 0);
    iface->DestroySelector();  // none: nothing
}

// Calls from another thread and the closed window both leave work on the loop, and the manager is
// deleted before any of it runs. The host is declared first and so outlives both managers.
TEST(LowerThirdOwnManager, WorkQueuedForADeletedManagerDoesNothing) {
    fake_host::FakeHost host;
    auto own = std::make_unique<CLowerThirdSettingsMgr>();
    own->selectorWindow = hui::HUIWindow::Create({});
    auto window = own->selectorWindow;
    window->SetEventSink(own.get());
    std::thread([&] {
        // The item is pinned to the top, so it would be listed even without values if the queued
        // work still took effect.
        own->SetItemsJson(R"({"items":[{"key":"a","type":"toggle","pinTop":true}]})");
        own->UpdateHostState("a", "true");
    }).join();
    window->Close();  // its destroyed handle is handled on the loop
    own.reset();
    EXPECT_EQ(CLowerThirdSettingsMgr::Instance(), nullptr);
    // More than zero proves that work really was waiting and ran after the deletion; otherwise the
    // test would pass without checking anything.
    EXPECT_GT(host.RunPending(), 0u);
    // A new manager at any address is not the one the work was for.
    CLowerThirdSettingsMgr next;
    EXPECT_TRUE(next.items.Get().empty());
}

class LowerThirdThreadTest : public LowerThirdTest {};

// The thread is joined before the checks, so its calls have all been made by then and what is
// missing can only be waiting on the loop.
TEST_F(LowerThirdThreadTest, SecondThreadCallsReachTheToolkitOnlyWhenTheLoopRuns) {
    std::thread([&] {
        iface->SetItemsJson(R"({"items":[{"key":"a","type":"toggle"},{"key":"b","type":"toggle"}]})");
        iface->SetValues(R"({"a":1})", R"({"lowerThirdSelector":{"visible":true}})");
        iface->UpdateHostState("lowerThirdSelector", R"({"visible":true})");
    }).join();
    EXPECT_TRUE(Published().empty());
    EXPECT_FALSE(mgr->selectorVisible.Get());
    EXPECT_EQ(mgr->dependencyRevision.Get(), 0);
    // A main-thread call now waits behind them.
    iface->SetValues(R"({"b":1,"a":2})", "");
    // This call is made on the main thread but must not overtake the queued ones, or their older
    // documents would replace its newer ones.
    EXPECT_TRUE(Published().empty());
    host.RunPending();
    EXPECT_EQ(Published(), (Keys{"b", "a"}));
    // The last SetValues came with an empty host state, which clears the visible:true that the
    // other thread had set.
    EXPECT_FALSE(mgr->selectorVisible.Get());
    // Nothing queued: a main-thread call acts at once.
    iface->SetValues(R"({"a":2})", "");
    EXPECT_EQ(Published(), (Keys{"a"}));
}

// The panel is mounted so that the burst of publications also runs through real rows. The last
// round has i = 199, and 199 = 28 * 7 + 3, so its key is k3.
TEST_F(LowerThirdThreadTest, ABurstFromAnotherThreadEndsOnItsLastDocuments) {
    MountPanel();
    std::atomic<bool> done{false};
    std::thread host_thread([&] {
        for (int i = 0; i < 200; ++i) {
            const std::string key = "k" + std::to_string(i % 7);
            iface->SetItemsJson("{\"items\":[{\"key\":\"" + key +
                                "\",\"type\":\"toggle\"},{\"key\":\"posDisplayX\",\"type\":\"number\"},"
                                "{\"key\":\"posDisplayY\",\"type\":\"number\"}]}");
            iface->SetValues("{\"" + key + "\":" + std::to_string(i) + "}", "{\"posDisplayX\":1,\"posDisplayY\":2}");
            iface->UpdateHostState("posDisplayX", std::to_string(i));
        }
        // Set after the last call. It is atomic because the main thread reads it while running the
        // loop.
        done = true;
    });
    while (!done) host.RunPending();
    host_thread.join();
    // Work may have been queued between the loop's last run and the flag being set, so one more
    // run after the join is needed to reach the last documents.
    host.RunPending();
    EXPECT_EQ(Published(), (Keys{"k3", "posDisplayX", "posDisplayY"}));  // 199 % 7
    EXPECT_EQ(Item("k3")->value, Json::Value(199));
    // The state document gives posDisplayX as 1 in each round; 199 comes from the UpdateHostState
    // that follows it, which shows that the order of calls was kept.
    EXPECT_EQ(Item("posDisplayX")->value, Json::Value(199));
    EXPECT_TRUE(Row("k3"));
}

}  // namespace
