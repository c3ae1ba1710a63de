#pragma once
// The text-message auto-reply page: a switch and a reply text for business
// hours and for closed hours. The host writes and edits the texts; the page
// sends it the period and the action.
#include <cstdint>
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

class SettingPhoneSmsAutoReplyView : public hui::CustomView<SettingPhoneSmsAutoReplyView> {
public:
    explicit SettingPhoneSmsAutoReplyView(std::string backId = "setting.item.PhoneSmsAutoReplyBack")
        : backId_(std::move(backId)) {}
    hui::View Build() override;

private:
    hui::State<std::string> backId_;
};

// One period's card.
class SettingPhoneSmsAutoReplyItem : public hui::CustomView<SettingPhoneSmsAutoReplyItem> {
public:
    SettingPhoneSmsAutoReplyItem(std::string title, std::string toggleId, std::string setMessageId,
                                 std::string periodTooltip, std::string toggleTooltip, std::int32_t kind,
                                 hui::Bind<bool> on, hui::Bind<bool> enabled, hui::State<std::string>* message);
    hui::View Build() override;

private:
    std::string title_;
    std::string toggleId_;
    std::string setMessageId_;
    std::string periodTooltip_;
    std::string toggleTooltip_;
    std::int32_t kind_ = 0;
    hui::State<std::string>* message_ = nullptr;
    hui::Bind<bool> on_;
    hui::Bind<bool> enabled_;
};
