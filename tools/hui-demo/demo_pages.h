#pragma once
// The settings pages the demo host can mount, by name.
#include <functional>
#include <string>
#include <vector>

#include <hUI/view.h>

namespace hui_demo {

struct DemoPage {
    const char* name;
    std::function<hui::View()> build;
    // Drops the page's model so the next build reads the host afresh; may be empty.
    std::function<void()> release;
    // A settings page whose options the settings search harvests.
    bool searched = true;
};

const std::vector<DemoPage>& Pages();
const DemoPage* FindPage(const std::string& name);
// "meetings, general, ..." in table order.
std::string PageNames();

}  // namespace hui_demo
