// Ringtones of the notifications model: the catalogue and its default
// entry, the stored choice of each kind, and previews through the player.
#include <string>
#include <vector>

#include "hUIModule/HUIClientMgr.h"
#include "notifications_fixture.h"

namespace notifications_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = Model::RingToneType;

// Adds a catalogue on request. It is not set in a constructor, because some tests need an empty
// catalogue or one that has yet to be requested.
class NotificationsRingtonesTest : public NotificationsTest {
public:
    // The fields are id, path and name, and the trailing true marks a null entry. That entry sits
    // between valid ones on purpose: the model skips it, so the later tones move up by one
    // position in its list.
    void SetCatalogue() {
        Ringtones().SetCatalogue({{"1", "/tones/one.pcm", "One"},
                                  {"x", "", "", true},
                                  {"AbC", "/tones/abc.pcm", "Abc"},
                                  {"10", "/tones/ten.pcm", "Ten"}});
    }
    // Keeps the order of the list, so comparing the result checks positions as well as names.
    // Stored choices are selected by position, which makes the order matter.
    std::vector<std::string> Names(Model& m) {
        std::vector<std::string> out;
        for (const auto& t : m.ringtoneList.Get()) out.push_back(t.name.str());
        return out;
    }
};

TEST_F(NotificationsRingtonesTest, EmptyCatalogueOffersTheDefaultBesideTheBundle) {
    // The default tone's path is the folder of the bundle plus "/ring.pcm": cutting
    // "/Applications/Client.app" at its last slash leaves "/Applications", which gives
    // "/Applications/ring.pcm".
    host.Application().SetMainBundlePath("/Applications/Client.app");
    Model& m = Initialized();
    // An empty catalogue counts as not downloaded, although the list itself is not empty: it holds
    // the one default entry.
    EXPECT_TRUE(m.ringtonesNotDownloaded.Get());
    EXPECT_TRUE(m.DownloadRingtone());
    ASSERT_EQ(m.ringtoneList.Get().size(), 1u);
    const auto& tone = m.ringtoneList.Get()[0];
    EXPECT_EQ(tone.name.str(), "Default");
    EXPECT_EQ(tone.path.str(), "/Applications/ring.pcm");
    // The default entry has no id. Saving it therefore stores an empty id, and code that looks a
    // tone up by id must expect that.
    EXPECT_TRUE(tone.id.IsEmpty());
    // With a single entry in the list, position 0 is the only valid one for each of these kinds.
    for (Model::RingtoneData* r : {&m.videoCallRingtone, &m.sharedLineGroupRingtone, &m.callQueueRingtone,
                                   &m.sharedLineAppearanceRingtone, &m.contactCenterRingtone})
        EXPECT_EQ(r->selectedIndex.Get(), 0);
    // A bundle path without a folder leaves the file name alone.
    host.Application().SetMainBundlePath("Client.app");
    // The default path is worked out again when the list is updated. "Client.app" has no slash, so
    // the folder part is empty and "/ring.pcm" remains.
    m.UpdateRingtoneList();
    EXPECT_EQ(m.ringtoneList.Get()[0].path.str(), "/ring.pcm");
}

TEST_F(NotificationsRingtonesTest, CatalogueRequestAndConfigurationLoading) {
    HUIClientMgr::getInstance()->InitLanguage(1031);
    Ringtones().SetListAvailable(false);
    Initialized();
    // The model is a single shared instance, so it is released to let the next GetInstance() start
    // afresh. The recorded calls are cleared after the release, so that nothing noted up to then
    // counts in the next round.
    Model::ReleaseInstance();
    Ringtones().ClearCalls();
    HUIClientMgr::getInstance()->InitLanguage(1046);
    Ringtones().SetConfigLoaded(true);
    Model::GetInstance()->Initialize();
    // The list is still unavailable, so it is requested. With language 1046 the second argument is
    // 0. The configuration is already loaded and is not loaded again.
    EXPECT_THAT(Ringtones().CallsOf("RequestRingtones"), ElementsAre("RequestRingtones(\"\", 0)"));
    EXPECT_THAT(Ringtones().CallsOf("LoadConfig"), IsEmpty());
    Model::ReleaseInstance();
    Ringtones().ClearCalls();
    Ringtones().SetConfigLoaded(false);
    HUIClientMgr::getInstance()->InitLanguage(1031);
    Ringtones().SetListAvailable(true);
    Model::GetInstance()->Initialize();
    // Now the two conditions are the other way round, which shows that they are independent: an
    // available list is not requested, while a configuration that is not loaded still is.
    EXPECT_THAT(Ringtones().CallsOf("RequestRingtones"), IsEmpty());
    EXPECT_THAT(Ringtones().CallsOf("LoadConfig"), ElementsAre("LoadConfig(\"user@example.com\")"));
    Model::ReleaseInstance();
    Ringtones().ClearCalls();
    Ringtones().SetListAvailable(false);
    Model::GetInstance()->Initialize();
    // Language 1031 is still set from the round before and gives 7 as the second argument, where
    // 1046 gave 0.
    EXPECT_THAT(Ringtones().CallsOf("RequestRingtones"), ElementsAre("RequestRingtones(\"\", 7)"));
}

