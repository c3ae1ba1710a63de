#pragma once
// The routing blocks a phone model last handed to the phone sync.
#include <array>
#include <cstdint>

#include "hVideoUIVelum/SettingDialog/phone_bridge/phone_sync_messages.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"

struct CPhoneSettingDataModel::SentRoutingBlocks {
    struct Block {
        RoutingTypeDataIPCMessage message;
        // The store held message's JSON form at this revision of it.
        bool held = false;
        std::uint64_t revision = 0;
    };
    // By data key: routing types 1 to 4.
    std::array<Block, 4> blocks;
};
