#pragma once
// Placing and showing a disclaimer window of either form.
#include <memory>

#include <hUI/window.h>

namespace DisclaimerUtil {

// Places the window centred over the meeting area the conference reports,
// kept inside the usable screen area (centred by mode 3 without a valid
// placement), shows it and makes it the key window in a posted step.
void ShowAndActivateWindow(const std::shared_ptr<hui::HUIWindow>& window);

}  // namespace DisclaimerUtil
