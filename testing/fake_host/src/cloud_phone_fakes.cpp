/*
 * Imitates the phone services behind the settings pages: block list, audio volumes, fax options,
 * call handling and an audio-file player. Calls are answered at once from stored state, while
 * events are posted to the main run loop, so listeners hear of them after the caller has returned.
 * Call-handling requests pass through Record, which gives out the id and may post a canned answer.
 * The player can also run a simulated clock that posts its own progress. Posted tasks hold a
 * pointer to their fake, so it must live until they have run.
 */
#include <fake_host/cloud_phone_fakes.h>

#include <algorithm>

#include <vekbase/run_loop.h>

namespace fake_host {

namespace {

// Null and repeated entries are dropped, so a member is called once per event and one removal is
// enough.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Removing an item that is not in the list does nothing.
template <class T>
void RemoveAll(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Runs fn on each member of list that is still in it when its turn comes, so
// a member may remove itself (or another) while it is called.
template <class T, class F>
void RunOnMembers(const std::vector<T*>& list, F&& fn) {
    // The copy keeps the loop valid while the real list changes; the lookup below goes to the real
    // list. With A and B listed, if A removes B then B is skipped. A member added during the round
    // is first called in the next one.
    const auto snapshot = list;
    for (T* member : snapshot)
        if (std::find(list.begin(), list.end(), member) != list.end()) fn(*member);
}

}  // namespace

// Block service.

void FakeBlockService::AddBlockServiceSink(halvo_sipcall_app::VekBlockServiceSink* sink) { AddOnce(sinks_, sink); }

void FakeBlockService::RemoveBlockServiceSink(halvo_sipcall_app::VekBlockServiceSink* sink) { RemoveAll(sinks_, sink); }

// The output is cleared before the availability check, so a failed call leaves an empty list and
// not the caller's old items.
bool FakeBlockService::GetAllBlockItems(std::vector<halvo_sipcall_app::VekBlockItem>& out) {
    out.clear();
    if (!available_) return false;
    out = items_;
    return true;
}

// Returns a new id such as "del-1", or an empty one when deletion is refused. The items stay in
// the list either way; they go when PostChange runs with their ids in removed.
halvo_sipcall_app::Text FakeBlockService::DeleteBlockItems(const std::vector<halvo_sipcall_app::Text>& ids) {
    deletes_.push_back(ids);
    if (!deleteAccepted_) return {};
    return halvo_sipcall_app::Text("del-" + std::to_string(nextDeleteId_++));
}

// List and sinks are updated in the same task, so a sink that calls GetAllBlockItems from its
// callback sees the new state, and nobody sees it earlier. Removals come first, so an id that is
// in both removed and changed ends up in the list, at its end.
void FakeBlockService::PostChange(const halvo_sipcall_app::VekBlockListChange& change) {
    Vek::RunLoop::Main().Post([this, change] {
        for (const auto& id : change.removed)
            items_.erase(std::remove_if(items_.begin(), items_.end(), [&](const auto& e) { return e.id == id; }),
                         items_.end());
        for (const auto& item : change.changed) {
            // A known id is replaced in place and keeps its position; a new one is appended.
            auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& e) { return e.id == item.id; });
            if (it != items_.end()) *it = item;
            else items_.push_back(item);
        }
        RunOnMembers(sinks_, [&](halvo_sipcall_app::VekBlockServiceSink& s) { s.OnBlockListChanged(change); });
    });
}

// The request is stored under its new id whatever the error code, since PostSaveResult needs it
// later to build the item. Nothing enters the block list here.
halvo_sipcall_app::BlockRuleSaveOutput FakeBlockService::SaveBlockNumberInList(
    const halvo_sipcall_app::BlockRuleRequest& request) {
    halvo_sipcall_app::BlockRuleSaveOutput output;
    output.requestId = halvo_sipcall_app::Text("block-save-" + std::to_string(nextSaveId_++));
    output.err_code = saveErrorCode_;
    saves_.emplace_back(output.requestId, request);
    return output;
}

