#pragma once
// The forward target row of a routing type: where its calls go when its
// action forwards them (to another extension, an external contact or an
// external number), Manage opening the matching forward dialog, and Save
// sending a newly chosen target with an activity indicator.
#include <cstdint>
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

struct RoutingTypeData;

class SettingPhoneForwardView : public hui::CustomView<SettingPhoneForwardView> {
public:
    // Binds the row to the routing type's block (type 2's for a type outside 1 to 4).
    explicit SettingPhoneForwardView(std::uint32_t routingType);
    SettingPhoneForwardView(const SettingPhoneForwardView&) = default;
    ~SettingPhoneForwardView() override;

    hui::View Build() override;
    void OnManage();
    void OnSave();
    void ApplySaveRule();
    void ApplyAccessibilityRule();

    std::uint32_t routingType = 0;
    hui::State<std::string> background;
    hui::Bind<std::string> forwardText;
    hui::Bind<bool> errorShown;
    hui::Bind<bool> saveShown;
    hui::Bind<bool> saving;
    hui::State<bool> saveEnabled{true};
    hui::State<std::string> manageAccessibilityName;
};
