/*
 * Handles a failed HUI_DCHECK: the failure is logged, then goes to the installed handler or, with
 * none, to stderr before the process aborts. One process-wide handler sits behind a mutex, and
 * CapturedDchecks swaps in its own for its lifetime.
 */
#include <vekbase/check.h>

#include <vekbase/logging.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace logging {

namespace {

std::mutex& HandlerMutex() {
    static std::mutex mu;
    return mu;
}

// Built on first use, so a check that fails during static initialisation still finds a constructed
// handler. Callers hold HandlerMutex while they touch it.
DcheckHandler& Handler() {
    static DcheckHandler handler;
    return handler;
}

}  // namespace

DcheckHandler SetDcheckHandler(DcheckHandler handler) {
    std::lock_guard<std::mutex> lock(HandlerMutex());
    DcheckHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

void DcheckFailed(const char* file, int line, const char* condition, const std::string& message) {
    DcheckFailure failure{file ? file : "", line, condition ? condition : "", message};
    // Logged whatever the guards say: a broken invariant is never routine.
    LogMessage(failure.file.c_str(), line, LOG_ERROR).stream()
        << "check failed: " << failure.condition << ": " << failure.message;
    // A copy is taken under the lock and called after it is released, so a handler may call
    // SetDcheckHandler or fail another check without deadlocking.
    DcheckHandler handler;
    {
        std::lock_guard<std::mutex> lock(HandlerMutex());
        handler = Handler();
    }
    if (handler) {
        handler(failure);
        return;
    }
    std::fprintf(stderr, "%s:%d: check failed: %s: %s\n", failure.file.c_str(), line, failure.condition.c_str(),
                 EscapeForLog(failure.message).c_str());
    std::abort();
}

CapturedDchecks::CapturedDchecks() : state_(std::make_shared<State>()) {
    // The handler shares ownership of the state, so a copy already taken on another thread can
    // still run after this object is gone.
    std::shared_ptr<State> state = state_;
    previous_ = SetDcheckHandler([state](const DcheckFailure& f) {
        std::lock_guard<std::mutex> lock(state->mu);
        state->failures.push_back(f);
    });
}

// Nested captures must end in reverse order of creation, or an outer handler is put back out of
// turn.
CapturedDchecks::~CapturedDchecks() { SetDcheckHandler(std::move(previous_)); }

std::vector<DcheckFailure> CapturedDchecks::Failures() const {
    std::lock_guard<std::mutex> lock(state_->mu);
    return state_->failures;
}

std::vector<std::string> CapturedDchecks::Messages() const {
    std::lock_guard<std::mutex> lock(state_->mu);
    std::vector<std::string> out;
    for (const auto& f : state_->failures) out.push_back(f.message);
    return out;
}

}  // namespace logging
