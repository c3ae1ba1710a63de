#pragma once
// Host-service accessors and typed host-setting queries for the
// meeting-window subsystems.
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
