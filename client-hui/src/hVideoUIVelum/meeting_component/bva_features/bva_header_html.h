#pragma once
// Puts a panel header's links into the host's info text: the i-th "%@"
// becomes a link to URL i labelled with label i (both comma-separated), or
// nothing when there is no label i. The host's labels and URLs are escaped;
// a URL that is not http(s) gives an empty href. The info text itself stays
// markup, for the toolkit's safe HTML subset to render.
#include <string>

// False (and info unchanged) when info has no "%@".
bool ComposeHeaderInfoHtml(std::string& info, const std::string& urls, const std::string& labels);
