#pragma once
// Sub-pages of the meeting window's settings panel. The chat page (14) and
// the reactions page (13) bind the settings manager's options; the video
// page (1) embeds the host's video-settings view, the my-video (11) and
// participant-video (12) pages bind the meetings model's records
// (meeting_video_setting_views.cpp); the display (9) and controls (10) pages
// the meetings model's records (meeting_display_controls_views.cpp).
#include <hUI/hui.h>

class VideoSettingView : public hui::CustomView<VideoSettingView> {
public:
    hui::View Build() override;
};
class DisplaySettingView : public hui::CustomView<DisplaySettingView> {
public:
    hui::View Build() override;
};
class ControlsSettingView : public hui::CustomView<ControlsSettingView> {
public:
    hui::View Build() override;
};
class MyVideoSettingView : public hui::CustomView<MyVideoSettingView> {
public:
    hui::View Build() override;
};
class ParticipantVideoSettingView : public hui::CustomView<ParticipantVideoSettingView> {
public:
    hui::View Build() override;
};
class ReactionSettingView : public hui::CustomView<ReactionSettingView> {
public:
    hui::View Build() override;
};
class ChatSettingView : public hui::CustomView<ChatSettingView> {
public:
    hui::View Build() override;
};
