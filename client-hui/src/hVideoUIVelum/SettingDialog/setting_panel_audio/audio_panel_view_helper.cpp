/*
 * Keeps the audio pages' view-only states in step with the audio model and wires the
 * live-performance confirmation to its own states. Values flow in from the model through view
 * updates installed on copied state handles. The user's choices flow the other way, through update
 * functions into the dialog model, which writes the outcome to the audio model. Quiet writes on
 * the way in keep a refresh from looking like a user's request.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_view_helper.h"

#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"

CAudioPanelViewHelper* CAudioPanelViewHelper::instance_ = nullptr;

CAudioPanelViewHelper* CAudioPanelViewHelper::GetInstance() {
    if (!instance_) instance_ = new CAudioPanelViewHelper();
    return instance_;
}

void CAudioPanelViewHelper::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

CAudioPanelViewHelper::~CAudioPanelViewHelper() {
    // The installed functions capture this helper while the states they sit on can live longer, so
    // they are removed before the members go.
    modelMultiChannelDevice_.SetViewUpdate(nullptr);
    modelMultiChannelInput_.SetViewUpdate(nullptr);
    modelLivePerformance_.SetViewUpdate(nullptr);
    liveDialog.livePerformanceOn.SetUpdate(nullptr);
    liveDialog.dismissed.SetUpdate(nullptr);
    recordingWindowMirror.SetUpdate(nullptr);
}

void CAudioPanelViewHelper::RefreshChannelRow() {
    CAudioPanelDataModel* model = CAudioPanelDataModel::GetInstance();
    channelRowShown.Set(model->multiChannelDevice.Get() && model->multiChannelInput.value.Get());
}

void CAudioPanelViewHelper::initializeState() {
    RefreshChannelRow();
    // Set quietly, because a notifying set would run the confirmation for a value that is already
    // applied.
    liveDialog.livePerformanceOn.SetWithoutNotify(CAudioPanelDataModel::GetInstance()->livePerformance.value.Get());
}

void CAudioPanelViewHelper::initializeStateHandler() {
    CAudioPanelDataModel* model = CAudioPanelDataModel::GetInstance();
    modelMultiChannelDevice_ = model->multiChannelDevice;
    modelMultiChannelInput_ = model->multiChannelInput.value;
    modelLivePerformance_ = model->livePerformance.value;
    // View updates: they follow quiet refreshes of the model too.
    modelMultiChannelDevice_.SetViewUpdate([this] { RefreshChannelRow(); });
    modelMultiChannelInput_.SetViewUpdate([this] { RefreshChannelRow(); });
    modelLivePerformance_.SetViewUpdate([this](const bool& on) { liveDialog.livePerformanceOn.SetWithoutNotify(on); });
    liveDialog.livePerformanceOn.SetUpdate([this](const bool& on) { liveDialog.LivePerformanceConfirm(on); });
    liveDialog.dismissed.SetUpdate([this](const bool& dismissed) {
        if (dismissed) liveDialog.OnLivePerformanceConfirmed(false);
    });
    recordingWindowMirror.SetUpdate([this](const int& open) {
        // Opening the recording window while the explanation is up counts as a dismissal, so the
        // option ends off.
        if (open != 0 && liveDialog.dialogShown.Get()) liveDialog.OnLivePerformanceConfirmed(false);
    });
}
