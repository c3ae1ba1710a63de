#pragma once
// The host's entry to the login screens: it holds the host's login sink and
// the login tabs introduction manager. The main-window hub creates it on
// first demand and hands it out as IHUILoginMgr.
class IHUILoginTabsIntroductionMgr;

// Implemented by the host: what the signed-out screens ask of it.
class IHUILoginSink {
public:
    virtual ~IHUILoginSink() = default;
    virtual void OnSignInClicked() = 0;
    virtual void OnSignUpClicked() = 0;
};

class IHUILoginMgr {
public:
    virtual ~IHUILoginMgr() = default;
    // Null accepted.
    virtual void SetSink(IHUILoginSink* sink) = 0;
    virtual IHUILoginSink* GetSink() = 0;
    // Created on the first call and kept; never null.
    virtual IHUILoginTabsIntroductionMgr* GetLoginTabsIntroductionMgr() = 0;
};

class HUILoginMgr : public IHUILoginMgr {
public:
    HUILoginMgr() = default;
    ~HUILoginMgr() override;
    HUILoginMgr(const HUILoginMgr&) = delete;
    HUILoginMgr& operator=(const HUILoginMgr&) = delete;

    void SetSink(IHUILoginSink* sink) override { sink_ = sink; }
    IHUILoginSink* GetSink() override { return sink_; }
    IHUILoginTabsIntroductionMgr* GetLoginTabsIntroductionMgr() override;

private:
    IHUILoginTabsIntroductionMgr* tabsMgr_ = nullptr;  // owned
    IHUILoginSink* sink_ = nullptr;
};
