/*
 * Observable values for one participant's dialog, written by the sink and shown by the views; the
 * make-host variant adds four flags by inheritance, so one pointer type serves all the dialogs.
 */
#pragma once
// The models the dialog sink fills from the host and the panels show.
#include <cstdint>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>

#include <string>

struct ModifyCoOwnerFeatureCheckboxModel {
    hui::State<bool> visible{false};
    hui::State<bool> enabled{false};
    hui::State<bool> checked{false};
};

struct ModifyCoOwnerModel {
    virtual ~ModifyCoOwnerModel() = default;

    std::int32_t sinkIndex = -1;
    hui::any userKey;  // the participant's UuiConfUserKey
    hui::State<bool> coOwnerNotSupported{false};
    hui::State<std::string> userName;
    hui::State<std::string> linkUrl;
    hui::State<bool> grantCoOwner{false};
    hui::State<bool> canModifyCoOwner{false};
    // Stays -1 until the sink has created the window.
    hui::State<int> windowId{-1};
    hui::Bind<bool> darkMode{false};
    ModifyCoOwnerFeatureCheckboxModel summary;
    ModifyCoOwnerFeatureCheckboxModel recording;
};

// The sink casts make-host entries to this type, so they must be built as it.
struct MakeHostPanelModel : ModifyCoOwnerModel {
    hui::State<bool> stopImmersive{false};
    hui::State<bool> psl{false};
    hui::State<bool> collaborationHapp{false};
    hui::State<bool> playToghtherHapp{false};
};
