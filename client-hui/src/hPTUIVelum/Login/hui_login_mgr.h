#pragma once
// The host's entry to the login screens. The main-window hub creates it on
// first demand and hands it out as IHUILoginMgr.
class IHUILoginTabsIntroductionMgr;

class IHUILoginMgr {
public:
    virtual ~IHUILoginMgr() = default;
    // Created on the first call and kept; never null.
    virtual IHUILoginTabsIntroductionMgr* GetLoginTabsIntroductionMgr() = 0;
};

class HUILoginMgr : public IHUILoginMgr {
public:
    HUILoginMgr() = default;
    ~HUILoginMgr() override;
    HUILoginMgr(const HUILoginMgr&) = delete;
    HUILoginMgr& operator=(const HUILoginMgr&) = delete;

    IHUILoginTabsIntroductionMgr* GetLoginTabsIntroductionMgr() override;

private:
    IHUILoginTabsIntroductionMgr* tabsMgr_ = nullptr;  // owned
};
