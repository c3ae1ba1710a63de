#pragma once
// The recordings page's settings. Almost every option lives behind the
// conference manager's recording settings: the model reads them (quietly)
// and writes each user change back, one operation per option. The host
// pushes the free disk space, a newly chosen folder and the cloud usage
// through the four update operations.
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>
#include <host/conf_app.h>
#include <vekbase/vek_string.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

class CSettingRecordingsDataModel final : public IInitializable {
public:
    // The model, created on first use; the constructor reads nothing.
    static CSettingRecordingsDataModel* GetInstance();
    // For the host's shutdown (and the fake host's reset).
    static void ReleaseInstance();

    void initializeState() override;
    void initializeStateHandler() override;

    // Hides the cloud section until the host reports its usage.
    void InitRecordingsDataModel();
    // The free space of the folder's disk; below 1 GiB the folder is low.
    void UpdateLocalStorage(unsigned long long freeBytes);
    // A folder the host learnt of (the user's pick after event 179): shown as
    // given, written to the host stripped.
    void UpdateLocalLocalStoragePath(const Vek::CStringT<char>& path);
    void UpdateCloudStorage(const KT_webservice::CMRStorage_s& storage);
    // The host's value; sends no event back.
    void UpdateKeepUnconvertedFiles(bool value);

    hui::State<std::string> localStoragePath{std::string()};
    hui::State<std::string> localStorageRemainingText{std::string()};
    hui::State<bool> localStorageLow{false};
    hui::State<bool> localStoragePathChangeable{true};
    hui::State<bool> shareRecordFile{false};
    hui::State<bool> cloudStorageVisible{false};
    hui::State<bool> cloudStorageDetailVisible{false};
    hui::State<float> cloudStorageUsedRatio{0.f};
    hui::State<std::string> cloudStorageUsageText{std::string()};
    hui::State<bool> showParticipantNames{false};
    hui::State<bool> includeTimestamp{false};
    hui::State<bool> recordVideoDuringShare{false};
    hui::State<hui::Checkbox::Status> showVideoAndSharedScreen{hui::Checkbox::unchecked};
    hui::State<bool> showAdvancedPage{false};
    hui::State<bool> separateAudioFiles{false};
    EnabledBoolItemState keepUnconvertedFiles;
    hui::State<bool> optimizeForVideoEditors{false};
    hui::State<bool> localStorageSectionVisible{true};
    hui::State<bool> preferencesSectionVisible{true};
    hui::State<bool> advancedButtonVisible{true};

    CSettingRecordingsDataModel(const CSettingRecordingsDataModel&) = delete;
    CSettingRecordingsDataModel& operator=(const CSettingRecordingsDataModel&) = delete;

private:
    CSettingRecordingsDataModel() = default;
    ~CSettingRecordingsDataModel() override;

    // The will-be text in the form the free space calls for.
    void RebuildWillBeText();

    static CSettingRecordingsDataModel* instance_;
};

// The view ids the two recordings views hand each other for focus moves, and
// the will-be text (the Open button's accessibility help).
struct RecordingsPanelTextStates {
    hui::State<std::string> advancedButtonId{std::string()};
    hui::State<std::string> backButtonId{std::string()};
    hui::State<std::string> scrollViewId{std::string()};
    hui::State<std::string> advancedRootId{std::string()};
    hui::State<std::string> willBeText{std::string()};

    RecordingsPanelTextStates() = default;
    ~RecordingsPanelTextStates();
    RecordingsPanelTextStates(const RecordingsPanelTextStates&) = delete;
    RecordingsPanelTextStates& operator=(const RecordingsPanelTextStates&) = delete;
};

// The block, made on first use; it lives until ReleaseRecordingsPanelTextStates.
RecordingsPanelTextStates& GetRecordingsPanelTextStates();
void ReleaseRecordingsPanelTextStates();

// "Recordings will be stored in" and the path; the second form adds the suffix.
void SetRecordingsWillBeText(const std::string& path);
void SetRecordingsWillBeTextWithSuffix(const std::string& path, const std::string& suffix);
