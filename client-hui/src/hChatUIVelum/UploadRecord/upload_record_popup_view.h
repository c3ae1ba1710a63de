#pragma once
// The upload popup's content and one row of its list.
#include <string>

#include <hUI/controls.h>

#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

class CUploadRecordPopupModel;

class UploadRecordPopupView : public hui::CustomView<UploadRecordPopupView> {
public:
    // The model owns the window that shows the view and outlives it.
    explicit UploadRecordPopupView(CUploadRecordPopupModel* model) : model_(model) {}
    hui::View Build() override;

private:
    CUploadRecordPopupModel* model_ = nullptr;
};

class UploadRecordingProgressView : public hui::CustomView<UploadRecordingProgressView> {
public:
    UploadRecordingProgressView(std::string name, bool focusable, hui::Bind<float> progress, hui::Bind<bool> paused,
                                std::string progressColor);
    hui::View Build() override;

    // The row's texts from its progress and paused state.
    void UpdateTexts();

private:
    std::string name_;
    bool focusable_ = false;
    hui::Bind<float> progress_;
    hui::Bind<bool> paused_;
    // The last readable progress, 0..1: what the bar and the texts show.
    hui::State<float> shownProgress_{0.f};
    hui::State<bool> done_{false};
    hui::State<std::string> progressColor_;
    hui::State<std::string> percentText_;
    hui::State<std::string> accessibilityText_;
    // Removed with the copy that installed them.
    setting_widgets::WidgetWatches watches_;
};
