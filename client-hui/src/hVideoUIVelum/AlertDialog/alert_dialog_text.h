#pragma once
// Text helpers shared by the in-meeting alerts.
#include <string>

// The template with its first "%s" replaced by the argument; a template
// without "%s" is returned as it is. The argument is inserted verbatim, so a
// translation can never act as a format string.
std::string FillTemplate(const std::string& tmpl, const std::string& argument);

// The name with "&", "<" and ">" escaped, between "<b>" and "</b>".
std::string FormatBoldHtmlName(const std::string& name);
