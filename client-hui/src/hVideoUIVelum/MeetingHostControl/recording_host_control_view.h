#pragma once
// Pages 7 and 6 of the host tools: the participants' recording permissions,
// and what they may transcribe into their own notes.
#include <hUI/view.h>

class RecordingHostControlView : public hui::CustomView<RecordingHostControlView> {
public:
    // Empty without the manager.
    hui::View Build() override;
};

// Its switches lock only the switch: a locked option keeps its row and its
// information icon usable.
class MyNotesHostControlView : public hui::CustomView<MyNotesHostControlView> {
public:
    // Empty without the manager.
    hui::View Build() override;
};
