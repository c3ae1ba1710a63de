#pragma once
// Page 2 of the host tools: who may share the screen, whiteboards and
// documents, in three sections.
#include <hUI/view.h>

class ShareHostControlView : public hui::CustomView<ShareHostControlView> {
public:
    // Empty without the manager.
    hui::View Build() override;
};
