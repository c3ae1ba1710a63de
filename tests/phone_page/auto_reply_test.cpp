// The text-message auto-reply page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "phone_page_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using test_support::HasAncestor;
using test_support::IsShown;
using test_support::WithId;
using test_support::WithText;

// The tests act as both host and user: they write model states and click the mounted page, then
// compare the sent events. SentEvent lists are matched whole and in order, so clearing them at the
// right moment is part of each check.
class AutoReplyTest : public PhonePageTest {
protected:
    // The page is mounted before its flag is raised, so the auto-reply view opens by reacting to
    // the state. The final clear drops what mounting and opening sent.
    void Open() {
        MountPage();
        Helper().smsAutoReplyPageOpen = true;
        host.SettingEvents().Clear();
    }
};

// Pointers to members let one test body run against both sets of model states. The kind is the
// number that each event carries as text in its second field, "0" or "1".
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
        auto toggle = Page().One(WithId(p.toggle));
        EXPECT_FALSE(toggle.TryToggle());  // disabled until the host allows it
        // The fallback is the opposite of the expected value, so a missing property fails instead
        // of passing by default. The later checks of the tip and of the switch do the same.
        EXPECT_EQ(toggle->Parent()->PropOr(hui::props::kPopoverTriggerMode, hui::popoverTipOff), hui::popoverTipOn);
        (m.*p.enabled) = true;
        EXPECT_EQ(toggle->Parent()->PropOr(hui::props::kPopoverTriggerMode, hui::popoverTipOn), hui::popoverTipOff);
        toggle.SetOn(true);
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
        const std::string moreId = std::string(p.toggle) + ".more";
        // With no message stored, the row offers its set button and keeps the more menu hidden.
        // Storing a text swaps the two, and an empty text swaps them back.
        EXPECT_FALSE(Page().One(WithId(moreId))->IsShown());
        Page().One(WithId(p.setMessage) && IsShown()).Click();
        EXPECT_EQ(Page().One(WithId(p.toggle))->Get(hui::props::kAccessibilityName), p.title);

        (m.*p.message) = std::string("Out of office until Monday");  // the host stores the text
        EXPECT_FALSE(Page().Contains(WithId(p.setMessage)));
        EXPECT_TRUE(Page().Contains(WithText("Out of office until Monday")));
        EXPECT_EQ(Page().One(WithId(p.toggle))->Get(hui::props::kAccessibilityName),
                  std::string(p.title) + ", Out of office until Monday");
        auto more = Page().One(WithId(moreId) && IsShown());
        more.Click();
        Page().One(WithText("Edit message") && HasAncestor(WithId(moreId))).Click();
        // Choosing an entry ends the first use of the menu, so it is opened again for Delete. For
        // business hours the clicks must yield 115, 116 and 117 in that order, with "0" and
        // "false" in each.
        more.Click();
        Page().One(WithText("Delete message") && HasAncestor(WithId(moreId))).Click();
        const std::string kind = std::to_string(p.kind);
        EXPECT_THAT(Events(), ElementsAre(SentEvent{115, kind, "false"}, SentEvent{116, kind, "false"},
                                          SentEvent{117, kind, "false"}));

        (m.*p.message) = std::string();
        EXPECT_TRUE(Page().Contains(WithId(p.setMessage)));
    }
}

TEST_F(AutoReplyTest, LeavingThePageClearsItsFlag) {
    Open();
    ASSERT_EQ(Screen(), "phoneSmsAutoReplyView");
    Page().One(WithId("setting.item.PhoneSmsAutoReplyBack")).Click();
    EXPECT_FALSE(Helper().smsAutoReplyPageOpen.Get());
    EXPECT_EQ(Screen(), "phone.scrollView");

    Helper().smsAutoReplyPageOpen = true;
    // Destroying the tree is the second way out: no Back button is pressed, yet the flag must
    // fall. A flag left up would reopen this view at the next mount.
    tree.reset();  // the settings window leaves the phone page
    EXPECT_FALSE(Helper().smsAutoReplyPageOpen.Get());
}

}  // namespace
}  // namespace phone_tests
