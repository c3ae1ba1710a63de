#pragma once
// What callers see of the popup dialogs: the two options records and the
// interfaces of the dialogs and of their factory.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <hUI/view.h>

// Values of the options' positionMode (the host's numbering).
enum PopupPositionMode : std::int32_t {
    kPopupCenterOnScreen = 0,
    kPopupCenterOnParent = 1,
    kPopupAtPoint = 2,  // at (x, y)
};

// Values of the options' colorMode (the host's numbering).
enum PopupColorMode : std::int32_t {
    kPopupFollowMeeting = 0,  // the meeting window's dark mode
    kPopupLight = 1,
    kPopupDark = 2,
};

// Configuration of the standard two-button dialog.
struct PopupDialogOptions {
    std::string title;
    bool showTitle = true;
    // Empty keeps the current caption.
    std::string primaryButtonText;
    std::string secondaryButtonText;
    bool primaryButtonVisible = true;
    bool secondaryButtonVisible = true;
    bool primaryButtonEnabled = true;
    bool secondaryButtonEnabled = true;
    // 1: danger style; anything else: the button's normal style.
    std::int32_t primaryButtonDanger = 0;
    std::int32_t secondaryButtonDanger = 0;
    std::int32_t width = 400;
    std::int32_t cornerRadius = 8;
    std::int32_t inset = 24;
    std::int32_t buttonSpacing = 8;
    // Below 1 no border is drawn.
    std::int32_t borderWidth = 0;
    // Handed to the window's flag option.
    bool windowFlag = false;
    // Window style 0x20011 instead of 0x10100.
    bool alternateStyle = false;
    // Copied into the window data; also closes the dialog when its window is hidden.
    bool windowDataFlag = false;
    bool closeWhenHidden = false;
    bool extraWindowFlag = false;
    // Adds 2 to the window style.
    bool styleBit2 = false;
    // At 1 or more the content scrolls within this height.
    std::int32_t contentMaxHeight = 0;
    // A PopupPositionMode.
    std::int32_t positionMode = kPopupCenterOnScreen;
    std::int32_t x = 0;
    std::int32_t y = 0;
    // A PopupColorMode.
    std::int32_t colorMode = kPopupFollowMeeting;
    // The window receives option code 5.
    bool windowOption5 = false;

    friend bool operator==(const PopupDialogOptions&, const PopupDialogOptions&) = default;
};

// Configuration of the raw dialog around the caller's own content.
struct RawPopupDialogOptions {
    std::int32_t width = 400;
    // The size is applied only when width and height are both above 0.
    std::int32_t height = 0;
    // Kept and returned; the raw dialog draws no frame of its own.
    std::int32_t cornerRadius = 8;
    std::int32_t borderWidth = 0;
    // A PopupColorMode.
    std::int32_t colorMode = kPopupFollowMeeting;
    bool windowOption5 = false;
    bool windowDataFlag1 = true;
    // Adds 0x1000 to the window style.
    bool styleBit4096 = false;
    bool windowDataFlag2 = false;
    std::int32_t windowDataNumber = 26;
    bool windowFlag = false;
    bool alternateStyle = false;
    bool styleBit2 = false;
    // A PopupPositionMode.
    std::int32_t positionMode = kPopupCenterOnScreen;
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const RawPopupDialogOptions&, const RawPopupDialogOptions&) = default;
};

// A titled dialog with caller content and primary and secondary buttons.
// Every Show opens a new window; onClosed runs at most once per Show.
class IHUIPopupDialog {
public:
    virtual ~IHUIPopupDialog() = default;

    virtual void Show(void* parentNativeWindow) = 0;
    virtual void Hide() = 0;
    virtual void Close() = 0;
    // True when a window exists and is visible.
    virtual bool QueryWindowState() = 0;
    virtual void SetOptions(const PopupDialogOptions& options) = 0;
    virtual PopupDialogOptions GetOptions() = 0;
    virtual void SetContentView(const std::shared_ptr<hui::View>& view) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetPrimaryButtonText(const std::string& text) = 0;
    virtual void SetSecondaryButtonText(const std::string& text) = 0;
    virtual void SetPrimaryButtonEnabled(bool enabled) = 0;
    virtual void SetSecondaryButtonEnabled(bool enabled) = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual void CenterOnScreen() = 0;
    virtual void CenterOnParent() = 0;
    // False, with zeros written, when no window exists.
    virtual bool GetSize(int* width, int* height) = 0;
    virtual bool GetPosition(int* x, int* y) = 0;
    virtual void SetOnPrimaryClicked(std::function<void()> fn) = 0;
    virtual void SetOnSecondaryClicked(std::function<void()> fn) = 0;
    virtual void SetOnShown(std::function<void()> fn) = 0;
    virtual void SetOnClosed(std::function<void()> fn) = 0;
};

// A bare window around one content view built by the caller.
class IHUIRawPopupDialog {
public:
    virtual ~IHUIRawPopupDialog() = default;

    virtual void Show(void* parentNativeWindow) = 0;
    virtual void Hide() = 0;
    virtual void Close() = 0;
    virtual bool QueryWindowState() = 0;
    virtual void SetOptions(const RawPopupDialogOptions& options) = 0;
    virtual RawPopupDialogOptions GetOptions() = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetContentView(const std::shared_ptr<hui::View>& view) = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual void SetSize(int width, int height) = 0;
    virtual void CenterOnScreen() = 0;
    virtual void CenterOnParent() = 0;
    virtual bool GetSize(int* width, int* height) = 0;
    virtual bool GetPosition(int* x, int* y) = 0;
    virtual void SetOnShown(std::function<void()> fn) = 0;
    virtual void SetOnClosed(std::function<void()> fn) = 0;
};

// Factory of both dialog kinds; keeps no reference to what it makes.
class IHUIPopupDialogMgr {
public:
    virtual ~IHUIPopupDialogMgr() = default;

    virtual std::shared_ptr<IHUIPopupDialog> CreatePopupDialog() = 0;
    virtual std::shared_ptr<IHUIRawPopupDialog> CreateRawPopupDialog() = 0;
};