void FakeBlockService::PostSaveResult(std::int32_t result, const halvo_sipcall_app::Text& requestId) {
    if (result == 0) {
        // An id that no save returned adds no item, yet its result is still posted below.
        auto it = std::find_if(saves_.begin(), saves_.end(), [&](const auto& s) { return s.first == requestId; });
        if (it != saves_.end()) {
            halvo_sipcall_app::VekBlockItem item;
            // The item takes the request id as its own, so a second success for the same request
            // updates that item and adds no other.
            item.id = requestId;
            item.pattern = it->second.value;
            item.matchType = it->second.matchType;
            std::int64_t top = 0;
            // Finds the highest order key so the new item gets one above it: keys 3 and 7 give 8,
            // and an empty list gives 1.
            for (const auto& e : items_) top = std::max(top, e.orderKey);
            item.orderKey = top + 1;
            // Posted ahead of the result, so with tasks run in posting order a sink finds the new
            // item in the list when it is told that the save succeeded.
            PostChange(halvo_sipcall_app::VekBlockListChange{{item}, {}, 0});
        }
    }
    Vek::RunLoop::Main().Post([this, result, requestId] {
        RunOnMembers(sinks_, [&](halvo_sipcall_app::VekBlockServiceSink& s) {
            s.OnSaveBlockNumberInListResult(result, requestId);
        });
    });
}

// Phone audio settings.

bool FakeSIPAudioSettingAPI::GetSpeakerVolume(unsigned int& volume) {
    // When not readable, the call returns false and leaves the caller's volume unchanged.
    if (!readable_) return false;
    volume = speaker_;
    return true;
}

bool FakeSIPAudioSettingAPI::GetMicVolume(unsigned int& volume) {
    if (!readable_) return false;
    volume = mic_;
    return true;
}

// Fax setting.

void FakeFaxSetting::AddListener(Listener* listener) { AddOnce(listeners_, listener); }

void FakeFaxSetting::RemoveListener(Listener* listener) { RemoveAll(listeners_, listener); }

// Stores the value and keeps a record of the write, but tells no listener; PostOptionChange does
// that.
void FakeFaxSetting::SetOption(const halvo_sipcall_app::Text& name, bool value) {
    writes_.emplace_back(name.str(), value);
    options_[name.str()] = value;
}

// An option that was never set reads as false.
bool FakeFaxSetting::GetOption(const halvo_sipcall_app::Text& name) {
    auto it = options_.find(name.str());
    return it != options_.end() && it->second;
}

// Acts as a change from outside: it is not added to the recorded writes. The value changes when
// the task runs, just before the listeners are told, so GetOption returns the old one until then.
void FakeFaxSetting::PostOptionChange(const std::string& name, bool value) {
    Vek::RunLoop::Main().Post([this, name, value] {
        options_[name] = value;
        RunOnMembers(listeners_, [&](Listener& l) { l.OnOptionChanged(name, value); });
    });
}

// Call-handling settings.

void FakeCallHandlingSettingsAPI::AddListener(Listener* listener) { AddOnce(listeners_, listener); }

void FakeCallHandlingSettingsAPI::RemoveListener(Listener* listener) { RemoveAll(listeners_, listener); }

// Common path of the request methods: number the request, store it with its arguments, show it to
// the observer, then post a canned answer if one is set for this name. The id is returned in every
// case.
halvo_sipcall_app::Text FakeCallHandlingSettingsAPI::Record(const std::string& name, hui::any args) {
    halvo_sipcall_app::Text id("req-" + std::to_string(nextId_++));
    requests_.push_back({name, id, std::move(args)});
    // Runs at once, before the caller has its id and before the canned answers are searched, so an
    // observer can still set the answer for this request.
    if (observer_) observer_(requests_.back());
    if (auto it = canned_.find(name); it != canned_.end()) {
        // Copied because requests_ may grow and move its elements before the posted answer runs.
        // The answer function is copied too, so replacing or erasing it later does not affect this
        // request.
        const CallHandlingRequest request = requests_.back();
        // Posted and not called directly, so the caller has stored the returned id by the time a
        // listener receives the answer that carries it.
        PostToListeners([answer = it->second, request](Listener& l) { answer(l, request); });
    }
    return id;
}

