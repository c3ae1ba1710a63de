/*
 * Starts a fake host and its library before each test and gives the tests access to the meeting's
 * context and whiteboard option word. Tests set the host's state, mount a view, act on controls
 * found by kind and accessible name, and then read the recorded writes as hex text. Posted work
 * runs only when a test calls Settle.
 */
#pragma once
// A started library on a meeting whose share settings hold a whiteboard
// option word; helpers to find the panel's controls as a user does.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <hUI/mount.h>
#include <hUI/window.h>
#include <hUIModule/hResString.h>
#include <vekbase/run_loop.h>

namespace sharing_test {

using Calls = std::vector<std::string>;

// Pads to two digits and grows beyond that: 3 gives 0x03, while a full 32-bit word takes ten
// characters and fits the buffer.
inline std::string Hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%02x", v);
    return buf;
}

class SharingTest : public ::testing::Test {
protected:
    SharingTest() : conf(host.ConfApp()) {
        // Set before the library starts; without this flag the whiteboard panel hides its
        // facilitate switch.
        Context().SetFlag(767, true);
        host.StartLibrary();
    }
    // Runs before the members are destroyed, so windows close while the host still exists.
    ~SharingTest() override { hui::HUIWindow::CloseAll(); }

    static std::string L(const char* key) { return hResString::LoadResString(key); }
    fake_host::FakeConfContext& Context() { return conf.DefaultInst().Context(); }
    fake_host::FakeWhiteboardShareOptionAPI& Board() { return conf.DefaultInst().Share().Whiteboard(); }
    std::vector<std::string> Writes() const {
        std::vector<std::string> out;
        for (std::uint32_t w : const_cast<SharingTest*>(this)->Board().Writes()) out.push_back(Hex(w));
        return out;
    }
    static hui::Node* Named(hui::MountedTree& tree, const std::string& kind, const std::string& name) {
        return tree.Root()->FindFirst([&](const hui::Node& n) {
            return n.Kind() == kind && n.Get(hui::props::kAccessibilityName) == name;
        });
    }
    // Two groups can use the same label, so the group name has to match too.
    static hui::Node* Radio(hui::MountedTree& tree, const std::string& group, const std::string& label) {
        return tree.Root()->FindFirst([&](const hui::Node& n) {
            return n.Kind() == "RadioButton" && n.Text() == label &&
                   n.Get(hui::props::kAccessibilityName) == group;
        });
    }
    static void Settle() { Vek::RunLoop::Main().RunUntilIdle(); }

    // Must stay above conf, which is initialised from it.
    fake_host::FakeHost host;
    fake_host::FakeConfApp& conf;
};

}  // namespace sharing_test
