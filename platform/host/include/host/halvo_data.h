#pragma once
// Host data types shared across the host's interfaces.
#include <cstdint>

namespace halvo_data {
// A language, as a Windows locale id (1033 English, 1041 Japanese, ...).
using VEK_LANGUAGE_ID_VALUE = std::int32_t;
}  // namespace halvo_data
