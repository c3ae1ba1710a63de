#pragma once
// Small text and view helpers the phone dialogs share.
#include <functional>
#include <string>
#include <vector>

#include <hUI/controls.h>

// The learn-more text with every "%@" replaced by the topic.
std::string PhoneLearnMoreName(std::string format, const std::string& topic);

// The option shown for an empty search answer: "No data", which cannot be
// picked, and an empty text beside it (padded to `texts` texts).
std::vector<hui::Text> PhoneNoDataOption(std::size_t texts = 2);

// The dialogs' footer: Cancel, then the primary action, right-aligned; ids
// "<idPrefix>.cancel" and "<idPrefix>.<actionId>".
hui::HorizontalStack PhoneDialogButtons(const std::string& idPrefix, const std::string& cancelText,
                                        std::function<void()> onCancel, const std::string& actionText,
                                        const std::string& actionId, hui::Bind<bool> actionEnabled,
                                        std::function<void()> onAction);

// The press-one switch of the forward dialogs with its text and information
// button; ids "<idPrefix>.pressOne" and "<idPrefix>.info".
hui::HorizontalStack PhonePressOneRow(const std::string& idPrefix, hui::State<bool> pressOne, const std::string& text,
                                      const std::string& info, const std::string& infoName,
                                      std::function<void(bool)> onChange = {});
