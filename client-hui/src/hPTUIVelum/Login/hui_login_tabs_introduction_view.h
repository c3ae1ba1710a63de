#pragma once
// The signed-out main window's introduction card: the selected product tab's
// picture (light or dark), sentence and icon, with Sign in and Sign Up. The
// manager keeps the built-in tab table, follows the host's tab changes and
// the theme, and fetches the tabs' pictures once into the host's
// application-data folder; the view only binds its states. The login manager
// creates the manager on first demand and hands it out as
// IHUILoginTabsIntroductionMgr.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <hUI/controls.h>
#include <hUI/state.h>
#include <host/pt_downloader.h>

#include "hUIModule/IInitializable.h"

class HUILoginTabsIntroductionView;
class IHUILoginSink;

class IHUILoginTabsIntroductionMgr {
public:
    virtual ~IHUILoginTabsIntroductionMgr() = default;
    // The host's selected tab changed.
    virtual void onCurrentTabChange(const std::string& tabId) = 0;
    // The card, made on the first call and kept.
    virtual std::shared_ptr<HUILoginTabsIntroductionView> GetView() = 0;
    virtual void ReleaseView() = 0;
};

// One tab of the table: its pictures, the key of its sentence, its icon.
struct LoginTabInfo {
    std::string image_light;
    std::string image_dark;
    std::string description;
    std::string icon;
};

// True when policy 11, else policy 39, hides Sign Up.
bool IsSignUpHiddenByPolicy();

class CLoginTabsIntroductionMgr : public IInitializable,
                                  public IHUILoginTabsIntroductionMgr,
                                  public IPTDownloaderTaskSink {
public:
    // The documents tab, whose sentence follows a user default.
    static constexpr const char kDocsTabId[] = "docs";

    CLoginTabsIntroductionMgr();
    // Releases the pending picture downloads (their partial files go).
    ~CLoginTabsIntroductionMgr() override;
    CLoginTabsIntroductionMgr(const CLoginTabsIntroductionMgr&) = delete;
    CLoginTabsIntroductionMgr& operator=(const CLoginTabsIntroductionMgr&) = delete;

    // Loads the table and starts the picture downloads, once per manager.
    void initializeState() override;
    void initializeStateHandler() override {}

    void onCurrentTabChange(const std::string& tabId) override;
    std::shared_ptr<HUILoginTabsIntroductionView> GetView() override;
    void ReleaseView() override;

    void OnDownloadFinished(IPTDownloadTask* task, std::uint32_t result) override;
    void OnDownloadProgress(IPTDownloadTask*, std::uint32_t) override {}
    void OnDownloadPaused(IPTDownloadTask*) override {}

    // The client switched between light and dark: the current tab shows again
    // in that variant, and later tab changes use it.
    void UpdateThemeMode(bool dark);
    // The mode last given to UpdateThemeMode; light until then.
    bool IsDarkThemeMode() const { return themeDark_.value_or(false); }

    void LoadTabsConfig();
    void ApplyDocsTabDescription();
    // The folder the pictures are fetched into.
    static std::string GetTabsImagesFolder();
    // The folder the host unpacks its logout resources into.
    static std::string GetLogoutResourcesFolder();

    hui::State<std::string> backgroundImage{std::string("halvo@2x.png")};
    hui::State<std::string> icon{std::string("halvo@2x.png")};
    hui::State<std::string> description{std::string("Sign in to access all Halvo features")};
    hui::State<bool> signUpVisible;
    hui::State<bool> signInFocused{false};

    const std::map<std::string, LoginTabInfo>& Tabs() const { return tabs_; }
    std::size_t PendingImageCount() const { return pendingImages_.size(); }

private:
    void ShowTabContent(const std::string& tabId);
    void StartDownloadImage(const std::string& url, const std::string& fileName);
    void ReleaseDownloadTasks();
    void TidyLogoutResources();

    std::shared_ptr<HUILoginTabsIntroductionView> view_;
    std::map<IPTDownloadTask*, std::string> pendingImages_;
    std::map<std::string, LoginTabInfo> tabs_;
    LoginTabInfo defaultTab_;
    std::string currentTab_;
    std::optional<bool> themeDark_;
};

class HUILoginTabsIntroductionView : public hui::CustomView<HUILoginTabsIntroductionView> {
public:
    explicit HUILoginTabsIntroductionView(CLoginTabsIntroductionMgr* manager);
    // Copies share the theme trigger; each removes only what it installed.
    ~HUILoginTabsIntroductionView() override;
    HUILoginTabsIntroductionView(const HUILoginTabsIntroductionView&) = default;
    HUILoginTabsIntroductionView& operator=(const HUILoginTabsIntroductionView&) = delete;

    hui::View Build() override;
    hui::View BuildDialogView();
    // Tells the manager when the system appearance differs from the one every
    // view saw last; the first call only remembers it.
    void CheckAndUpdateSystemTheme();
    static IHUILoginSink* GetHUILoginSink();
    // The owner of the view sets it when the system appearance may have changed.
    hui::State<bool>& ThemeTrigger() { return themeTrigger_; }
    // Forgets the remembered appearance (between tests).
    static void ResetRememberedTheme();

private:
    CLoginTabsIntroductionMgr* manager_ = nullptr;
    hui::State<bool> themeTrigger_{false};
};
