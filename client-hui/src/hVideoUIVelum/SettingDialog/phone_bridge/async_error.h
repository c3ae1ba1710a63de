#pragma once
// The transport error of every setting-transfer call.
#include <cstdint>

#include "hVideoUIVelum/SettingDialog/phone_bridge/json_auto_converter.h"

namespace halvo_sipcall_app {

struct async_error : IJsonAutoConverterImpl<async_error> {
    // Codes made on this side; any other code comes from the callee unchanged.
    static constexpr std::int32_t kFunctionClosed = 1;
    static constexpr std::int32_t kCallIdPending = 3;

    std::int32_t code = 0;
    Registrar codeRegistrar_ = Field<"code", &async_error::code>();

    async_error() = default;
    explicit async_error(std::int32_t c) : code(c) {}
    async_error(const async_error&) = default;
    async_error(async_error&&) = default;
    async_error& operator=(const async_error&) = default;
};

}  // namespace halvo_sipcall_app
