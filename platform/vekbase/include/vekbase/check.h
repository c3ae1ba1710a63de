#pragma once
// Checks of invariants a caller must keep, for what a comment alone would
// state (a slot removed twice, a property written with another type).
//
// HUI_DCHECK(cond, message) is on in debug builds (the sanitizer builds the
// checks run in) and compiled out with NDEBUG unless HUI_DCHECK_ALWAYS_ON is
// defined; off, neither the condition nor the message is evaluated. A failed
// check writes one error line to the log and aborts, unless a handler is
// installed (a test's CapturedDchecks): the handler is called instead and the
// code after the check goes on, so each check is followed by the same
// graceful fallback a release build takes.
//
// For outside input use ReportRefusedInput (vekbase/refused_input.h): bad
// input is expected and never aborts.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#if !defined(NDEBUG) || defined(HUI_DCHECK_ALWAYS_ON)
#define HUI_DCHECK_IS_ON 1
#else
#define HUI_DCHECK_IS_ON 0
#endif

namespace logging {

struct DcheckFailure {
    std::string file;
    int line = 0;
    std::string condition;
    std::string message;
};

using DcheckHandler = std::function<void(const DcheckFailure&)>;

// Installs handler (an empty one restores logging and aborting) and returns
// the previous one.
DcheckHandler SetDcheckHandler(DcheckHandler handler);

// Logs the failure, then calls the handler or aborts.
void DcheckFailed(const char* file, int line, const char* condition, const std::string& message);

// Collects every failed check while alive instead of aborting; puts the
// previous handler back afterwards.
class CapturedDchecks {
public:
    CapturedDchecks();
    ~CapturedDchecks();
    CapturedDchecks(const CapturedDchecks&) = delete;
    CapturedDchecks& operator=(const CapturedDchecks&) = delete;

    std::vector<DcheckFailure> Failures() const;
    // The messages of the failed checks, in order.
    std::vector<std::string> Messages() const;

private:
    struct State {
        mutable std::mutex mu;
        std::vector<DcheckFailure> failures;
    };
    std::shared_ptr<State> state_;
    DcheckHandler previous_;
};

}  // namespace logging

#if HUI_DCHECK_IS_ON
#define HUI_DCHECK(cond, message)                                                  \
    do {                                                                           \
        if (!(cond)) ::logging::DcheckFailed(__FILE__, __LINE__, #cond, (message)); \
    } while (false)
#else
#define HUI_DCHECK(cond, message)  \
    do {                           \
        if (false) {               \
            (void)(cond);          \
            (void)(message);       \
        }                          \
    } while (false)
#endif
