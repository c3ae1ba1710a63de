#pragma once
// Panel 0: the assistant overview card. It owns no data: it lays out the
// manager's overview states and turns clicks into host and manager calls.
#include <functional>

#include <hUI/view.h>

class MeetingBvaFeaturesManager;

class MeetingBvaOverviewView : public hui::CustomView<MeetingBvaOverviewView> {
public:
    explicit MeetingBvaOverviewView(MeetingBvaFeaturesManager* manager) : manager_(manager) {}
    // Empty without a manager.
    hui::View Build() override;

private:
    void StartClicked();
    void AskToStartClicked();
    void OpenClicked();
    void AskHostToStopClicked();
    void SettingsClicked();

    MeetingBvaFeaturesManager* manager_;
    std::function<void()> _onOpenClicked;
    std::function<void()> _onStartClicked;
    std::function<void()> _onAskToStartClicked;
    std::function<void()> _onStopClicked;
    std::function<void()> _onAskHostToStopClicked;
};
