#pragma once
// Panel 1: the transcriptions card, shown while a transcription runs: what
// uses the transcript, and the button that stops it or asks the host to.
#include <hUI/view.h>

class MeetingBvaFeaturesManager;

class MeetingBvaTranscriptionsView : public hui::CustomView<MeetingBvaTranscriptionsView> {
public:
    explicit MeetingBvaTranscriptionsView(MeetingBvaFeaturesManager* manager) : manager_(manager) {}
    // Empty without a manager.
    hui::View Build() override;

private:
    MeetingBvaFeaturesManager* manager_;
};
