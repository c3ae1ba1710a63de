#pragma once
// The greeting drop-down in a window of its own: a trigger with canned
// greetings; the popups it opens are windows the demo lists and clicks in.
// Choices and adds are printed.
#include <memory>
#include <ostream>
#include <string>

#include <hUI/window.h>

namespace hui_demo {

class DemoGreetingDropdown {
public:
    // count canned greetings; the second is the current one.
    DemoGreetingDropdown(std::ostream& out, int count);
    ~DemoGreetingDropdown();
    DemoGreetingDropdown(const DemoGreetingDropdown&) = delete;
    DemoGreetingDropdown& operator=(const DemoGreetingDropdown&) = delete;

    const std::shared_ptr<hui::HUIWindow>& Window() const { return window_; }

private:
    struct Owner;
    std::unique_ptr<Owner> owner_;
    std::shared_ptr<hui::HUIWindow> window_;
};

}  // namespace hui_demo
