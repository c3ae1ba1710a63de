#pragma once
// Shell: remembers the theme mode but shows no card until the login screens
// are built. The login manager creates the manager on first demand and hands
// it out as IHUILoginTabsIntroductionMgr.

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
