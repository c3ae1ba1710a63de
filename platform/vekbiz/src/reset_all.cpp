/*
 * Resets eight areas one by one, then removes the call sink; the sequence isn't atomic.
 */
#include <vekbiz/vekbiz_fake.h>

namespace vekbiz_fake {

void ResetAll() {
    policy::Reset();
    transfer::Reset();
    app_context::Reset();
    feature_toggle::Reset();
    auto_update::Reset();
    update_version::Reset();
    app_props::Reset();
    process_info::Reset();
    SetServiceCallSink({});
}

}  // namespace vekbiz_fake
