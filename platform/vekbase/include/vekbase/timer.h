#pragma once
// Repeating timers on the main run loop.
#include <cstdint>

#include <vekbase/run_loop.h>

namespace Vek {

class CTimerProc {
public:
    virtual ~CTimerProc();
    virtual void OnTimer(unsigned int timerId) = 0;
};

// Held by its owner; fires proc->OnTimer(id) every interval until stopped or
// destroyed. The proc must outlive the running timer.
class CTimer {
public:
    CTimer(CTimerProc* proc, unsigned int id);
    ~CTimer();
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    // First firing one interval from now; restarts a running timer. False for
    // a zero interval or a missing proc.
    bool Start(unsigned int intervalMs);
    void Stop();
    bool IsRunning() const { return running_; }

private:
    void ScheduleNext();

    CTimerProc* proc_;
    unsigned int id_;
    unsigned int intervalMs_ = 0;
    bool running_ = false;
    RunLoop::TaskId task_ = 0;
};

}  // namespace Vek
