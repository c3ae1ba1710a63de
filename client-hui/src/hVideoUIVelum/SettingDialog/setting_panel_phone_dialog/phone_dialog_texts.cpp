#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_texts.h"

#include <hUI/tokens.h>

std::string PhoneLearnMoreName(std::string format, const std::string& topic) {
    for (auto at = format.find("%@"); at != std::string::npos; at = format.find("%@", at + topic.size()))
        format.replace(at, 2, topic);
    return format;
}

std::vector<hui::Text> PhoneNoDataOption(std::size_t texts) {
    std::vector<hui::Text> row{hui::Text(std::string("No data")).color(std::string(hui::textNeutral)).enabled(false),
                               hui::Text(std::string()).color(std::string(hui::textNeutral))};
    while (row.size() < texts) row.push_back(hui::Text(std::string()));
    return row;
}
