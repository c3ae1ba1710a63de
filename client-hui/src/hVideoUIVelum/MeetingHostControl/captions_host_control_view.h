#pragma once
// Page 3 of the host tools: the participants' caption permissions, the
// caption language and the actions of manual captioning.
#include <hUI/view.h>

class CaptionsHostControlView : public hui::CustomView<CaptionsHostControlView> {
public:
    // Re-reads the captions states first; empty without the manager.
    hui::View Build() override;
};
