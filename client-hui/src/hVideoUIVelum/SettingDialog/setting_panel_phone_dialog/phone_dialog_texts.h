#pragma once
// Small text helpers the phone dialogs share.
#include <string>
#include <vector>

#include <hUI/controls.h>

// The learn-more text with every "%@" replaced by the topic.
std::string PhoneLearnMoreName(std::string format, const std::string& topic);

// The option shown for an empty search answer: "No data", which cannot be
// picked, and an empty text beside it (padded to `texts` texts).
std::vector<hui::Text> PhoneNoDataOption(std::size_t texts = 2);
