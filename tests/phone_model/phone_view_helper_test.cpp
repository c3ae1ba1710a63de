// The phone page's shared states and text functions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hVideoUIVelum/SettingDialog/setting_component_string.h>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;

using Helper_ = CNewSettingPanelPhoneViewHelper;

// Checks the states that the phone page's helper derives from the model, and its text, path and
// lookup functions. The derived states follow changes in the model once Initialize has run, also
// after the model was released and created anew. The location section, for instance, shows when
// the card is visible and at least one of its four lines is on. Helper, model and string table are
// shared objects, so a test that alters a text puts it back.
TEST_F(PhoneModelTest, LocationSectionShowsWhileTheCardIsVisibleAndAnyLineIs) {
    auto& m = Model();
    m.Initialize();
    using Flag = hui::State<bool>;
    const struct {
        const char* line;
        Flag* flag;
    } lines[] = {{"status", &m.locationFlag1}, {"link", &m.locationFlag2}, {"progress", &m.locationFlag3},
                 {"notice", &m.locationNotice.flag}};
    // Leaves the four lines off before the loop; with another line still on, switching one off
    // would not hide the section.
    m.locationNotice.flag = false;
    EXPECT_FALSE(Helper().locationSectionFlag.Get());
    for (const auto& l : lines) {
        *l.flag = true;
        EXPECT_TRUE(Helper().locationSectionFlag.Get()) << l.line;
        // The line stays on while the card is hidden, which shows that the card alone can hide the
        // section.
        m.locationItem.SetVisible(false);
        EXPECT_FALSE(Helper().locationSectionFlag.Get()) << l.line << " with the card hidden";
        m.locationItem.SetVisible(true);
        *l.flag = false;
        EXPECT_FALSE(Helper().locationSectionFlag.Get()) << l.line;
    }
}

TEST_F(PhoneModelTest, HelperFollowsANewModel) {
    Model().Initialize();
    CPhoneSettingDataModel::ReleaseInstance();
    auto& fresh = Model();
    // Connects the helper to the new model; its earlier connection belonged to the released one.
    fresh.Initialize();
    // With the notice off, the link flag set next is what turns the section on.
    fresh.locationNotice.flag = false;
    fresh.locationFlag2 = true;
    EXPECT_TRUE(Helper().locationSectionFlag.Get());
    fresh.emergencyAddressSummary = std::string("2 Main St");
    EXPECT_TRUE(Helper().hasEmergencyAddressSummary.Get());
}

TEST_F(PhoneModelTest, EmergencyAddressTexts) {
    auto& m = Model();
    m.Initialize();
    m.emergencyAddressSummary = std::string("1 Harbour Road, Portsmouth");
    EXPECT_TRUE(Helper().hasEmergencyAddressSummary.Get());
    EXPECT_EQ(Helper().emergencyAddressAccessibilityText.Get(),
              "Learn more about Emergency address,1 Harbour Road, Portsmouth");
    m.emergencyAddressSummary = std::string();
    EXPECT_FALSE(Helper().hasEmergencyAddressSummary.Get());

    auto* texts = CSettingComponentString::GetInstance();
    // A copy, because the shared text is replaced next and restored afterwards.
    const std::string pattern = texts->learnMoreAboutText;
    // This pattern has no place to insert the names, and the text built from it is expected to be
    // empty rather than incomplete.
    texts->learnMoreAboutText = "Learn more";
    m.emergencyAddressSummary = std::string("3 Hill Lane");
    EXPECT_EQ(Helper().emergencyAddressAccessibilityText.Get(), "");
    texts->learnMoreAboutText = pattern;

    // A page build reads the summary the host set meanwhile.
    m.emergencyAddressSummary.SetWithoutNotify(std::string());
    m.Initialize();
    EXPECT_FALSE(Helper().hasEmergencyAddressSummary.Get());
}

// The marker is put in capitals and a weekday in brackets is kept. A time without a marker stays
// as it is, and the unknown "XM" comes out as AM.
TEST_F(PhoneModelTest, TimeFormats) {
    const struct {
        const char* time;
        const char* shown;
    } cases[] = {{"7:30 pm", "7:30 PM"},           {"9:00 AM", "9:00 AM"},
                 {"12:00 PM (Mon)", "12:00 PM (Mon)"}, {"11:30 am (Tue)", "11:30 AM (Tue)"},
                 {"1730", "1730"},                 {"", ""},
                 {"6:00 XM", "6:00 AM"}};
    for (const auto& c : cases) EXPECT_EQ(Helper_::FormatTimeAmPm(c.time), c.shown) << c.time;
}

// The name is what follows the last slash. A path without a slash gives an empty name, as does one
// that ends in a slash.
TEST_F(PhoneModelTest, PathsAndNumbers) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {{"/tmp/greetings/welcome.mp3", "welcome.mp3"}, {"/tmp/greetings/", ""}, {"welcome.mp3", ""},
                 {"", ""}, {"/a", "a"}};
    for (const auto& c : cases) EXPECT_EQ(Helper_::GetFileNameFromPath(c.path), Text(c.name)) << c.path;
    EXPECT_EQ(Helper_::FormatPhoneNumberWithExtension("Reception", "204"), "Reception Ext. 204");
}

TEST_F(PhoneModelTest, ExtensionKindMapsBothWays) {
    const std::pair<int, int> kinds[] = {{0, 1}, {1, 5}, {2, 4}, {3, 6}, {4, 3}, {5, 2}, {6, 7}, {7, 26}};
    for (const auto& [index, level] : kinds) {
        // Uses at, which throws for an absent key instead of inserting one.
        EXPECT_EQ(Helper().extensionKindIndexToLevel.at(index), level);
        EXPECT_EQ(Helper().extensionKindLevelToIndex.at(level), index);
    }
    // Index 8 is one past the last kind. Level 8 is absent as well, since the levels go from 7
    // straight to 26.
    EXPECT_EQ(Helper().extensionKindIndexToLevel.count(8), 0u);
    EXPECT_EQ(Helper().extensionKindLevelToIndex.count(8), 0u);
}

TEST_F(PhoneModelTest, ForwardToExtensionGreetingsFollowTheirOption) {
    const struct {
        bool option;
        bool checkVoicemail;
        bool connectToOperator;
        int libraryType;
        int category;
    } cases[] = {{true, true, true, 22, 10},  {true, true, false, 21, 8},  {true, false, true, 20, 9},
                 {true, false, false, 17, 6}, {false, true, true, 17, 6}, {false, false, true, 17, 6}};
    // With the option on, both choices give 22, voicemail alone 21, the operator alone 20 and
    // neither 17. With it off, the choices are ignored and the result is 17 with category 6.
    for (const auto& c : cases) {
        Model().sipOptionBit26 = c.option;
        EXPECT_EQ(Helper().GetForwardToExtensionGreetingLibraryType(c.checkVoicemail, c.connectToOperator), c.libraryType);
        EXPECT_THAT(Helper().GetForwardToExtensionGreetingCategoryList(c.checkVoicemail, c.connectToOperator),
                    ElementsAre(c.category));
    }
}

TEST_F(PhoneModelTest, AddVoicemailSourceIsRecorded) {
    SetAddVoicemailSource(kAddVoicemailIvrMenu);
    EXPECT_EQ(Helper().addVoicemailSource.Get(), kAddVoicemailIvrMenu);
    // The second call shows that a new source replaces the recorded one.
    SetAddVoicemailSource(kAddVoicemailNone);
    EXPECT_EQ(Helper().addVoicemailSource.Get(), kAddVoicemailNone);
}

}  // namespace
}  // namespace phone_tests
