/*
 * Callback interfaces through which host-tool changes reach the window and its panels. The window
 * sink is the entry point: its getters lead to the panel sinks, and it also has notifications of
 * its own. Most notifications carry no data, so a receiver that needs the new state must read it
 * elsewhere. The interfaces share no base class, although several repeat the same operation names.
 */
#pragma once
// The host tools' sinks: the host obtains each panel sink through the
// host-tool window sink's getters and reports changes on it. Every
// operation has a neutral default.
namespace ns_hv_conf_universal_ui {

class IUuiHostToolPanelSink {
public:
    virtual ~IUuiHostToolPanelSink() = default;
    virtual void OnHostToolRefresh() {}
    virtual void OnHostControlPanelUpdated() {}
    // A host-control option changed (1 locks the meeting).
    virtual void OnHostControlOptionChanged(int optionId) { (void)optionId; }
};

// The operations are not pure, so a mistyped signature in an implementing class compiles as a new
// function and the empty default keeps running; marking overrides with override turns that into a
// compile error.
class IUuiHostToolParticipantPanelSink {
public:
    virtual ~IUuiHostToolParticipantPanelSink() = default;
    virtual void OnHostToolRefresh() {}
    virtual void OnParticipantPanelUpdated(int kind) { (void)kind; }
    // A host-control option changed.
    virtual void OnHostControlOptionChanged(int optionId) { (void)optionId; }
};

class IUuiHostToolBoPanelSink {
public:
    virtual ~IUuiHostToolBoPanelSink() = default;
    virtual void OnBoPanelUpdated() {}
};

class IUuiHostToolSharePanelSink {
public:
    virtual ~IUuiHostToolSharePanelSink() = default;
    virtual void OnSharePanelUpdated() {}
    virtual void OnSharePanelSettingUpdated() {}
};

class IUuiHostToolAppsPanelSink {
public:
    virtual ~IUuiHostToolAppsPanelSink() = default;
    virtual void OnAppsPanelUpdated() {}
};

class IUuiHostToolDocsPanelSink {
public:
    virtual ~IUuiHostToolDocsPanelSink() = default;
    virtual void OnDocsPanelUpdated() {}
};

class IUuiHostToolWhiteboardPanelSink {
public:
    virtual ~IUuiHostToolWhiteboardPanelSink() = default;
    virtual void OnWhiteboardPanelUpdated() {}
};

// Options, language and assignment are reported separately, so overriding one operation leaves the
// other two as no-ops.
class IUuiHostToolCaptionsPanelSink {
public:
    virtual ~IUuiHostToolCaptionsPanelSink() = default;
    virtual void OnCaptionsOptionsUpdated() {}
    virtual void OnCaptionsLanguageUpdated() {}
    virtual void OnCaptionsAssignUpdated() {}
};

class IUuiHostToolMyNotesPanelSink {
public:
    virtual ~IUuiHostToolMyNotesPanelSink() = default;
    virtual void OnHostToolRefresh() {}
    virtual void OnMyNotesPanelUpdated() {}
};

// No getter of IUuiHostToolWindowSink returns this sink, so it has to be handed over by another
// route.
class IShareAlertUniversalUiSink {
public:
    virtual ~IShareAlertUniversalUiSink() = default;
    virtual void OnShareAlertUpdated() {}
    virtual void OnShareAlertHostControlUpdated() {}
};

class IUuiHostToolWindowSink {
public:
    virtual ~IUuiHostToolWindowSink() = default;
    // Null is the default answer for a panel without a sink, so test the result of each getter
    // before calling through it.
    virtual IUuiHostToolPanelSink* GetHostToolPanelSink() { return nullptr; }
    virtual IUuiHostToolParticipantPanelSink* GetParticipantPanelSink() { return nullptr; }
    virtual IUuiHostToolBoPanelSink* GetBoPanelSink() { return nullptr; }
    virtual IUuiHostToolSharePanelSink* GetSharePanelSink() { return nullptr; }
    virtual IUuiHostToolCaptionsPanelSink* GetCaptionsPanelSink() { return nullptr; }
    virtual IUuiHostToolDocsPanelSink* GetDocsPanelSink() { return nullptr; }
    virtual IUuiHostToolMyNotesPanelSink* GetMyNotesPanelSink() { return nullptr; }
    virtual IUuiHostToolWhiteboardPanelSink* GetWhiteboardPanelSink() { return nullptr; }
    virtual IUuiHostToolAppsPanelSink* GetAppsPanelSink() { return nullptr; }
    // The default does not forward to the panel sinks; an override that wants them told must call
    // them itself.
    virtual void OnHostToolRefresh() {}
    virtual void OnHostControlPanelUpdated() {}
    virtual void OnHostControlOptionChanged(int optionId) { (void)optionId; }
};

}  // namespace ns_hv_conf_universal_ui
