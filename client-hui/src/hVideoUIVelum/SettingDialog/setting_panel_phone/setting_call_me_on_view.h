#pragma once
// The call-me-on row: the feature's switch and the bordered list of the
// user's call-out numbers, each with edit and delete. The host edits or
// deletes the entry whose identifier the view sends.
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/view.h>

class SettingCallMeOnView : public hui::CustomView<SettingCallMeOnView> {
public:
    // items: the model's call-me-on numbers (CallOutInfo records).
    explicit SettingCallMeOnView(hui::Bind<std::vector<hui::any>> items) : items_(std::move(items)) {}
    hui::View Build() override;

    // The view helper's list flag: the feature row is visible and a number exists.
    void UpdateListFlag();

private:
    hui::Bind<std::vector<hui::any>> items_;
};
