/*
 * Fakes the PT application and the services the library reaches through it. FakePTApp registers
 * itself in the module registry when built, and ConnectStandardModules hangs its member services
 * on numbered modules, where the library finds them by module and interface number. Calls are
 * recorded as they come in, and results are set by the test: a download ends when Finish is
 * called, and a ringtone is kept only if storeResult_ is nonzero. Listeners are told after the
 * record is made, so they can read it.
 */
#include <fake_host/pt_app_fakes.h>

#include <fstream>

namespace fake_host {

// The pointer comes back without its type, so the caller must cast it to exactly the interface
// type it was stored as.
void* FakePTAppModule::QueryInterface(int number) {
    auto it = interfaces_.find(number);
    return it == interfaces_.end() ? nullptr : it->second;
}

void FakePTMeetingStatusService::SetPTAppSink(IKTPTAppSink* sink) {
    ptAppSink_ = sink;
    // Null sinks are listed too, so a test can see the library withdraw its sink as well as set
    // it.
    ptAppSinkCalls_.push_back(sink);
    if (ptAppSinkWatcher_) ptAppSinkWatcher_(sink);
}

// For the test's side: makes the module on first use. Modules are held by pointer, so a reference
// stays good as others are added.
FakePTAppModule& FakePTAppModuleRegistry::Module(int number) {
    auto& slot = modules_[number];
    if (!slot) slot = std::make_unique<FakePTAppModule>();
    return *slot;
}

// For the library's side: never creates anything, so a module that was not set up looks absent.
IPTAppModule* FakePTAppModuleRegistry::GetModule(int number) {
    auto it = modules_.find(number);
    return it == modules_.end() ? nullptr : it->second.get();
}

FakePTApp::FakePTApp() { Register(); }

FakePTApp::~FakePTApp() { Unregister(); }

void FakePTApp::Register() {
    // The same module object is reused, so registering again also puts back an interface that
    // RemoveApiInterface took away.
    if (!module_) module_ = std::make_shared<veklib_fake::Module>(kPTAppModuleId);
    module_->AddInterface(kPTAppInterfaceId, static_cast<IKTPTAppAPI*>(this));
    veklib_fake::Registry::AddModule(module_);
}

void FakePTApp::Unregister() {
    // The registry may have been reset or given another fake's module under this id by now; that
    // one must not be removed.
    if (module_ && veklib_fake::Registry::FindModule(kPTAppModuleId) == module_) {
        veklib_fake::Registry::RemoveModule(kPTAppModuleId);
    }
}

void FakePTApp::RemoveApiInterface() {
    // The module stays registered, which lets a test tell a missing interface from a missing
    // module.
    if (module_) module_->RemoveInterface(kPTAppInterfaceId);
}

int FakePTApp::NavWebWithDefaultBrowser(PT_NAVWEB_TYPE type, const Vek::CStringT<char>& url) {
    // Type 3 with the url page is recorded as "nav 3 page", and with an empty url as "nav 3". The
    // journal entry on the next line also notes whether a listener was there to hear it.
    webCalls_.push_back("nav " + std::to_string(static_cast<int>(type)) + (url.IsEmpty() ? "" : " " + Vek::ToStd(url)));
    HostCalls().Add(webCalls_.back(), this, static_cast<bool>(webListener_));
    if (webListener_) webListener_(webCalls_.back());
    return 1;
}

Vek::CStringT<char> FakePTApp::GetOpenSourceLinkURL(int languageIndex, const Vek::CStringT<char>&) {
    webCalls_.push_back("open-source " + std::to_string(languageIndex));
    HostCalls().Add(webCalls_.back(), this, static_cast<bool>(webListener_));
    if (webListener_) webListener_(webCalls_.back());
    return Vek::FromStd(openSourceUrl_);
}

void FakePTApp::ConnectStandardModules() {
    // Each service is cast to its interface before it is stored, because QueryInterface returns an
    // untyped pointer. With several base classes, the address of the whole object need not be the
    // address of the interface.
    modules_.Module(kPTAppModuleMeetingStatus)
        .SetInterface(kPTAppInterfaceMeetingStatus, static_cast<IPTMeetingStatusService*>(&meetingStatus_));
    modules_.Module(kPTAppModuleLeaveMeeting)
        .SetInterface(kPTAppInterfaceLeaveMeeting, static_cast<IPTLeaveMeetingEventReceiver*>(&leaveMeeting_));
    modules_.Module(kPTAppModuleSIPCall)
        .SetInterface(kPTAppInterfaceSIPCall, static_cast<halvo_sipcall_app::ISIPCallAPI*>(&sipCall_));
    modules_.Module(kPTAppModuleNotes).SetInterface(kPTAppInterfaceNotes, static_cast<IPTNotesService*>(&notes_));
    modules_.Module(kPTAppModuleAccount)
        .SetInterface(kPTAppInterfaceAccount, static_cast<IPTAccountService*>(&account_));
    modules_.Module(kPTAppModuleUpdate).SetInterface(kPTAppInterfaceUpdate, static_cast<IPTUpdateService*>(&update_));
    modules_.Module(kPTAppModuleDownloader)
        .SetInterface(kPTAppInterfaceDownloader, static_cast<IPTDownloader*>(&downloader_));
}

void FakePTDownloader::Task::StartDownload(const DownloadTaskRequest& r) {
    request = r;
    started = true;
    owner->calls_.push_back("StartDownload(" + r.url + ", " + r.destinationFolder + ", " + r.fileName + ")");
    // Kept for FinishForeign. A task without a sink does not displace the previous one.
    if (sink) owner->lastSink_ = sink;
}

IPTDownloadTask* FakePTDownloader::GenerateDownloadTask(const std::vector<int>&) {
    if (generateFails_) return nullptr;
    // Tasks are held by pointer, so those already handed out stay valid while the list grows. They
    // belong to this fake until ReleaseDownloadTask.
    tasks_.push_back(std::make_unique<Task>());
    tasks_.back()->owner = this;
    return tasks_.back().get();
}

void FakePTDownloader::ReleaseDownloadTask(IPTDownloadTask* task) {
    for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
        if (it->get() != task) continue;
        // Logged before the erase, which destroys the task along with the file name.
        calls_.push_back("ReleaseDownloadTask(" + (*it)->request.fileName + ")");
        tasks_.erase(it);
        return;
    }
    calls_.push_back("ReleaseDownloadTask(unknown)");
}