// Returns copies in the order the requests were made; a name without requests gives an empty list.
std::vector<CallHandlingRequest> FakeCallHandlingSettingsAPI::RequestsNamed(const std::string& name) const {
    std::vector<CallHandlingRequest> out;
    for (const auto& r : requests_)
        if (r.name == name) out.push_back(r);
    return out;
}

void FakeCallHandlingSettingsAPI::PostToListeners(std::function<void(Listener&)> fn) {
    // The listener list is read when the task runs, so one added after posting is still told and
    // one removed by then is not.
    Vek::RunLoop::Main().Post([this, fn = std::move(fn)] { RunOnMembers(listeners_, fn); });
}

void FakeCallHandlingSettingsAPI::RequestBusinessHourEx(halvo_sipcall_app::Text& requestId) {
    requestId = Record("RequestBusinessHourEx");
}
void FakeCallHandlingSettingsAPI::CheckBusinessHour(const halvo_sipcall_app::VekBusinessHourEx& hours,
                                                    halvo_sipcall_app::Text& requestId) {
    requestId = Record("CheckBusinessHour", hours);
}
void FakeCallHandlingSettingsAPI::UpdateBusinessHourEx(const halvo_sipcall_app::VekBusinessHourEx& hours,
                                                       halvo_sipcall_app::Text& requestId) {
    requestId = Record("UpdateBusinessHourEx", hours);
}
void FakeCallHandlingSettingsAPI::GenerateBusinessHourEx(const halvo_sipcall_app::VekBusinessHourEx& hours,
                                                          halvo_sipcall_app::Text& requestId) {
    requestId = Record("GenerateBusinessHourEx", hours);
}

// An empty function removes the canned answer, and requests of that name then stay unanswered
// until something is posted by hand.
void FakeCallHandlingSettingsAPI::SetCannedAnswer(const std::string& name, CannedAnswer answer) {
    if (answer) canned_[name] = std::move(answer);
    else canned_.erase(name);
}
void FakeCallHandlingSettingsAPI::PostPlayUrlDone(const halvo_sipcall_app::Text& requestId, unsigned int result,
                                                  const halvo_sipcall_app::Text& errorText,
                                                  const halvo_sipcall_app::Text& url) {
    // Captures by copy, because the references passed in may be gone when the task runs.
    PostToListeners([=](Listener& l) { l.OnRequestPlayUrlDone(requestId, result, errorText, url); });
}

void FakeCallHandlingSettingsAPI::PostAudioFileDone(const halvo_sipcall_app::Text& requestId,
                                                    const halvo_sipcall_app::Text& url,
                                                    const halvo_sipcall_app::Text& path, unsigned int param) {
    // The second and third arguments are fixed at 0 and an empty text, so this helper cannot
    // report another result.
    PostToListeners([=](Listener& l) { l.OnRequestAudioFileDone(requestId, 0, {}, url, path, param); });
}

