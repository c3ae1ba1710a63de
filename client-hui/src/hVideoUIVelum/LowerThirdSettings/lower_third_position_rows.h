#pragma once
// The rows the panel builds by key: the position block on "posDisplayX" (its
// X field and, when "posDisplayY" is published, its Y field), which follows
// the host's position and bounds while on screen, and the always-show /
// auto-hide row on "alwaysShow" with the delay of "autoHideDelay".
#include <string>

#include <hUI/view.h>

#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_items.h"

namespace lower_third_settings {

hui::View BuildPositionRow(const ClientItem& x);
// One axis: the letter and a number field committing the typed integer.
hui::View BuildPositionField(const ClientItem& item, const std::string& letter, const std::string& groupLabel);
hui::View BuildAlwaysShowAutoHideRow(const ClientItem& alwaysShow);
// The auto-hide row's states live for the process; the fake host drops them
// between tests.
void ResetAutoHideStates();

}  // namespace lower_third_settings
