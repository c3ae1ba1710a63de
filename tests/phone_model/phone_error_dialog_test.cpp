// The phone error window, dialog titles and the model's dialog windows, as a user meets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hUI/mount.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Null when the window is missing, has no content or holds no such button, so the tests assert the
// result before clicking.
hui::Node* OkButton(const std::shared_ptr<hui::HUIWindow>& window) {
    return window && window->Content() ? window->Content()->FindById("phone.errorDialog.ok") : nullptr;
}

// The local pointer keeps the window object alive after it closes, so IsClosed can still be asked.
// The helper has to drop its own errorWindow as well.
TEST_F(PhoneModelTest, ErrorWindowShowsTheTextAndItsOkClosesIt) {
    SettingPhoneErrorDialog::Show("Could not save the routing");
    auto windows = OpenWindows();
    ASSERT_EQ(windows.size(), 1u);
    auto window = windows[0];
    EXPECT_TRUE(window->IsVisible());
    // The business hours dialog below carries 0x10111, so the error window differs from it by the
    // bits 0x11.
    EXPECT_EQ(window->Data().styleFlags, 0x10100u);
    const std::string tree = window->Content()->Print();
    EXPECT_THAT(tree, HasSubstr("IconAlertFillRed.svg"));
    EXPECT_THAT(tree, HasSubstr("Could not save the routing"));

    ASSERT_TRUE(OkButton(window));
    EXPECT_TRUE(OkButton(window)->Click());
    host.RunPending();
    EXPECT_TRUE(window->IsClosed());
    EXPECT_FALSE(Helper().errorWindow);
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

// Both windows are held here, so comparing the pointers tells two live objects apart and cannot be
// fooled by a reused address.
TEST_F(PhoneModelTest, AnotherErrorReplacesTheOpenWindow) {
    SettingPhoneErrorDialog::Show("first");
    auto first = Helper().errorWindow;
    SettingPhoneErrorDialog::Show("second");
    auto second = Helper().errorWindow;
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_THAT(OpenWindows(), ElementsAre(second));
    EXPECT_THAT(second->Content()->Print(), HasSubstr("second"));

    ASSERT_TRUE(OkButton(second));
    OkButton(second)->Click();
    host.RunPending();
    EXPECT_TRUE(second->IsClosed());
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

// An empty text neither overwrites the stored text nor closes the window that is already open.
TEST_F(PhoneModelTest, EmptyErrorTextShowsNothing) {
    SettingPhoneErrorDialog::Show("kept");
    auto window = Helper().errorWindow;
    SettingPhoneErrorDialog::Show("");
    EXPECT_EQ(Helper().errorText.Get(), "kept");
    EXPECT_EQ(Helper().errorWindow, window);
    EXPECT_THAT(OpenWindows(), ElementsAre(window));
}

// The failed Show still takes effect in part: the new text is stored and the earlier window is
// closed, while errorWindow ends up null.
TEST_F(PhoneModelTest, ErrorWindowThatCannotBeMadeLeavesNothing) {
    SettingPhoneErrorDialog::Show("before");
    auto before = Helper().errorWindow;
    // The switch is static and would outlast this test, so it goes back right after the one call
    // that should fail.
    hui::HUIWindow::SetCreateFailsForTesting(true);
    SettingPhoneErrorDialog::Show("no window");
    hui::HUIWindow::SetCreateFailsForTesting(false);
    EXPECT_EQ(Helper().errorText.Get(), "no window");
    EXPECT_FALSE(Helper().errorWindow);
    EXPECT_TRUE(before->IsClosed());
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(PhoneModelTest, TitlesReachOnlyOpenDialogs) {
    auto& model = Model();
    SetPhoneDialogWindowTitle(hui::kDialogBusinessHoursConflict, "Conflict");
    EXPECT_FALSE(model.DialogWindow(hui::kDialogBusinessHoursConflict));
    EXPECT_THAT(OpenWindows(), IsEmpty());

    auto window = model.PopupDialog(hui::kDialogBusinessHoursConflict, DialogData{1, 0});
    ASSERT_TRUE(window);
    // The title set before the dialog existed was not kept for it: the window starts with its
    // default, not with "Conflict".
    EXPECT_EQ(window->GetTitle(), "Halvo Suite");
    SetPhoneDialogWindowTitle(hui::kDialogBusinessHoursConflict, "Conflict");
    EXPECT_EQ(window->GetTitle(), "Conflict");
    SetPhoneDialogWindowTitle(hui::kDialogIvrMenuOptions, "Menu");
    EXPECT_FALSE(model.DialogWindow(hui::kDialogIvrMenuOptions));

    model.CloseDialog(hui::kDialogBusinessHoursConflict);
    // A closed dialog is no longer found by its type, so the held window keeps the last title it
    // got while open.
    SetPhoneDialogWindowTitle(hui::kDialogBusinessHoursConflict, "After close");
    EXPECT_EQ(window->GetTitle(), "Conflict");
    EXPECT_FALSE(model.DialogWindow(hui::kDialogBusinessHoursConflict));
}

// The first DialogData value is read back as windowDataFlag and decides visibility: 1 gives a
// visible window, 0 one that exists but stays hidden.
TEST_F(PhoneModelTest, DialogWindowsOnePerTypeWithTheirCreationValues) {
    auto& model = Model();
    auto hours = model.PopupDialog(hui::kDialogBusinessHours, DialogData{1, 0});
    ASSERT_TRUE(hours);
    EXPECT_EQ(hours->GetTitle(), "Business hours");
    EXPECT_EQ(hours->Data().styleFlags, 0x10111u);
    EXPECT_EQ(hours->Data().windowDataFlag, 1);
    EXPECT_TRUE(hours->IsVisible());
    auto menu = model.PopupDialog(hui::kDialogIvrMenuOptions, DialogData{0, 3});
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Data().windowDataFlag, 0);
    EXPECT_FALSE(menu->IsVisible());  // not asked to show

    // Opening a type that is already open closes the earlier window and puts the new one in its
    // place in the lookup.
    auto again = model.PopupDialog(hui::kDialogBusinessHours, DialogData{1, 0});
    EXPECT_TRUE(hours->IsClosed());
    EXPECT_EQ(model.DialogWindow(hui::kDialogBusinessHours), again);

    hui::HUIWindow::SetCreateFailsForTesting(true);
    EXPECT_FALSE(model.PopupDialog(hui::kDialogForwardNumber, DialogData{1, 4}));
    hui::HUIWindow::SetCreateFailsForTesting(false);
    EXPECT_FALSE(model.DialogWindow(hui::kDialogForwardNumber));
}

TEST_F(PhoneModelTest, ClosingTheAddGreetingDialogSignalsIt) {
    auto& model = Model();
    // The signal is a flip and not a fixed value, so it is compared with the state before the
    // close.
    const bool toggle = Helper().addGreetingClosedToggle.Get();
    auto window = model.PopupDialog(hui::kDialogAddGreeting, DialogData{1, 1});
    model.CloseDialog(hui::kDialogAddGreeting);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(Helper().addGreetingClosedToggle.Get(), !toggle);
    model.CloseDialog(hui::kDialogBusinessHours);  // none open: nothing
    EXPECT_EQ(Helper().addGreetingClosedToggle.Get(), !toggle);
}

// The fixture's destructor releases the model again, so a release with no live instance has to be
// harmless.
TEST_F(PhoneModelTest, ReleasingTheModelClosesItsDialogs) {
    auto window = Model().PopupDialog(hui::kDialogAddBlockRule, DialogData{1, 0});
    ASSERT_TRUE(window);
    CPhoneSettingDataModel::ReleaseInstance();
    EXPECT_TRUE(window->IsClosed());
}

}  // namespace
}  // namespace phone_tests
