#pragma once
// The meeting window's panel for the look of closed captions. It binds the
// accessibility model's caption states, so a change here is stored as one on
// the accessibility page and shows there at once.
#include <hUI/view.h>

class CConfCaptionSettingView : public hui::CustomView<CConfCaptionSettingView> {
public:
    CConfCaptionSettingView() = default;
    hui::View Build() override;
};
