/*
 * Drives the client manager singleton and checks what arrives at a fake host. Events sent through
 * the NotifyEvent overloads land in the setting or the recording handler, depending on their type,
 * and are lost while that handler is null. Further tests cover the language set-up, the services
 * the manager owns and the hubs that are absent until started. Each test creates its FakeHost
 * first, because that installs the handlers the events go to.
 */
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <hUI/environment.h>
#include <hUIModule/HUIClientMgr.h>

#include <string>

namespace {

TEST(ClientMgrEvents, HandlerReceivesEventAndPayloads) {
    fake_host::FakeHost host;
    auto& events = host.SettingEvents();

    HUIClientMgr::NotifyEvent(HUINewSettingEvent(28));
    hui::any value = true;
    HUIClientMgr::NotifyEvent(HUINewSettingEvent(29), value);
    HUIClientSettingEventParam param;
    param.event = HUINewSettingEvent(246);
    param.value = std::string("3 results");
    param.extra = 7;
    HUIClientMgr::NotifyEvent(param);

    ASSERT_EQ(events.Events().size(), 3u);
    EXPECT_EQ(events.Events()[0].event, 28);
    // An event sent without a payload arrives with an empty one, so a handler can tell "no value"
    // from false.
    EXPECT_FALSE(events.Events()[0].value.has_value());
    EXPECT_FALSE(events.Events()[0].extra.has_value());
    EXPECT_EQ(events.Events()[1].event, 29);
    EXPECT_EQ(events.Events()[1].value.value_or(false), true);
    EXPECT_FALSE(events.Events()[1].extra.has_value());
    // The typed read finds the text because it was sent as a std::string; a bare literal would
    // have been stored as a character pointer.
    EXPECT_EQ(events.Events()[2].value.value_or(std::string()), "3 results");
    EXPECT_EQ(events.Events()[2].extra.value_or(0), 7);
}

TEST(ClientMgrEvents, DroppedWithoutAHandler) {
    fake_host::FakeHost host;
    auto* client = HUIClientMgr::getInstance();
    client->SetNewSettingEventHandler(nullptr);
    client->SetRecordMeetingEventHandler(nullptr);
    HUIClientSettingEventParam theme;
    theme.event = HUINewSettingEvent_Theme;  // also the re-theme path, with no hub
    HUIClientMgr::NotifyEvent(theme);
    HUIClientMgr::NotifyEvent(HUINewSettingEvent(5));
    HUIClientMgr::NotifyEvent(HuiRecordMeetingEvent_StartMicPermissionCheck, hui::any());
    EXPECT_TRUE(host.SettingEvents().Events().empty());

    // Installed afterwards, the handler sees only what comes next.
    client->SetNewSettingEventHandler(&host.SettingEvents());
    HUIClientMgr::NotifyEvent(HUINewSettingEvent(6));
    // Event 5 was dropped, not queued: only 6 arrives once a handler is set again.
    ASSERT_EQ(host.SettingEvents().Events().size(), 1u);
    EXPECT_EQ(host.SettingEvents().Events()[0].event, 6);
}

TEST(ClientMgrEvents, RecordingEventsReachTheirOwnHandler) {
    fake_host::FakeHost host;
    HUIClientMgr::NotifyEvent(HuiRecordMeetingEvent_FirstExperienceShown, hui::any(std::string("dialog")));
    ASSERT_EQ(host.RecordEvents().Events().size(), 1u);
    EXPECT_EQ(host.RecordEvents().Events()[0].event, 2);
    EXPECT_EQ(host.RecordEvents().Events()[0].payload.value_or(std::string()), "dialog");
    EXPECT_TRUE(host.SettingEvents().Events().empty());
}

TEST(ClientMgrLanguage, FullWidthPunctuationLanguages) {
    fake_host::FakeHost host;
    auto* client = HUIClientMgr::getInstance();
    struct Case {
        int language;
        bool fullWidth;
    };
    // The two Traditional Chinese ids differ: 3076 counts as full width, 1028 does not. Language 0
    // comes last, so the singleton is left at 0, as checked after the loop.
    for (Case c : {Case{1041, true}, Case{3076, true}, Case{2052, true}, Case{1028, false}, Case{1033, false},
                   Case{0, false}}) {
        client->InitLanguage(c.language);
        EXPECT_EQ(client->GetLanguageID(), c.language);
        EXPECT_EQ(client->IsFullWidthPunctuation(), c.fullWidth) << c.language;
    }
    EXPECT_EQ(hui::Environment::Instance().GetLanguage(), 0);
    // One call for each of the six cases, the 0 included.
    EXPECT_EQ(hui::Environment::Instance().CallsNamed("SetLanguage").size(), 6u);
}

TEST(ClientMgrLanguage, InitLanguageWritesSetting659AsFalseEveryTime) {
    fake_host::FakeHost host;
    HUIClientMgr::getInstance()->InitLanguage(1033);
    HUIClientMgr::getInstance()->InitLanguage(1033);
    int writes659 = 0;
    for (const auto& w : host.PolicyWrites())
        if (w.id == 659) ++writes659;
    // Repeating the same language is not skipped; the second call writes the setting again.
    EXPECT_EQ(writes659, 2);
    // The manager outlives this test, so the language is put back to 0.
    HUIClientMgr::getInstance()->InitLanguage(0);
}

TEST(ClientMgr, OwnedServicesAreCreatedOnce) {
    fake_host::FakeHost host;
    auto* client = HUIClientMgr::getInstance();
    ASSERT_NE(client->GetPopupDialogMgr(), nullptr);
    EXPECT_EQ(client->GetPopupDialogMgr(), client->GetPopupDialogMgr());
    ASSERT_NE(client->GetJsonPageRenderer(), nullptr);
    EXPECT_EQ(client->GetJsonPageRenderer(), client->GetJsonPageRenderer());
}

TEST(ClientMgr, HubsDoNotExistBeforeTheyAreStarted) {
    fake_host::FakeHost host;
    EXPECT_EQ(HUIClientMgr::getInstance(), HUIClientMgr::getInstance());
    // Unlike the popup manager, a hub is not created by asking for it; the getter returns null.
    EXPECT_EQ(HUIClientMgr::getInstance()->GetPTMgrHub(), nullptr);
    EXPECT_EQ(HUIClientMgr::getInstance()->GetVideoMgrHub(), nullptr);
}

}  // namespace