void FakeCallHandlingSettingsAPI::RequestRoutingEx(const std::vector<halvo_sipcall_app::RoutingType>& types,
                                                   halvo_sipcall_app::Text& requestId) {
    requestId = Record("RequestRoutingEx", types);
}
void FakeCallHandlingSettingsAPI::UpdateRoutingEx(const halvo_sipcall_app::VekCallHandlingRoutingEx& routing,
                                                  halvo_sipcall_app::Text& requestId) {
    requestId = Record("UpdateRoutingEx", routing);
}
void FakeCallHandlingSettingsAPI::SearchExtensionInfo(const halvo_sipcall_app::VekCallHandlingSearchExtensionParam& param,
                                                      halvo_sipcall_app::Text& requestId) {
    requestId = Record("SearchExtensionInfo", param);
}
void FakeCallHandlingSettingsAPI::SearchExternalExtensionInfoEx(
    const halvo_sipcall_app::VekCallHandlingSearchExternalExtensionParam& param, halvo_sipcall_app::Text& requestId) {
    requestId = Record("SearchExternalExtensionInfoEx", param);
}
void FakeCallHandlingSettingsAPI::RequestTtsLanguage(halvo_sipcall_app::Text& requestId) {
    requestId = Record("RequestTtsLanguage");
}
void FakeCallHandlingSettingsAPI::AddTtsLibrary(const halvo_sipcall_app::VekCallHandlingTtsLibrary& library,
                                                halvo_sipcall_app::Text& requestId) {
    requestId = Record("AddTtsLibrary", library);
}
bool FakeCallHandlingSettingsAPI::UploadFileLibrary(const halvo_sipcall_app::VekCallHandlingUploadFile& file,
                                                    halvo_sipcall_app::Text& requestId) {
    // Recorded, given an id and answered by a canned answer even when the upload is not accepted;
    // the return value alone differs.
    requestId = Record("UploadFileLibrary", file);
    return uploadAccepted_;
}
void FakeCallHandlingSettingsAPI::RequestPlayUrl(const halvo_sipcall_app::VekCallHandlingPlayRequest& request,
                                                 halvo_sipcall_app::Text& requestId) {
    requestId = Record("RequestPlayUrl", request);
}
void FakeCallHandlingSettingsAPI::RequestAudioLanguages(halvo_sipcall_app::Text& requestId) {
    requestId = Record("RequestAudioLanguages");
}
void FakeCallHandlingSettingsAPI::RequestAvailableLibraries(
    const halvo_sipcall_app::VekCallHandlingRequestAvailableLibrariesParam& param, halvo_sipcall_app::Text& requestId) {
    requestId = Record("RequestAvailableLibraries", param);
}
void FakeCallHandlingSettingsAPI::RequestCallOverflowPolicy(halvo_sipcall_app::Text& requestId) {
    requestId = Record("RequestCallOverflowPolicy");
}
void FakeCallHandlingSettingsAPI::RequestAllCountries(const halvo_sipcall_app::Text& filter,
                                                      halvo_sipcall_app::Text& requestId) {
    // Keeps the result of str() and not the Text itself, so code that reads the stored argument
    // must ask for that type.
    requestId = Record("RequestAllCountries", filter.str());
}
void FakeCallHandlingSettingsAPI::RequestAudioFile(const halvo_sipcall_app::Text& url, unsigned int param,
                                                   std::optional<halvo_sipcall_app::Text>& localPath,
                                                   halvo_sipcall_app::Text& requestId) {
    (void)param;
    requestId = Record("RequestAudioFile", url.str());
    // Overwritten on each call, with a path or with nothing, so a caller may get its answer here
    // without waiting for a listener.
    localPath = localPath_;
}

// Audio-file player.

void FakeSIPAudioFilePlayer::AddSink(halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2* sink) { AddOnce(sinks_, sink); }

void FakeSIPAudioFilePlayer::RemoveSink(halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2* sink) {
    RemoveAll(sinks_, sink);
}

FakeSIPAudioFilePlayer::~FakeSIPAudioFilePlayer() {
    // The pending step points to this object and would run on a destroyed player if it stayed
    // queued.
    if (clockTask_ != 0) Vek::RunLoop::Main().CancelTask(clockTask_);
}

// With a step of 0 the call is just recorded, and events come from the Post methods. Otherwise the
// clock starts from position 0 and plays the file through by itself.
bool FakeSIPAudioFilePlayer::StartPlayFile(unsigned int playId, const halvo_sipcall_app::Text& path,
                                           unsigned int param, const halvo_sipcall_app::Text&,
                                           const halvo_sipcall_app::Text&) {
    calls_.push_back({"StartPlayFile", playId, path.str(), param});
    lastStarted_ = playId;
    if (stepMs_ != 0) {
        // Drops the pending step of an earlier play, so two chains of steps never share position_.
        if (clockTask_ != 0) Vek::RunLoop::Main().CancelTask(clockTask_);
        clockTask_ = 0;
        clockPlayId_ = playId;
        position_ = 0;
        // Both statuses are queued before the first step is scheduled, so sinks get 1, then 3,
        // ahead of any progress from this play.
        PostStatus(playId, 1);
        PostStatus(playId, 3);
        ScheduleStep(playId);
    }
    return true;
}