// Started tasks that have not been released. Finishing does not remove a task, so it stays listed
// until the library releases it.
std::vector<FakePTDownloader::Task*> FakePTDownloader::Pending() const {
    std::vector<Task*> out;
    for (const auto& t : tasks_)
        if (t->started) out.push_back(t.get());
    return out;
}

// Ends the first started task with this file name, and returns false if there is none. Null
// contents means that no file is written, as for a failed download; otherwise the destination
// folder must already exist, since the stream does not create it.
bool FakePTDownloader::Finish(const std::string& fileName, std::uint32_t result, const std::string* contents) {
    for (Task* t : Pending()) {
        if (t->request.fileName != fileName) continue;
        if (contents) {
            // The stream closes at the end of this block, so the file is complete before the sink
            // hears of it.
            std::ofstream out(t->request.destinationFolder + "/" + fileName, std::ios::binary);
            out << *contents;
        }
        // The sink may release the task during this call, so the task is not touched afterwards.
        if (t->sink) t->sink->OnDownloadFinished(t, result);
        return true;
    }
    return false;
}

void FakePTDownloader::FinishForeign(std::uint32_t result) {
    // This task is never in tasks_ and lives only for the call, which shows how the library treats
    // a finish for a task it did not start. Releasing it is logged as unknown.
    Task foreign;
    foreign.owner = this;
    if (lastSink_) lastSink_->OnDownloadFinished(&foreign, result);
}

void FakePTApp::SendFeedback(const Vek::CStringT<char>& text, int kind, PTFeedbackFields& fields) {
    FeedbackSubmission s;
    s.text = Vek::ToStd(text);
    s.kind = kind;
    for (const auto& [k, v] : fields) s.fields[Vek::ToStd(k)] = Vek::ToStd(v);
    // The listener is given the stored copy, so what it sees is what a test reads later.
    feedback_.push_back(s);
    if (feedbackListener_) feedbackListener_(feedback_.back());
}

}  // namespace fake_host

