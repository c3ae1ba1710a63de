// Fuzzes the leave-reason parser: any text yields nothing or a reason from 0
// to the largest one, and the text after the first ";" never matters.
#include <hPTUIVelum/LeaveMeeting/HUIIPCEventHandler/leave_reason.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> reason = ParseLeaveReason(text);
    if (reason && (*reason < 0 || *reason > kMaxLeaveReason)) {
        std::fprintf(stderr, "leave_reason_fuzzer: reason %d out of range\n", *reason);
        std::abort();
    }
    const std::size_t semicolon = text.find(';');
    if (semicolon != std::string::npos && ParseLeaveReason(text.substr(0, semicolon)) != reason) {
        std::fprintf(stderr, "leave_reason_fuzzer: text after ';' changed the reason\n");
        std::abort();
    }
    return 0;
}