// Runs one clock step after stepMs_ and schedules the next until the end is reached. With a
// duration of 1000 and a step of 300, sinks get 300, 600, 900 and 1000, then OnPlayTerminated.
void FakeSIPAudioFilePlayer::ScheduleStep(unsigned int playId) {
    clockTask_ = Vek::RunLoop::Main().Post(
        [this, playId] {
            // This task is already running, so its id is forgotten here and nothing tries to
            // cancel it later.
            clockTask_ = 0;
            if (playId != clockPlayId_) return;
            position_ = std::min(duration_, position_ + stepMs_);
            RunOnMembers(sinks_, [&](halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2& s) {
                s.OnPlayProgressChanged(playId, position_);
            });
            if (playId != clockPlayId_) return;  // a sink stopped it
            if (position_ < duration_) {
                ScheduleStep(playId);
                return;
            }
            // Cleared before the sinks are told, so a sink that starts the next file from
            // OnPlayTerminated does not have its new play wiped afterwards.
            clockPlayId_ = 0;
            RunOnMembers(sinks_,
                         [&](halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2& s) { s.OnPlayTerminated(playId); });
        },
        static_cast<std::int64_t>(stepMs_));
}

bool FakeSIPAudioFilePlayer::StopPlay(unsigned int playId) {
    calls_.push_back({"StopPlay", playId, {}, 0});
    // A refused stop, or one for another play, leaves the clock running. An accepted stop sends no
    // OnPlayTerminated by itself.
    if (stopAccepted_ && playId == clockPlayId_) {
        clockPlayId_ = 0;
        if (clockTask_ != 0) Vek::RunLoop::Main().CancelTask(clockTask_);
        clockTask_ = 0;
    }
    return stopAccepted_;
}

bool FakeSIPAudioFilePlayer::PausePlay(unsigned int playId) {
    calls_.push_back({"PausePlay", playId, {}, 0});
    // Cancels the next step but keeps play id and position, so a play paused at 600 with a step of
    // 300 next reports 900 after it is resumed.
    if (playId == clockPlayId_ && clockTask_ != 0) {
        Vek::RunLoop::Main().CancelTask(clockTask_);
        clockTask_ = 0;
    }
    return true;
}

bool FakeSIPAudioFilePlayer::ResumePlay(unsigned int playId) {
    calls_.push_back({"ResumePlay", playId, {}, 0});
    // The check for a pending step keeps a second chain from starting when the play is already
    // running, which would make the position advance twice as fast.
    if (playId == clockPlayId_ && clockTask_ == 0) ScheduleStep(playId);
    return true;
}

bool FakeSIPAudioFilePlayer::SeekPlay(unsigned int playId, unsigned int position) {
    calls_.push_back({"SeekPlay", playId, {}, position});
    // Limited to the duration: with a duration of 1000, seeking to 5000 stores 1000, and the next
    // step reports 1000 and ends the play. The seek itself tells no sink.
    if (playId == clockPlayId_) position_ = std::min(position, duration_);
    return true;
}

void FakeSIPAudioFilePlayer::PostStatus(unsigned int playId, unsigned int status, unsigned int code) {
    PostToSinks([=](halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2& s) { s.OnPlayStatus(playId, status, code); });
}

void FakeSIPAudioFilePlayer::PostProgress(unsigned int playId, unsigned int position) {
    PostToSinks([=](halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2& s) { s.OnPlayProgressChanged(playId, position); });
}

// Sends the event without touching the clock, so a running simulated play continues after it.
void FakeSIPAudioFilePlayer::PostTerminated(unsigned int playId) {
    PostToSinks([=](halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2& s) { s.OnPlayTerminated(playId); });
}

void FakeSIPAudioFilePlayer::PostToSinks(std::function<void(halvo_sipcall_app::ISIPAudioFilePlayerEventSinkV2&)> fn) {
    Vek::RunLoop::Main().Post([this, fn = std::move(fn)] { RunOnMembers(sinks_, fn); });
}

}  // namespace fake_host
