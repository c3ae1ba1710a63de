#pragma once
// Sub-pages of the meeting window's settings panel. The chat page (14) and
// the reactions page (13) bind the settings manager's options; the display
// (9) and controls (10) pages the meetings model's records
// (meeting_display_controls_views.cpp).
// Shells: the video, my-video and participant-video pages are empty scroll
// views named by their title until their rows are built.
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
