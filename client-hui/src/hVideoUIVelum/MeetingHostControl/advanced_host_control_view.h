#pragma once
// Page 1 of the host tools: the advanced on/off options (watermarks; in
// meetings also deepfake detection, focus and all-screens modes and the
// breakout choice). The webinar or meeting set is chosen when it is built.
#include <hUI/view.h>

class AdvancedHostControlView : public hui::CustomView<AdvancedHostControlView> {
public:
    // An empty vertical stack without the manager.
    hui::View Build() override;
};
