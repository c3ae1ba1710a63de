#pragma once
// The login tabs introduction: the card beside the host's product tabs of
// the signed-out main window. The login manager creates the manager on first
// demand and hands it out as IHUILoginTabsIntroductionMgr.

class IHUILoginTabsIntroductionMgr {
public:
    virtual ~IHUILoginTabsIntroductionMgr() = default;
};

class CLoginTabsIntroductionMgr : public IHUILoginTabsIntroductionMgr {
public:
    CLoginTabsIntroductionMgr() = default;
    ~CLoginTabsIntroductionMgr() override = default;

    // The client switched between light and dark.
    void UpdateThemeMode(bool dark);
    // The mode last given to UpdateThemeMode; light until then.
    bool IsDarkThemeMode() const { return dark_; }

private:
    bool dark_ = false;
};
