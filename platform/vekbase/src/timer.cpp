#include <vekbase/timer.h>

namespace Vek {

CTimerProc::~CTimerProc() = default;

CTimer::CTimer(CTimerProc* proc, unsigned int id) : proc_(proc), id_(id) {}

CTimer::~CTimer() { Stop(); }

bool CTimer::Start(unsigned int intervalMs) {
    Stop();
    if (!proc_ || intervalMs == 0) return false;
    intervalMs_ = intervalMs;
    running_ = true;
    ScheduleNext();
    return true;
}

void CTimer::Stop() {
    running_ = false;
    if (task_ != 0) {
        RunLoop::Main().CancelTask(task_);
        task_ = 0;
    }
}

void CTimer::ScheduleNext() {
    task_ = RunLoop::Main().Post(
        [this] {
            // The next firing is queued before the callback, and nothing
            // touches this timer afterwards: OnTimer may stop, restart or even
            // destroy it.
            task_ = 0;
            ScheduleNext();
            proc_->OnTimer(id_);
        },
        static_cast<std::int64_t>(intervalMs_));
}

}  // namespace Vek
