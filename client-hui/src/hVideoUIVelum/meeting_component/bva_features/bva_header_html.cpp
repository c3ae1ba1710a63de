/*
 * Expands the "%@" markers of a text into links, pairing each marker by position with the entries
 * of two comma-separated lists. The result is built in a separate string and replaces the input at
 * the end.
 */
#include "hVideoUIVelum/meeting_component/bva_features/bva_header_html.h"

#include <string>
#include <vector>

#include <hUI/html_text.h>
#include <vekbase/refused_input.h>

namespace {
// Empty fields are kept so that positions stay aligned with the markers: "a,,b" gives three
// entries, and an empty string gives one empty entry.
std::vector<std::string> SplitComma(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = s.find(',', start);
        out.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}
}  // namespace

bool ComposeHeaderInfoHtml(std::string& info, const std::string& urls, const std::string& labels) {
    if (info.find("%@") == std::string::npos) return false;
    // Splitting an empty string would give one empty label, and so a link without text.
    const std::vector<std::string> labelList = labels.empty() ? std::vector<std::string>() : SplitComma(labels);
    const std::vector<std::string> urlList = SplitComma(urls);
    std::string out;
    std::size_t i = 0, pos = 0;
    for (std::size_t at; (at = info.find("%@", pos)) != std::string::npos; ++i) {
        out.append(info, pos, at - pos);
        if (i < labelList.size()) {
            const std::string url = i < urlList.size() && hui::IsWebUrl(urlList[i]) ? urlList[i] : std::string();
            if (i < urlList.size() && url.empty())
                logging::ReportRefusedInput("assistant header", "link " + std::to_string(i) + " is not a web address");
            out += "<a href=\"" + hui::EscapeHtmlAttribute(url) + "\">" + hui::EscapeHtmlText(labelList[i]) + "</a>";
        }
        // The search goes on in the source text, so a "%@" inside an inserted label or URL is not
        // expanded.
        pos = at + 2;
    }
    out.append(info, pos, std::string::npos);
    info = std::move(out);
    return true;
}
