#pragma once
// The rooms page of the settings window and page 8 of the meeting's settings
// window. The desktop page groups the room icon, room detection and the
// room connection in titled sections with companion audio; the meeting's
// page is a flat list that adds the room icon's two display modes. Rows bind
// to CRoomsSettingDataModel, whose update functions write the policies.
#include <string>

#include <hUI/state.h>
#include <hUI/view.h>

class SettingPanelRooms : public hui::CustomView<SettingPanelRooms> {
public:
    explicit SettingPanelRooms(bool inMeeting = false) : inMeeting(inMeeting) {}

    // Reads the model again, then shows the variant of the flag.
    hui::View Build() override;
    hui::View GetHalvoRoomsMeetingView();
    hui::View GetHalvoRoomsView();

    // The room-icon row's background while the pointer is over it.
    hui::State<std::string> hoverBackground{std::string()};
    bool inMeeting;

private:
    hui::View RoomIconRow(bool withId);
};
