#pragma once
// The post-meeting popup's view: a header with title and close button, the
// meeting card (signed in) or a sign-in invitation (signed out), and a
// footer with countdown, check box and two buttons.
#include <hUI/controls.h>

class CPostMeetingPopupModel;

class PostMeetingPopupView : public hui::CustomView<PostMeetingPopupView> {
public:
    // The model is the manager's; it outlives every view of its window.
    explicit PostMeetingPopupView(CPostMeetingPopupModel* model) : model_(model) {}
    hui::View Build() override;

private:
    hui::View BuildHeader();
    hui::View BuildMeetingCard();
    hui::View BuildUnLogged();
    hui::View BuildFooter();

    CPostMeetingPopupModel* model_ = nullptr;
};
