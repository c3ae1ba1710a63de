#pragma once
// The dockable host-tools panel: the title bar, the page the manager's
// currentPage names and the assistant page's web-settings footer. It holds no
// state: everything is bound to the manager, and every button looks the
// manager up again when it is pressed.
#include <hUI/view.h>

class CMeetingHostControlView : public hui::CustomView<CMeetingHostControlView> {
public:
    // Empty without the manager.
    hui::View Build() override;
};
