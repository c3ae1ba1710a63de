#pragma once
// Text helpers shared by the in-meeting alerts.
#include <string>

// The template with its first conversion ("%s" unless another is named, such
// as "%d") replaced by the argument; a template without it is returned as it
// is. The argument is inserted verbatim, so a translation can never act as a
// format string.
std::string FillTemplate(const std::string& tmpl, const std::string& argument,
                         const std::string& conversion = "%s");

// The name with "&", "<" and ">" escaped, between "<b>" and "</b>".
std::string FormatBoldHtmlName(const std::string& name);
