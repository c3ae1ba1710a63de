/*
 * Supplies a fake of the conference UI's interface tree and makes it reachable through the module
 * registry. The constructor wires the parts together and registers the root; the destructor takes
 * it out again. The setting option fake keeps a list of colour mode sinks and tells them of
 * changes, while a journal shared with it records registrations and removals in order.
 */
#include <fake_host/universal_ui_fakes.h>

#include <algorithm>

namespace fake_host {

namespace uui = ns_hv_conf_universal_ui;

void FakeMeetingSettingOptionApi::SetMeetingColorModeAndFire(int hostColorMode) {
    // Stored before firing, so a sink that asks for the mode while being told gets the new one.
    colorMode_ = hostColorMode;
    FireColorModeChanged();
}

void FakeMeetingSettingOptionApi::FireColorModeChanged() {
    // A sink may remove itself while being told; tell the ones registered now
    // that are still registered when their turn comes.
    const std::vector<Sink*> snapshot = sinks_;
    for (Sink* sink : snapshot) {
        // colorMode_ is read at each turn: if a sink sets another mode from here, the sinks after
        // it are told the newer one.
        if (IsRegistered(sink)) sink->OnMeetingColorModeChanged(colorMode_);
    }
}

bool FakeMeetingSettingOptionApi::IsRegistered(const Sink* sink) const {
    return std::find(sinks_.begin(), sinks_.end(), sink) != sinks_.end();
}

int FakeMeetingSettingOptionApi::GetMeetingColorMode() {
    ++colorModeQueries_;
    return colorMode_;
}

std::vector<std::string> UuiJournal::Areas(const std::string& kind) const {
    const std::string suffix = "." + kind;
    std::vector<std::string> areas;
    for (const std::string& e : entries_) {
        // Areas("add") turns "colorMode.add" into "colorMode". An entry that is only the suffix
        // has no area and is skipped; repeats are kept.
        if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            areas.push_back(e.substr(0, e.size() - suffix.size()));
    }
    return areas;
}

bool FakeMeetingSettingOptionApi::RegisterMeetingColorModeSink(Sink* sink) {
    ++registerCalls_;
    // Counted and recorded before the checks, so refused registrations show up too.
    if (journal_) journal_->Record("colorMode.add");
    if (!registerResult_ || !sink) return false;
    // Adding a sink again still succeeds, but it is held once and told once.
    if (!IsRegistered(sink)) sinks_.push_back(sink);
    return true;
}

void FakeMeetingSettingOptionApi::RemoveMeetingColorModeSink(Sink* sink) {
    ++removeCalls_;
    if (journal_) journal_->Record("colorMode.remove");
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

bool FakeNotesUniversalUiApi::QueryFlag(int flagId) {
    auto it = flags_.find(flagId);
    // A flag that was not set reads as false, as an unset value reads as 0 below.
    return it != flags_.end() && it->second;
}

int FakeNotesUniversalUiApi::QueryValue(int valueId) {
    auto it = values_.find(valueId);
    return it == values_.end() ? 0 : it->second;
}

FakeUniversalUi::FakeUniversalUi() {
    meetingControl_.SetSettingWindowApi(&settingWindow_);
    meetingControl_.SetMeetingControlLogic(&meetingControlLogic_);
    meetingControl_.SetConfUserActionApi(&confUserAction_);
    meetingControl_.SetMeetingInfoApi(&meetingInfo_);
    settingWindow_.SetOptionApi(&optionStore_);
    settingWindow_.SetLanguagePanelLogic(&languagePanel_);
    optionStore_.SetJournal(&journal_);
    notes_.SetVoiceNotesApi(&voiceNotes_);
    // Comes last, so whoever finds the root in the registry finds its parts already wired.
    Register();
}

FakeUniversalUi::~FakeUniversalUi() { Unregister(); }

void FakeUniversalUi::Register() {
    // The module is made once and reused, so calling this after Unregister puts the same one back.
    if (!module_) module_ = std::make_shared<veklib_fake::Module>(uui::kUniversalUiModuleId);
    module_->AddInterface(uui::kUniversalUiInterfaceId, static_cast<uui::IHvConfUniversalUi*>(this));
    veklib_fake::Registry::AddModule(module_);
}

void FakeUniversalUi::Unregister() {
    // Leaves the registry alone when another module has taken this id.
    if (module_ && veklib_fake::Registry::FindModule(uui::kUniversalUiModuleId) == module_) {
        veklib_fake::Registry::RemoveModule(uui::kUniversalUiModuleId);
    }
}

// Leaves the module registered, so a test can have the module found but its root interface
// missing; after Unregister the module itself is gone.
void FakeUniversalUi::RemoveRootInterface() {
    if (module_) module_->RemoveInterface(uui::kUniversalUiInterfaceId);
}

}  // namespace fake_host