namespace fake_host {

int FakeRingtoneLineStore::StoreSharedLineAppearanceRingtone(const Vek::CStringT<char>& id) {
    log_.Record("StoreSharedLineAppearanceRingtone", id);
    // With storeResult_ at zero the attempt is still logged, but the old ringtone stays and the
    // caller gets the zero. The other Store methods here follow the same rule.
    if (storeResult_) sla_ = id.str();
    return storeResult_;
}

int FakeRingtoneLineStore::StoreCallQueueRingtone(const Vek::CStringT<char>& id) {
    log_.Record("StoreCallQueueRingtone", id);
    if (storeResult_) callQueue_ = id.str();
    return storeResult_;
}

int FakeRingtoneLineStore::StoreSharedLineGroupRingtone(const Vek::CStringT<char>& id) {
    log_.Record("StoreSharedLineGroupRingtone", id);
    if (storeResult_) slg_ = id.str();
    return storeResult_;
}

void FakeRingtoneLineStore::ReadContactRingtone(const Vek::CStringT<char>& key, Vek::CStringT<char>& id) {
    auto it = contacts_.find(key.str());
    // For an unknown contact the caller's id is left as it was, not cleared.
    if (it != contacts_.end()) id = it->second;
}

int FakeRingtoneLineStore::StoreContactRingtone(const Vek::CStringT<char>& key, const Vek::CStringT<char>& id) {
    log_.Record("StoreContactRingtone", key, id);
    if (storeResult_) contacts_[key.str()] = id.str();
    return storeResult_;
}

void FakeRingtoneAPI::SetCatalogue(std::vector<Tone> tones) {
    // The old entries are destroyed here, so pointers from an earlier GetRingtones are no longer
    // valid.
    catalogue_.clear();
    nulls_.clear();
    for (const Tone& t : tones) {
        auto data = std::make_unique<HalvoRingtone::tagRingtoneData>();
        data->id = t.id;
        data->path = t.path;
        data->name = t.name;
        catalogue_.push_back(std::move(data));
        // Runs parallel to catalogue_: the flag at an index belongs to the tone at the same index.
        nulls_.push_back(t.null);
    }
}

void FakeRingtoneAPI::RequestRingtones(const Vek::CStringT<char>& key, unsigned int languageCode) {
    Record("RequestRingtones", key, languageCode);
}

void FakeRingtoneAPI::GetRingtones(std::vector<HalvoRingtone::tagRingtoneData*>& out) {
    out.clear();
    // Pointers into the catalogue, which keeps ownership. A tone marked null keeps its place: A, B
    // marked null and C come out as A, nullptr, C.
    for (std::size_t i = 0; i < catalogue_.size(); ++i) out.push_back(nulls_[i] ? nullptr : catalogue_[i].get());
}

void FakeRingtoneAPI::SetRingtoneVolume(float volume) {
    Record("SetRingtoneVolume", volume);
    ringtoneVolume_ = volume;
}

void FakeRingtoneAPI::SetCallWaitingVolume(float volume) {
    Record("SetCallWaitingVolume", volume);
    callWaitingVolume_ = volume;
}

int FakeRingtoneAPI::StoreVideoCallRingtone(const Vek::CStringT<char>& id) {
    Record("StoreVideoCallRingtone", id);
    if (storeResult_) videoCall_ = id;
    return storeResult_;
}

int FakeRingtoneAPI::StoreContactCenterRingtone(const Vek::CStringT<char>& id) {
    Record("StoreContactCenterRingtone", id);
    if (storeResult_) contactCenter_ = id;
    return storeResult_;
}

void FakeRingtoneAPI::SetContactCenterNotificationMode(int& mode) {
    Record("SetContactCenterNotificationMode", mode);
    mode_ = mode;
}

int FakeRingtoneAPI::GetContactCenterNotificationMode(int& mode) {
    // Until a mode has been set, returns 0 and leaves the argument unchanged.
    if (!mode_) return 0;
    mode = *mode_;
    return 1;
}

}  // namespace fake_host
