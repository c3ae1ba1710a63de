#pragma once
// Windows. Coordinates are in points with the origin at the top-left corner of
// the main screen and y growing downwards; a frame is (left, top, right,
// bottom) with right = left + width and bottom = top + height. The simulated
// screen is 1920 by 1080 points; its visible area starts below a 25-point
// menu bar. A second frame convention mirrors y (see FrameConvention).
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <hUI/any.h>
#include <hUI/mount.h>
#include <hUI/view.h>

namespace hui {

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Receives a window's events. Every operation has an empty default.
class IHUIWindowEventSink {
public:
    virtual ~IHUIWindowEventSink() = default;
    virtual void OnWndHandleDestroyed(unsigned long windowId) { (void)windowId; }
    // state: non-zero when the window became visible, 0 when hidden.
    virtual void OnWndShowStateChanged(unsigned long windowId, int state) { (void)windowId, (void)state; }
    // state: non-zero when the window became active.
    virtual void OnWndActivateChanged(unsigned long windowId, int state) { (void)windowId, (void)state; }
    // The user asked to close; return false to keep the window open.
    virtual bool OnWndCloseRequested(unsigned long windowId) {
        (void)windowId;
        return true;
    }
    virtual void OnWndFrameChanged(unsigned long windowId, const Rect& frame) { (void)windowId, (void)frame; }
    // Something a transient window closes on happened: Escape pressed in it
    // and taken by no control, or, for a popup, a click outside it and outside
    // the popups anchored in it. The window stays open unless the sink closes it.
    virtual void OnWndCloseWorthyEvent(unsigned long windowId) { (void)windowId; }
};

// Where a popup opens against its anchor element: the side, then how it lines
// up along that side. Start lines up the left edges (above, below) or the top
// edges (left, right); end the right or bottom edges; other values centre.
enum AnchorSide : int { kAnchorAbove = 0, kAnchorLeft = 1, kAnchorRight = 2, kAnchorBelow = 3 };
enum AnchorAlign : int { kAnchorAlignCenter = 1, kAnchorAlignEnd = 2, kAnchorAlignStart = 3 };

// The screen frame of a mounted element, found by its run-time id (the one
// View::idObserver writes). Without a layout engine an element starts at the
// top-left corner of its window (of the screen for a standalone mount) and
// takes its own width and height, or else its nearest sized ancestor's, or
// else the window's. Empty when no live tree holds the element.
std::optional<Rect> FindElementFrame(const std::string& runtimeId);

// kTopDown is the frame above. kBottomUp measures y upwards from the screen's
// bottom edge; its frame is the mirror image, (left, H - bottom, right,
// H - top), so its "bottom" field is the window's upper edge.
enum FrameConvention : int { kTopDown = 0, kBottomUp = 1 };

// Centring modes of HUIWindow::Center.
enum CenterMode : int {
    kCenterOnScreen = 0,
    kCenterOnVisibleArea = 1,  // the screen below the menu bar
    kCenterOnParent = 2,       // the screen without a parent window
    kCenterOnParentOrVisibleArea = 3,
};

class HUIWindow : public std::enable_shared_from_this<HUIWindow> {
public:
    struct WindowData {
        std::uint32_t styleFlags = 0;
        float width = NAN;   // NaN: take the width of the content
        float height = NAN;  // NaN: take the height of the content
        void* parentNativeWindow = nullptr;
        int windowDataFlag = 0;
        int extraWindowFlag = 0;
        int windowDataNumber = 0;
        std::map<std::string, any> options;
        // A popup names the run-time id of the element it opens against: it
        // is placed against it whenever it is shown, on the side and with the
        // alignment of anchorPlacement (AnchorSide, AnchorAlign), anchorOffset
        // points away from it, and kept on the screen.
        std::string anchorElementId;
        std::pair<int, int> anchorPlacement{kAnchorBelow, kAnchorAlignStart};
        float anchorOffset = 0;
    };

    // Null when creation fails (see SetCreateFailsForTesting).
    static std::shared_ptr<HUIWindow> Create(const WindowData& data);
    ~HUIWindow();
    HUIWindow(const HUIWindow&) = delete;
    HUIWindow& operator=(const HUIWindow&) = delete;

