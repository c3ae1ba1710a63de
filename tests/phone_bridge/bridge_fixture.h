#pragma once
// The library's end of the setting-transfer bridge against the simulated
// phone application, on the fake host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <fake_host/phone_application_fake.h>
#include <json/json.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h"

namespace bridge_tests {

inline Json::Value ParseJson(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(json_auto::ParseText(text, v)) << text;
    return v;
}

class BridgeTest : public ::testing::Test {
protected:
    // Texts of type 84 the library sent (not the phone application), in order.
    std::vector<std::string> LibraryTexts() {
        std::vector<std::string> out;
        for (const auto& m : host.SettingTransfer().SentMessages())
            if (m.type == 84 && m.process != phone.ProcessName()) out.push_back(m.payload);
        return out;
    }
    std::vector<std::string> LibraryNames() {
        std::vector<std::string> out;
        for (const std::string& text : LibraryTexts()) out.push_back(ParseJson(text)["name"].asString());
        return out;
    }
    void ClearSent() {
        host.SettingTransfer().ClearSentMessages();
        phone.ClearReceived();
    }
    // A text from the phone application's process, delivered on the next run.
    void PhoneSends(const std::string& text) { phone.Send(84, text); }

    fake_host::FakeHost host;
    fake_host::FakePhoneApplication& phone = host.Family<fake_host::FakePhoneApplication>();
};

}  // namespace bridge_tests
