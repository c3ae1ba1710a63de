#pragma once
// What the general page's section builders share beyond the panel's look.
#include <string>

namespace general_page {

// Help articles about automatic updates, for the general and the government
// cloud.
inline constexpr const char kUpdateHelpUrl[] = "https://support.halvo.com/hc/en-us/articles/automatic-updates";
inline constexpr const char kGovernmentUpdateHelpUrl[] =
    "https://support.halvogov.com/hc/en-us/articles/automatic-updates";
// The conference-context flag by which the host reports the government cloud.
inline constexpr int kGovernmentCloudFlag = 960;

// Opens the help article about automatic updates through the open-address
// function the host registered with the toolkit; nothing without one.
void OpenLearnMoreAboutUpdate();

// text with its first "%@" replaced by arg; text unchanged without one.
std::string ReplaceFirstPlaceholder(const std::string& text, const std::string& arg);

}  // namespace general_page
