#pragma once
// The statistics page of the meeting window's settings panel: the overall,
// audio, video and share-screen tabs of the statistics display model, sized
// to the panel, and the report-a-problem and test-meeting buttons (events
// 145 and 146). The settings manager starts the refresh when the page is
// entered and resets the model when it is left.
#include <hUI/hui.h>

class MeetingStatisticsView : public hui::CustomView<MeetingStatisticsView> {
public:
    MeetingStatisticsView() = default;
    hui::View Build() override;
};
