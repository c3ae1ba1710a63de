#pragma once
// Page 4 of the host tools: the participants' permissions for in-meeting apps.
#include <hUI/view.h>

class AppsHostControlView : public hui::CustomView<AppsHostControlView> {
public:
    // Empty without the manager.
    hui::View Build() override;
};
