// The text-message auto-reply page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "phone_page_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class AutoReplyTest : public PhonePageTest {
protected:
    void Open() {
        MountPage();
        Helper().smsAutoReplyPageOpen = true;
        host.SettingEvents().Clear();
    }
};

struct Period {
    const char* name;
    int kind;
    hui::State<bool> CPhoneSettingDataModel::*on;
    hui::State<bool> CPhoneSettingDataModel::*enabled;
    hui::State<std::string> CPhoneSettingDataModel::*message;
    const char* toggle;
    const char* setMessage;
    const char* title;
};
const Period kPeriods[] = {
    {"business hours", 0, &CPhoneSettingDataModel::smsAutoReplyBusinessHoursOn,
     &CPhoneSettingDataModel::smsAutoReplyBusinessHoursEnabled, &CPhoneSettingDataModel::smsAutoReplyBusinessHoursMessage,
     "setting.item.PhoneSmsAutoReplyBusinessHoursToggle", "setting.item.PhoneSmsAutoReplyBusinessHoursSetMessage",
     "Auto reply during business hours"},
    {"closed hours", 1, &CPhoneSettingDataModel::smsAutoReplyClosedHoursOn,
     &CPhoneSettingDataModel::smsAutoReplyClosedHoursEnabled, &CPhoneSettingDataModel::smsAutoReplyClosedHoursMessage,
     "setting.item.PhoneSmsAutoReplyClosedHoursToggle", "setting.item.PhoneSmsAutoReplyClosedHoursSetMessage",
     "Auto reply during closed hours"},
};

TEST_F(AutoReplyTest, SwitchesWriteTheModelWhileEnabled) {
    Open();
    auto& m = Model();
    for (const auto& p : kPeriods) {
        SCOPED_TRACE(p.name);
        host.SettingEvents().Clear();
        auto* toggle = tree->FindById(p.toggle);
        ASSERT_TRUE(toggle);
        EXPECT_FALSE(toggle->SetOn(true));  // disabled until the host allows it
        EXPECT_EQ(toggle->Parent()->PropOr(hui::props::kPopoverTriggerMode, hui::popoverTipOff), hui::popoverTipOn);
        (m.*p.enabled) = true;
        EXPECT_EQ(toggle->Parent()->PropOr(hui::props::kPopoverTriggerMode, hui::popoverTipOn), hui::popoverTipOff);
        EXPECT_TRUE(toggle->SetOn(true));
        EXPECT_TRUE((m.*p.on).Get());
        EXPECT_THAT(Events(), ElementsAre(SentEvent{118, std::to_string(p.kind), "true"}));
        (m.*p.on) = false;  // the host's value follows on the switch
        EXPECT_FALSE(toggle->PropOr(hui::props::kOn, true));
    }
}

TEST_F(AutoReplyTest, SetEditAndDeleteSendTheirPeriod) {
    Open();
    auto& m = Model();
    for (const auto& p : kPeriods) {
        SCOPED_TRACE(p.name);
        host.SettingEvents().Clear();
        auto* set = tree->FindById(p.setMessage);
        ASSERT_TRUE(set && set->IsShown());
        EXPECT_FALSE(tree->FindById(std::string(p.toggle) + ".more")->IsShown());
        set->Click();
        EXPECT_EQ(tree->FindById(p.toggle)->Get(hui::props::kAccessibilityName), p.title);

        (m.*p.message) = std::string("Out of office until Monday");  // the host stores the text
        EXPECT_FALSE(tree->FindById(p.setMessage));
        EXPECT_TRUE(tree->FindByText("Out of office until Monday"));
        EXPECT_EQ(tree->FindById(p.toggle)->Get(hui::props::kAccessibilityName),
                  std::string(p.title) + ", Out of office until Monday");
        auto* more = tree->FindById(std::string(p.toggle) + ".more");
        ASSERT_TRUE(more->IsShown());
        more->Click();
        more->FindByText("Edit message")->Click();
        more->Click();
        more->FindByText("Delete message")->Click();
        const std::string kind = std::to_string(p.kind);
        EXPECT_THAT(Events(), ElementsAre(SentEvent{115, kind, "false"}, SentEvent{116, kind, "false"},
                                          SentEvent{117, kind, "false"}));

        (m.*p.message) = std::string();
        EXPECT_TRUE(tree->FindById(p.setMessage));
    }
}

TEST_F(AutoReplyTest, LeavingThePageClearsItsFlag) {
    Open();
    ASSERT_EQ(Screen(), "phoneSmsAutoReplyView");
    tree->FindById("setting.item.PhoneSmsAutoReplyBack")->Click();
    EXPECT_FALSE(Helper().smsAutoReplyPageOpen.Get());
    EXPECT_EQ(Screen(), "phone.scrollView");

    Helper().smsAutoReplyPageOpen = true;
    tree.reset();  // the settings window leaves the phone page
    EXPECT_FALSE(Helper().smsAutoReplyPageOpen.Get());
}

}  // namespace
}  // namespace phone_tests
