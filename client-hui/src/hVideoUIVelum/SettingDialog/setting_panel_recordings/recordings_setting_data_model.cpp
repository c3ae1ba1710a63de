/*
 * Backs the recordings settings page with observable states and keeps them in step with the
 * recording settings API, the app context and the host. initializeState fills the states quietly,
 * so loading does not echo values back, and initializeStateHandler attaches the callbacks that
 * pass later changes on. The host pushes disk space and cloud usage in through the update methods,
 * which work on the one shared model. Path, low-space flag and remaining text feed a single
 * sentence kept in a separate lazily created block, which has its own release function.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_recordings/recordings_setting_data_model.h"

#include <cstdio>
#include <string>

#include <vekbiz/app_services.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_text.h"

namespace {

// The read in initializeState and the write in the shareRecordFile handler must use the same key
// and domain, or the saved choice would not be found again.
constexpr const char kShareRecordFileKey[] = "HVEnableShareRecordFile";
constexpr const char kShareRecordFileDomain[] = "HalvoSDKChat";
constexpr int kEventKeepUnconverted = 180;
// 1024 * 1024 * 1024, kept as a double so that the divisions below keep their fraction.
constexpr double kBytesPerGib = 1073741824.0;

// Trims both ends only: " a b " gives first 1 and last 3, so three characters, "a b", are kept.
// Empty or all-blank text returns an empty string before last is looked up.
std::string Strip(const std::string& text) {
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// One decimal, the precision the storage texts show.
std::string Gib(double gib) {
    char buffer[64];
    // Rounds rather than cuts: 1610612736 bytes arrive as 1.5 and print "1.5", while 1.96 prints
    // "2.0". A 64-bit byte count divided by a GiB fits the buffer easily.
    std::snprintf(buffer, sizeof buffer, "%.1f", gib);
    return buffer;
}

}  // namespace

CSettingRecordingsDataModel* CSettingRecordingsDataModel::instance_ = nullptr;

CSettingRecordingsDataModel* CSettingRecordingsDataModel::GetInstance() {
    if (!instance_) instance_ = new CSettingRecordingsDataModel();
    return instance_;
}

// Pointers taken from GetInstance earlier are invalid after this. A later GetInstance builds a new
// model with default states, which needs both initialize calls again.
void CSettingRecordingsDataModel::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

CSettingRecordingsDataModel::~CSettingRecordingsDataModel() {
    // Nothing may be written back while the states are torn down.
    localStoragePath.SetUpdate(nullptr);
    shareRecordFile.SetUpdate(nullptr);
    showParticipantNames.SetUpdate(nullptr);
    includeTimestamp.SetUpdate(nullptr);
    recordVideoDuringShare.SetUpdate(nullptr);
    showVideoAndSharedScreen.SetUpdate(nullptr);
    separateAudioFiles.SetUpdate(nullptr);
    keepUnconvertedFiles.value.SetUpdate(nullptr);
    optimizeForVideoEditors.SetUpdate(nullptr);
    localStorageLow.SetUpdate(nullptr);
    localStorageRemainingText.SetUpdate(nullptr);
}

void CSettingRecordingsDataModel::initializeState() {
    Vek::CStringT<char> path;
    bool fixed = false;
    // Without the API the path stays empty and fixed stays false, so the folder is shown as
    // changeable.
    if (IRecordingSettingAPI* api = GetRecordingSettingAPI()) api->QueryLocalRecordingPath(path, fixed);
    localStoragePath.SetWithoutNotify(Strip(path.str()));
    localStoragePathChangeable.Set(!fixed);
    cloudStorageVisible.Set(false);

    Vek::IAppContext* context = Vek::GetAppContext();
    // The path and the cloud flag are already set here; without a context the options below keep
    // their present values.
    if (!context) return;
    int share = 0;
    context->QueryInt(kShareRecordFileKey, share, kShareRecordFileDomain);
    shareRecordFile.SetWithoutNotify(share != 0);

    // Takes a pointer to one of the parameterless query methods; a missing API reads as off.
    auto read = [](int (IRecordingSettingAPI::*query)()) {
        IRecordingSettingAPI* api = GetRecordingSettingAPI();
        return api && (api->*query)() != 0;
    };
    IRecordingSettingAPI* api = GetRecordingSettingAPI();
    // This query takes an argument, so its type does not fit the read helper and it is called
    // directly.
    showParticipantNames.SetWithoutNotify(api && api->QueryShowParticipantNames(0) != 0);
    includeTimestamp.SetWithoutNotify(read(&IRecordingSettingAPI::QueryIncludeTimestamp));
    recordVideoDuringShare.SetWithoutNotify(read(&IRecordingSettingAPI::QueryRecordVideoDuringShare));
    showVideoAndSharedScreen.SetWithoutNotify(read(&IRecordingSettingAPI::QueryShowVideoAndSharedScreen)
                                                  ? hui::Checkbox::checked
                                                  : hui::Checkbox::unchecked);
    separateAudioFiles.SetWithoutNotify(read(&IRecordingSettingAPI::QuerySeparateAudioFiles));
    optimizeForVideoEditors.SetWithoutNotify(read(&IRecordingSettingAPI::QueryOptimizeForVideoEditors));

    // The quiet setters above run no handler, so the sentence has to be rebuilt by hand.
    RebuildWillBeText();
}

void CSettingRecordingsDataModel::initializeStateHandler() {
    // Fetches the API anew for each write instead of holding a pointer, and drops the write when
    // there is none.
    auto write = [](auto set) {
        if (IRecordingSettingAPI* api = GetRecordingSettingAPI()) set(*api);
    };
    localStoragePath.SetUpdate([write](const std::string& path) {
        write([stripped = Strip(path)](IRecordingSettingAPI& api) { api.SetLocalRecordingPath(stripped); });
    });
    shareRecordFile.SetUpdate([](const bool& on) {
        if (Vek::IAppContext* context = Vek::GetAppContext())
            context->SetInt(kShareRecordFileKey, on ? 1 : 0, kShareRecordFileDomain);
    });
    showParticipantNames.SetUpdate(
        [write](const bool& on) { write([on](IRecordingSettingAPI& api) { api.SetShowParticipantNames(on); }); });
    includeTimestamp.SetUpdate(
        [write](const bool& on) { write([on](IRecordingSettingAPI& api) { api.SetIncludeTimestamp(on); }); });
    recordVideoDuringShare.SetUpdate(
        [write](const bool& on) { write([on](IRecordingSettingAPI& api) { api.SetRecordVideoDuringShare(on); }); });
    showVideoAndSharedScreen.SetUpdate([write](const hui::Checkbox::Status& status) {
        write([on = status == hui::Checkbox::checked](IRecordingSettingAPI& api) {
            api.SetShowVideoAndSharedScreen(on);
        });
    });
    separateAudioFiles.SetUpdate(
        [write](const bool& on) { write([on](IRecordingSettingAPI& api) { api.SetSeparateAudioFiles(on); }); });
    // This option goes to the host as an event carrying the boxed bool, not through the recording
    // API. initializeState does not load it either; its value comes in through
    // UpdateKeepUnconvertedFiles.
    keepUnconvertedFiles.value.SetUpdate([](const bool& on) {
        hui::any value(on);
        HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventKeepUnconverted), value);
    });
    optimizeForVideoEditors.SetUpdate(
        [write](const bool& on) { write([on](IRecordingSettingAPI& api) { api.SetOptimizeForVideoEditors(on); }); });
    localStorageLow.SetUpdate([this] { RebuildWillBeText(); });
    localStoragePath.SetUpdate([this] { RebuildWillBeText(); });
    // While space is low the sentence carries no figure, so a new remaining text is only stored.
    // RebuildWillBeText picks it up once the low flag clears.
    localStorageRemainingText.SetUpdate([this](const std::string& remaining) {
        if (!localStorageLow.Get()) SetRecordingsWillBeTextWithSuffix(localStoragePath.Get(), remaining);
    });
}

void CSettingRecordingsDataModel::RebuildWillBeText() {
    if (localStorageLow.Get()) SetRecordingsWillBeText(localStoragePath.Get());
    else SetRecordingsWillBeTextWithSuffix(localStoragePath.Get(), localStorageRemainingText.Get());
}

void CSettingRecordingsDataModel::InitRecordingsDataModel() { GetInstance()->cloudStorageVisible.Set(false); }

void CSettingRecordingsDataModel::UpdateLocalStorage(unsigned long long freeBytes) {
    CSettingRecordingsDataModel* m = GetInstance();
    const double gib = static_cast<double>(freeBytes) / kBytesPerGib;
    // Exactly 1 GiB is not low; one byte less is. The low case returns without touching the
    // remaining text, which keeps its last figure.
    if (gib < 1.0) {
        m->localStorageLow.Set(true);
        return;
    }
    m->localStorageLow.Set(false);
    // The translation is a template, never a format: the figure is filled in as text.
    m->localStorageRemainingText.Set(FillTemplate(hResString::LoadResString("LN_GB_Remaining_876770"), Gib(gib)));
}

void CSettingRecordingsDataModel::UpdateLocalLocalStoragePath(const Vek::CStringT<char>& path) {
    GetInstance()->localStoragePath.Set(path.str());
}

void CSettingRecordingsDataModel::UpdateCloudStorage(const KT_webservice::CMRStorage_s& storage) {
    CSettingRecordingsDataModel* m = GetInstance();
    const std::int64_t total = storage.total;
    const std::int64_t used = storage.used;
    const std::int32_t flag = storage.storageFlag;
    // Past this check, a zero flag implies a total above zero, which the ratio below relies on for
    // its division.
    if (total <= 0 && flag == 0) {
        m->cloudStorageVisible.Set(false);
        return;
    }
    m->cloudStorageVisible.Set(true);
    // The unsigned cast turns a negative value into a huge one, so it fails the test for below 2
    // and ends in the hidden case.
    const auto kind = static_cast<std::uint64_t>(QueryActiveContextValue64());
    if (flag == 0 && kind < 2) {
        m->cloudStorageDetailVisible.Set(true);
        const double usedGib = static_cast<double>(used) / kBytesPerGib;
        const double totalGib = static_cast<double>(total) / kBytesPerGib;
        const std::string tmpl = hResString::LoadResString("LN_Cloud_Storage_Usage_Detail_876770");
        // The used figure is filled in first and the total second: 5 GiB of 10 GiB gives "5.0",
        // then "10.0", and a ratio of 0.5.
        m->cloudStorageUsageText.Set(FillTemplate(FillTemplate(tmpl, Gib(usedGib)), Gib(totalGib)));
        m->cloudStorageUsedRatio.Set(static_cast<float>(usedGib / totalGib));
        return;
    }
    if (flag == 0 && kind != 2) {
        m->cloudStorageVisible.Set(false);
        return;
    }
    // Reached with a nonzero flag, or with a zero flag and kind 2: the section shows, but without
    // the usage text and ratio.
    m->cloudStorageVisible.Set(true);
    m->cloudStorageDetailVisible.Set(false);
}

void CSettingRecordingsDataModel::UpdateKeepUnconvertedFiles(bool value) {
    keepUnconvertedFiles.value.SetWithoutNotify(value);
}

namespace {
RecordingsPanelTextStates* g_textStates = nullptr;
}

RecordingsPanelTextStates::~RecordingsPanelTextStates() {
    backButtonId.SetViewUpdate(nullptr);
    willBeText.SetViewUpdate(nullptr);
}

// Do not keep the reference across ReleaseRecordingsPanelTextStates; the next call after a release
// makes a new block with empty strings.
RecordingsPanelTextStates& GetRecordingsPanelTextStates() {
    if (!g_textStates) g_textStates = new RecordingsPanelTextStates();
    return *g_textStates;
}

void ReleaseRecordingsPanelTextStates() {
    delete g_textStates;
    g_textStates = nullptr;
}

void SetRecordingsWillBeText(const std::string& path) {
    GetRecordingsPanelTextStates().willBeText.Set(hResString::LoadResString("LN_HUIST_Recordings_Will_Be_819462") +
                                                  " " + path);
}

void SetRecordingsWillBeTextWithSuffix(const std::string& path, const std::string& suffix) {
    GetRecordingsPanelTextStates().willBeText.Set(hResString::LoadResString("LN_HUIST_Recordings_Will_Be_819462") +
                                                  " " + path + " " + suffix);
}
