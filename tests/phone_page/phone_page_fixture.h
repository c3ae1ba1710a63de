#pragma once
// The phone page mounted on the fake host, as the host builds it.
#include <memory>

#include <hUI/mount.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone.h>
#include <test_support/find.h>

#include "../phone_model/phone_model_fixture.h"

namespace phone_tests {

class PhonePageTest : public PhoneModelTest {
protected:
    ~PhonePageTest() override {
        tree.reset();  // views go before the model they bind to
        helperReset();
    }
    void MountPage() {
        tree = hui::Mount(NewSettingPanelPhone());
        host.RunPending();
    }
    // The page, found in and acted on through the shared test layer.
    test_support::Tree Page() const { return test_support::Tree(tree); }
    static test_support::NodeMatcher ShownId(const std::string& id) {
        return test_support::WithId(id) && test_support::IsShown();
    }
    // The screen shown: the id of the page root's visible child.
    std::string Screen() const {
        for (const char* id : {"phoneSmsAutoReplyView", "phone.blocklist", "phone.audio", "phone.scrollView"})
            if (Page().Contains(ShownId(id))) return id;
        return "";
    }
    bool Shown(const std::string& id) const { return Page().Contains(ShownId(id)); }
    // Page flags of the process-wide helper go back between tests.
    static void helperReset() { Helper().smsAutoReplyPageOpen.SetWithoutNotify(false); }

    std::unique_ptr<hui::MountedTree> tree;
};

}  // namespace phone_tests