TEST_F(NotificationsRingtonesTest, StoredChoicesSelectTheirEntries) {
    SetCatalogue();
    Ringtones().SetVideoCallRingtone("abc");  // letter case differs
    // An id that matches no entry, to see where a stale choice ends up.
    Ringtones().SetContactCenterRingtone("gone");
    Ringtones().LineStore().SetCallQueue("10");
    // Used for a kind that has nothing stored, such as the shared line group below.
    Ringtones().SetDefaultRingtoneId("10");
    Ringtones().LineStore().SetContact("k1", "AbC");
    // The instance is taken without initialising it, because the contact row has to be in the list
    // before Initialize() resolves the stored choices.
    Model* m = Model::GetInstance();
    Model::RingtoneData contact;
    contact.key = "k1";
    contact.title = "Ann";
    // The list gets a copy of the contact, yet the test later reads the index from its own
    // variable. This works because copies of RingtoneData share their state.
    m->contactRingtones.SetWithoutNotify({hui::any(contact)});
    m->Initialize();
    EXPECT_FALSE(m->ringtonesNotDownloaded.Get());
    EXPECT_EQ(Names(*m), (std::vector<std::string>{"One", "Abc", "Ten"}));  // the null entry skipped
    // Positions count in the filtered list: "AbC" is third in the catalogue but second here, index
    // 1, since the null entry before it was dropped. The stored "abc" still matches it, as case is
    // ignored.
    EXPECT_EQ(m->videoCallRingtone.selectedIndex.Get(), 1);
    // A stored but unknown id goes to 0 and not to the default id, which would have given 2.
    EXPECT_EQ(m->contactCenterRingtone.selectedIndex.Get(), 0);      // not in the catalogue
    EXPECT_EQ(m->callQueueRingtone.selectedIndex.Get(), 2);
    EXPECT_EQ(m->sharedLineGroupRingtone.selectedIndex.Get(), 2);    // nothing stored: the default id
    EXPECT_EQ(contact.selectedIndex.Get(), 1);
    // Without the per-line store nothing is read: position 0.
    Ringtones().SetLineStore(nullptr);
    m->UpdateRingtoneList();
    // The choice falls from 1 to 0, although "abc" and the default id "10" are still set. Without
    // the store neither of them is used.
    EXPECT_EQ(m->videoCallRingtone.selectedIndex.Get(), 0);
}

TEST_F(NotificationsRingtonesTest, ChoicesAreStoredByType) {
    Model& m = Initialized();
    // Type 2, the contact kind, is the only one that passes the key on. The other kinds have one
    // choice each and ignore the "key" argument.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "StoreVideoCallRingtone(\"id\")"},         {2, "StoreContactRingtone(\"key\", \"id\")"},
        {3, "StoreSharedLineGroupRingtone(\"id\")"},   {4, "StoreCallQueueRingtone(\"id\")"},
        {5, "StoreSharedLineAppearanceRingtone(\"id\")"}, {6, "StoreContactCenterRingtone(\"id\")"},
    };
    for (const auto& [type, call] : cases) {
        // Cleared for each type, because the check expects exactly one call, which would fail on
        // leftovers from the type before.
        Ringtones().ClearCalls();
        EXPECT_EQ(m.SyncRingtones2db(Type(type), "id", "key"), 1) << type;
        EXPECT_THAT(Ringtones().Calls(), ElementsAre(call));
    }
    Ringtones().ClearCalls();
    // 0 and 7 lie just outside the known range of 1 to 6. They return 0 and must not reach the
    // store.
    for (int type : {0, 7}) EXPECT_EQ(m.SyncRingtones2db(Type(type), "id", "key"), 0) << type;
    EXPECT_THAT(Ringtones().Calls(), IsEmpty());
    Ringtones().SetStoreResult(0);
    // The store's own result is handed back, so 0 can mean an unknown type or a store that
    // refused. The caller cannot tell them apart.
    EXPECT_EQ(m.SyncRingtones2db(Type(1), "id", ""), 0);
    Ringtones().SetLineStore(nullptr);
    EXPECT_EQ(m.SyncRingtones2db(Type(1), "id", ""), 0);
}