    // Shows the window, or brings a shown one to the front. A popup is
    // placed at its anchor and takes the keyboard (MakeKey).
    void Show();
    void Hide();
    // Closes and destroys the native window; the sink hears OnWndHandleDestroyed.
    void Close();
    // A CenterMode; other values centre on the screen.
    void Center(int mode);
    // Moves the top-left corner to (x, y).
    void SetPosition(float x, float y);
    // The frame in a convention, and the position operation that goes with
    // it: the frame's (left, bottom) corner, read in the same convention,
    // moves to (x, y). Reading a frame and setting (left, top + height)
    // leaves the window where it was in either convention.
    Rect GetFrameIn(int convention) const;
    void SetBottomLeft(float x, float y, int convention = kTopDown);
    // Makes a shown window the key window (it takes the keyboard and
    // becomes active); a hidden or closed window ignores the request.
    // Every request is counted.
    void MakeKey();
    int KeyRequests() const { return keyRequests_; }
    bool IsKey() const;
    // The key window, or null when none is shown.
    static std::shared_ptr<HUIWindow> KeyWindow();
    // In the unit chosen by `unit`: false the points above; true the second
    // unit, origin at the bottom-left of the screen and y growing upwards. In
    // the second unit a position is the window's bottom-left corner and a
    // frame is (left, y of that corner, right, that y + height), so width
    // and height read the same in both units.
    void SetPosition(float x, float y, bool unit);
    Rect GetFrame(bool unit) const;
    // Cuts the window loose from its parent window before it is closed.
    void Detach();
    bool IsDetached() const { return detached_; }
    void SetSize(float width, float height);
    void SetTitle(const std::string& title);
    std::string GetTitle() const { return title_; }
    void SetContent(View content);
    void SetDarkMode(bool dark);
    bool GetDarkMode() const { return darkMode_; }
    void SetEventSink(IHUIWindowEventSink* sink) { sink_ = sink; }
    IHUIWindowEventSink* GetEventSink() const { return sink_; }
    unsigned long GetNativeId() const { return nativeId_; }
    void* GetNativeHandle() const { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(nativeId_)); }
    bool IsVisible() const { return visible_; }
    bool IsClosed() const { return closed_; }
    Rect GetFrame() const { return frame_; }
    void SetFlag(int flag) { flag_ = flag; }
    int GetFlag() const { return flag_; }
    void SetOption(int code) { optionCodes_.push_back(code); }
    const std::vector<int>& OptionCodes() const { return optionCodes_; }
    const WindowData& Data() const { return data_; }
    MountedTree* Content() const { return content_.get(); }
    // The node that has keyboard focus in this window, or null.
    Node* FocusedNode() const { return content_ ? content_->FocusedNode() : nullptr; }
    // Ends the editing of the input field that has the keyboard focus in
    // this window: the field loses the focus. Nothing else changes.
    void EndEditing();
    bool IsActive() const { return active_; }
    bool IsPopup() const { return !data_.anchorElementId.empty(); }
    // Asked before a transient window closes because it lost the activation:
    // true keeps it open. Without a query the answer is false.
    void SetKeepOpenQuery(std::function<bool()> query) { keepOpen_ = std::move(query); }
    bool ShouldKeepOpen() const { return keepOpen_ && keepOpen_(); }
    // Stacking: every show puts the window in front of the others.
    bool IsFrontmost() const;
    // Shown windows, the frontmost first.
    static std::vector<std::shared_ptr<HUIWindow>> WindowsFrontToBack();

    // The user's actions on the window.
    void UserClose();            // close button: asks the sink, then closes
    void UserHide();             // e.g. minimise: hidden, sink told
    void UserActivate(bool active);
    void UserMove(float x, float y);
    // A key pressed in the window: the focused control takes it first;
    // Escape that no control took raises the close-worthy event.
    void UserPressKey(const std::string& key);
    // A click at a screen point: every shown popup that neither it nor a popup
    // anchored in it contains hears the close-worthy event, then the frontmost
    // window under the point becomes the key window.
    static void UserClickAt(float x, float y);

    static std::vector<std::shared_ptr<HUIWindow>> LiveWindows();
    static std::shared_ptr<HUIWindow> FindByNativeId(unsigned long id);
    static void SetCreateFailsForTesting(bool fails);
    // Closes every live window (between tests).
    static void CloseAll();

private:
    explicit HUIWindow(const WindowData& data);
    void SetFrame(const Rect& frame);
    void FitToContent();
    void PlaceAtAnchor();
    bool ContainsInFamily(float x, float y) const;

    WindowData data_;
    unsigned long nativeId_ = 0;
    std::string title_;
    bool visible_ = false;
    bool closed_ = false;
    bool active_ = false;
    int keyRequests_ = 0;
    bool darkMode_ = false;
    bool detached_ = false;
    int flag_ = 0;
    std::vector<int> optionCodes_;
    Rect frame_;
    IHUIWindowEventSink* sink_ = nullptr;
    std::unique_ptr<MountedTree> content_;
    std::function<bool()> keepOpen_;
    std::uint64_t stackOrder_ = 0;
};

}  // namespace hui
