/*
 * Shows a tip window that offers to start a chat and passes the user's choice to the host's sink.
 * ShowPromoteChatDlg makes a fresh view model, points its handlers at the manager, creates the
 * window and gives it the view, whose Build loads the texts before binding them. A click travels
 * from the button through the model's handler to StartChat or CloseDialog. The handlers and the
 * posted task capture a raw pointer to the manager, so Uninit, which the destructor also runs,
 * drops the tasks and releases window and model.
 */
#include "hPTUIVelum/LeaveMeeting/promote_chat_dialog_mgr.h"

#include <map>

#include <hEventTracker/event_track.h>
#include <hUI/tokens.h>

#include "hPTUIVelum/LeaveMeeting/leave_dialog_window.h"
#include "hUIModule/hResString.h"

void PromoteChatDialogViewModel::initializeState() {
    badgeText.SetWithoutNotify(hResString::LoadResString("LN_IM_Pro_Tip_332947"));
    title.SetWithoutNotify(hResString::LoadResString("LN_IM_Chat_After_Meeting_332947"));
    guideText.SetWithoutNotify(hResString::LoadResString("LN_IM_Chat_After_Meeting_Guide_Info_332947"));
    imageName.SetWithoutNotify("NewUI_Chats_Welcome");
    startChatText.SetWithoutNotify(hResString::LoadResString("LN_IM_Start_a_Chat_332947"));
    gotItText.SetWithoutNotify(hResString::LoadResString("LN_GotIt_73633"));
}

// A null model gives an empty view. The button callbacks hold the model weakly, so a click after
// its release does nothing, and the locked pointer keeps it alive while a handler runs, even if
// that handler makes the manager drop its own reference.
hui::View PromoteChatDialogView::Build() {
    if (!viewModel_) return hui::View();
    viewModel_->Initialize();
    std::weak_ptr<PromoteChatDialogViewModel> weak = viewModel_;
    PromoteChatDialogViewModel& vm = *viewModel_;
    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::Pressable(hui::Text(vm.badgeText)
                               .typography(hui::Text::caption)
                               .color(std::string(hui::inverseGlobalDefault)))
                .background(vm.badgeBackground)
                .borderRadius(8)
                .padding(6, 2, 6, 2)
                .height(20.f)
                .accessibilityFocusable(false)
                .id("promoteChat.badge"),
            hui::Spacer(),
        }
            .padding(24, 21, 24, 0),
        hui::Text(vm.title).typography(hui::Text::display2).accessibilityIntent(hui::intentText).padding(24, 8, 24, 0),
        hui::HorizontalStack{hui::Spacer(), hui::Image(vm.imageName).size(100, 100), hui::Spacer()}.padding(0, 35, 0, 35),
        hui::Text(vm.guideText).typography(hui::Text::body).accessibilityIntent(hui::intentText).padding(24, 0, 24, 24),
        hui::HorizontalStack{
            hui::BasicButton(vm.startChatText).style(hui::BasicButton::primary).minWidth(100.f).id("promoteChat.start").onClick([weak] {
                if (auto v = weak.lock(); v && v->startChatHandler) v->startChatHandler();
            }),
            hui::BasicButton(vm.gotItText).style(hui::BasicButton::secondary).minWidth(80.f).id("promoteChat.gotIt").onClick([weak] {
                if (auto v = weak.lock(); v && v->gotItHandler) v->gotItHandler();
            }),
        }
            .spacing(16)
            .padding(24, 0, 24, 24)
            .alignment(Layout::Alignment::trailing),
    }
        .spacing(0)
        .background(std::string(hui::bgDefault))
        .borderRadius(8)
        .width(400.f);
}

PromoteChatDialogMgr::~PromoteChatDialogMgr() { Uninit(); }

void PromoteChatDialogMgr::Init() {}

// Can run before anything was shown and again from the destructor, so HideAndClose has to accept
// an empty window.
void PromoteChatDialogMgr::Uninit() {
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::HideAndClose(window_);
    window_.reset();
    viewModel_.reset();
    sink_ = nullptr;
}

void PromoteChatDialogMgr::ShowPromoteChatDlg() {
    if (leave_meeting::IsShown(window_)) {
        leave_meeting::MakeKeyWindow(window_);
        return;
    }
    // CloseDialog leaves the old window and model referenced, so they and any pending task are
    // cleared before new ones are made.
    leave_meeting::DropTasksOf(GetUniqueKey());
    leave_meeting::HideAndClose(window_);
    window_.reset();
    viewModel_.reset();
    viewModel_ = std::make_shared<PromoteChatDialogViewModel>();
    viewModel_->startChatHandler = [this] { StartChat(); };
    viewModel_->gotItHandler = [this] { CloseDialog(); };
    window_ = leave_meeting::CreateDialogWindow();
    if (!window_) return;
    window_->SetContent(PromoteChatDialogView(viewModel_));
    // The title is loaded by the model's initialization, which Build starts, so it is read after
    // the view has been handed over.
    window_->SetTitle(viewModel_->title.Get());
    window_->Show();
    window_->Center(hui::kCenterOnScreen);
    // Counts tips newly shown: a call that only refocuses a visible tip, or gets no window, has
    // already returned.
    ReportPromoteChatEvent(kShownEvent);
    leave_meeting::PostOwnedTask(GetUniqueKey(), 0, 1, 0, [this] { AsyncMakeKey(); });
}

void PromoteChatDialogMgr::StartChat() {
    if (sink_) sink_->OnStartChat();
    ReportPromoteChatEvent(kStartChatEvent);
    CloseDialog();
}

// Both events go out with the same ids and an empty tag map; only subEvent tells them apart, 4000
// for shown and 168 for a started chat.
void PromoteChatDialogMgr::ReportPromoteChatEvent(int subEvent) {
    std::map<ns_halvo_telemetry::HalvoLogTagName, Vek::CStringT<char>> tags;
    EventTrack::AddEventTrackingLog(ns_halvo_telemetry::HalvoLogClientType(1), 39, 178, subEvent, tags, 0);
}

void PromoteChatDialogMgr::AsyncMakeKey() { leave_meeting::MakeKeyWindow(window_); }

void PromoteChatDialogMgr::CloseDialog() { leave_meeting::HideAndClose(window_); }

bool PromoteChatDialogMgr::IsDialogVisible() { return leave_meeting::IsShown(window_); }