TEST_F(NotificationsRingtonesTest, PreviewPlaysThroughThePlayerAndEndsOnItsOwnReport) {
    SetCatalogue();
    // The first value is the ringtone volume, and it is the one the preview passes to the player:
    // 80 in the call below.
    Ringtones().SetVolumes(80.f, 0.f);
    Model& m = Initialized();
    Model::RingtoneData contact;
    m.contactRingtones.Set({hui::any(contact)});
    m.OnStartPlayRingtone("/tones/one.pcm");
    EXPECT_THAT(Audio().SetterCalls(), ElementsAre("PlaySoundFile(\"/tones/one.pcm\", 80) -> 500"));
    // The id returned by the player is kept, since later reports are matched against it.
    EXPECT_EQ(m.playingRingtoneId, 500u);

    // A report for another sound, or another command, changes nothing.
    m.OnAudioChanged(0, 499);
    // Right id but command 1, where the end of a sound comes as command 0. The call still returns
    // true although nothing changes, so the return value does not say whether a preview ended.
    EXPECT_TRUE(m.OnAudioDeviceStatusChanged(1, 0, 500));
    EXPECT_EQ(m.playingRingtoneId, 500u);
    EXPECT_FALSE(m.videoCallRingtone.playbackStoppedTick.Get());

    EXPECT_TRUE(m.OnAudioDeviceStatusChanged(0, 0, 500));
    EXPECT_EQ(m.playingRingtoneId, Model::kNoRingtonePlaying);
    // Each row gets the signal, not just the one that was playing, as the report names a sound and
    // not a row. The contact is reached through the state it shares with its copy in the list.
    for (Model::RingtoneData* r : {&m.videoCallRingtone, &m.sharedLineGroupRingtone, &m.callQueueRingtone,
                                   &m.sharedLineAppearanceRingtone, &m.contactCenterRingtone, &contact})
        EXPECT_TRUE(r->playbackStoppedTick.Get());
    m.OnAudioChanged(0, 500);  // a second report: nothing is playing
    // The id was reset by the first report, so 500 no longer matches. Had the second one been
    // handled too, a flipped value would show here as false.
    EXPECT_TRUE(m.videoCallRingtone.playbackStoppedTick.Get());

    // Stopping stops the playing sound and resets every row's preview.
    m.OnStartPlayRingtone("/tones/abc.pcm");
    // Set by hand, because no page is mounted that would note which row is previewing.
    // StopRingtone() has to empty it.
    m.previewingRingtoneTitle.Set(std::string("Video calls"));
    m.StopRingtone();
    // The calls were never cleared, so the first sound is still listed. There is no
    // StopSound(500): that sound ended by itself, and only 501 was left to stop.
    EXPECT_THAT(Audio().SetterCalls(), ElementsAre("PlaySoundFile(\"/tones/one.pcm\", 80) -> 500",
                                                   "PlaySoundFile(\"/tones/abc.pcm\", 80) -> 501", "StopSound(501)"));
    EXPECT_EQ(m.playingRingtoneId, Model::kNoRingtonePlaying);
    EXPECT_EQ(m.previewingRingtoneTitle.Get(), "");
}

TEST_F(NotificationsRingtonesTest, PreviewWithoutTheHostsPartsDoesNothing) {
    Model& m = Initialized();
    // Without the audio interface there is nothing to play through, so the start must leave the id
    // at kNoRingtonePlaying instead of recording a sound that does not exist.
    host.ConfApp().DefaultInst().SetAudioSettingAPI(nullptr);
    m.OnStartPlayRingtone("/tones/one.pcm");
    EXPECT_EQ(m.playingRingtoneId, Model::kNoRingtonePlaying);
    m.ringtonePlayer.Set(static_cast<IRingtonePlayer*>(nullptr));
    // No check follows, because returning normally with a null player is itself what is tested.
    m.OnStopPlayRingtone();
    // The ringtone interface is taken away as well. It supplies the volume for a preview, so
    // starting one has to cope with its absence.
    host.PTApp().SetRingtoneAPI(nullptr);
    m.OnStartPlayRingtone("/tones/one.pcm");
    EXPECT_EQ(m.playingRingtoneId, Model::kNoRingtonePlaying);
}

}  // namespace
}  // namespace notifications_tests
