/*
 * Tests the lookup from service to module to interface against a registry that tests can fill.
 * Modules are added under an id, interfaces are plain pointers inside a module, and a lookup that
 * fails at any step yields null. The registry belongs to the whole program, so the fixture's base
 * class resets it around each test.
 */
#include <gtest/gtest.h>

#include <veklib/message_queue.h>

#include "clean_state.h"

namespace {

constexpr const char* kModule = "com.halvous.module.PTApp";
constexpr const char* kInterface = "IMeetingService";

// Walks service -> module -> interface as the library does.
void* Lookup(const char* moduleId, const char* interfaceId) {
    Vek::IVekMQService* service = VekMQ_GetService();
    if (!service) return nullptr;
    Vek::IVekMessageQueueClient* module = service->GetModule(moduleId);
    if (!module) return nullptr;
    return module->QueryInterface(interfaceId);
}

class RegistryTest : public CleanState {};

TEST_F(RegistryTest, EveryStepMayYieldNothing) {
    // Only the address matters: the lookup must return this same pointer.
    int target = 0;
    auto module = std::make_shared<veklib_fake::Module>(kModule);
    module->AddInterface(kInterface, &target);
    veklib_fake::Registry::AddModule(module);

    EXPECT_EQ(Lookup(kModule, kInterface), &target);
    EXPECT_STREQ(VekMQ_GetService()->GetModule(kModule)->ModuleId(), kModule);

    EXPECT_EQ(Lookup("com.halvous.module.Other", kInterface), nullptr) << "no such module";
    EXPECT_EQ(Lookup(kModule, "IOther"), nullptr) << "no such interface";
    EXPECT_EQ(Lookup(nullptr, kInterface), nullptr);
    EXPECT_EQ(Lookup(kModule, nullptr), nullptr);

    veklib_fake::Registry::SetServiceAvailable(false);
    EXPECT_EQ(VekMQ_GetService(), nullptr);
    veklib_fake::Registry::SetServiceAvailable(true);

    // The test keeps its own shared pointer to the module, and a change made through it is seen by
    // the registered one.
    module->RemoveInterface(kInterface);
    EXPECT_EQ(Lookup(kModule, kInterface), nullptr);

    veklib_fake::Registry::RemoveModule(kModule);
    EXPECT_EQ(VekMQ_GetService()->GetModule(kModule), nullptr);
}

TEST_F(RegistryTest, AddingSameIdReplacesAndResetClears) {
    int a = 0, b = 0;
    auto first = std::make_shared<veklib_fake::Module>(kModule);
    auto second = std::make_shared<veklib_fake::Module>(kModule);
    first->AddInterface(kInterface, &a);
    second->AddInterface(kInterface, &b);
    veklib_fake::Registry::AddModule(first);
    veklib_fake::Registry::AddModule(second);
    // Adding null is ignored and leaves the second module in place, as the next check shows.
    veklib_fake::Registry::AddModule(nullptr);
    EXPECT_EQ(Lookup(kModule, kInterface), &b);

    // Switched off first to prove that a reset turns the service back on as well as removing the
    // modules.
    veklib_fake::Registry::SetServiceAvailable(false);
    veklib_fake::Registry::Reset();
    ASSERT_NE(VekMQ_GetService(), nullptr);
    EXPECT_EQ(VekMQ_GetService()->GetModule(kModule), nullptr);
}

}  // namespace
