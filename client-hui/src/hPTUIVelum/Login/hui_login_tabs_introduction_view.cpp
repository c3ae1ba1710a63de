/*
 * Drives the signed-out page whose picture, icon and sentence change with the selected tab. The
 * manager reads a built-in JSON configuration into a tab map, fetches the pictures into a private
 * folder, and writes the current tab's content into UI states that the view's controls are built
 * from. Tab changes, theme changes and newly unpacked logout resources all end in ShowTabContent.
 * Build calls initializeState before it uses those states. The view and its theme trigger hold a
 * bare pointer to the manager, so the manager must outlive them.
 */
#include "hPTUIVelum/Login/hui_login_tabs_introduction_view.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <system_error>

#include <Velum/app_system.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>
#include <json/json.h>
#include <vekbase/folders.h>
#include <vekbase/logging.h>
#include <vekbiz/policy.h>

#include "hPTUIVelum/Login/hui_login_mgr.h"
#include "hPTUIVelum/Login/login_tabs_config.h"
#include "hPTUIVelum/PTMgrHub/pt_mgr_hub.h"
#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"
#include "hui_json_settings.h"

namespace fs = std::filesystem;

namespace {

constexpr hpref::hPolicyId kSignUpHiddenPolicy = 11;
constexpr hpref::hPolicyId kSignUpHiddenPolicyAlt = 39;
constexpr const char kDefaultPicture[] = "halvo@2x.png";
constexpr const char kDefaultSentence[] = "Sign in to access all Halvo features";
constexpr const char kDocsNamingDefault[] = "enable_quillo_naming";
// Names both the logout resources folder and the folder nested inside it, so unpacked files can
// sit one level too deep until TidyLogoutResources lifts them.
constexpr const char kNestedLogoutFolder[] = "halvo_logout_resources";
constexpr const char kArchiveMetadataFolder[] = "__MACOSX";
constexpr mode_t kPrivateFolderMode = 0700;

// A policy counts as on only when the query succeeds and its value is nonzero; a failed query
// reads as off.
bool PolicyOn(hpref::hPolicyId id) {
    int value = 0;
    return Vek::QueryBooleanPolicyValueFromMemory(id, value, nullptr, nullptr, nullptr) != 0 && value != 0;
}

std::string DownloadsFolder() { return Vek::CFileName::GetSpecialDirectory(5, 1) + "/downloads"; }

// Creates one level only, so a parent must be made before its child. A folder that already exists
// keeps its mode, and a failure is ignored here.
void MakePrivateFolder(const std::string& path) {
    if (::access(path.c_str(), F_OK) != 0) (void)::mkdir(path.c_str(), kPrivateFolderMode);
}

// A real folder: not a link to one.
bool IsRealFolder(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::directory && !ec;
}

// Fetched anew at each use; callers must allow for null.
IPTDownloader* Downloader() { return GetModuleInterface59(GetPTAppModule49()); }

// What was fetched into the images folder under that name, half written or
// whole, goes: a failed or abandoned picture must not count as cached.
void RemovePartialPicture(const std::string& fileName) {
    // Accepts a bare file name only. A slash or a dot name could lead the removal out of the
    // images folder.
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." || fileName == "..") return;
    std::error_code ec;
    const fs::path path = fs::path(CLoginTabsIntroductionMgr::GetTabsImagesFolder()) / fileName;
    // symlink_status looks at the entry itself, so a link or a folder with this name is left in
    // place.
    if (fs::symlink_status(path, ec).type() == fs::file_type::regular) fs::remove(path, ec);
}

}  // namespace

// Either policy alone is enough to hide the button.
bool IsSignUpHiddenByPolicy() { return PolicyOn(kSignUpHiddenPolicy) || PolicyOn(kSignUpHiddenPolicyAlt); }

CLoginTabsIntroductionMgr::CLoginTabsIntroductionMgr() : signUpVisible(!IsSignUpHiddenByPolicy()) {}

// Pending tasks have this object as their sink, so they are released before it goes.
CLoginTabsIntroductionMgr::~CLoginTabsIntroductionMgr() { ReleaseDownloadTasks(); }

std::string CLoginTabsIntroductionMgr::GetTabsImagesFolder() { return DownloadsFolder() + "/login_tabs_images"; }

std::string CLoginTabsIntroductionMgr::GetLogoutResourcesFolder() { return DownloadsFolder() + "/" + kNestedLogoutFolder; }

void CLoginTabsIntroductionMgr::initializeState() {
    // Build calls this every time. Once tabs are loaded it returns at once, so a rebuild keeps the
    // shown tab's content and does not fall back to the placeholders below.
    if (!tabs_.empty()) return;
    icon = std::string(kDefaultPicture);
    description = std::string("Sign in to chat with your team and continue your meeting discussions");
    backgroundImage = std::string("login_tab_bg_place_holder.svg");
    LoadTabsConfig();
    for (const login_tabs::LoginTabImage& image : login_tabs::LoginTabImageTable) StartDownloadImage(image.url, image.fileName);
}

// Gives up quietly on unusable input, a name already being fetched, or a file already on disk. A
// task that does start stays in pendingImages_ until OnDownloadFinished or ReleaseDownloadTasks
// takes it out.
void CLoginTabsIntroductionMgr::StartDownloadImage(const std::string& url, const std::string& fileName) {
    if (url.empty() || fileName.empty()) return;
    if (url.rfind("https://", 0) != 0) return;
    for (const auto& [task, name] : pendingImages_)
        if (name == fileName) return;
    const std::string dest = GetTabsImagesFolder();
    if (dest.empty()) {
        HUI_LOG(logging::LOG_ERROR) << "[LoginTabsIntro] StartDownloadImage: dest dir empty";
        return;
    }
    // Parent first: mkdir does not create missing levels.
    MakePrivateFolder(DownloadsFolder());
    MakePrivateFolder(dest);
    // Existence is the whole cache test; the content is not checked. That is why failed and
    // abandoned downloads must have their files removed.
    if (Vek::CFileName::IsExists(dest + "/" + fileName)) {
        HUI_LOG(logging::LOG_INFO) << "[LoginTabsIntro] image already cached, filename=" << fileName;
        return;
    }
    HUI_LOG(logging::LOG_INFO) << "[LoginTabsIntro] StartDownloadImage url=" << url << " filename=" << fileName
                               << " dest=" << dest;
    IPTDownloader* downloader = Downloader();
    if (!downloader) {
        HUI_LOG(logging::LOG_ERROR) << "[LoginTabsIntro] downloader service null";
        return;
    }
    IPTDownloadTask* task = downloader->GenerateDownloadTask({2});
    if (!task) {
        HUI_LOG(logging::LOG_ERROR) << "[LoginTabsIntro] GenerateDownloadTask returned null";
        return;
    }
    task->SetSink(this);
    DownloadTaskRequest request;
    request.url = url;
    request.destinationFolder = dest;
    request.fileName = fileName;
    // Recorded before the start, so that a finish reported during StartDownload already finds the
    // task. An unrecorded task would be taken for the logout resources.
    pendingImages_[task] = fileName;
    task->StartDownload(request);
}

void CLoginTabsIntroductionMgr::LoadTabsConfig() {
    // Starts from built-in values, so a default tab exists even when the configuration cannot be
    // read or omits some keys.
    defaultTab_ = LoginTabInfo{kDefaultPicture, kDefaultPicture, kDefaultSentence, kDefaultPicture};
    Json::CharReaderBuilder builder = hui_json::ReaderSettings();
    Json::Value root;
    std::string errors;
    std::istringstream in(login_tabs::kTabsConfig);
    bool parsed = false;
    // Anything the parser throws is treated like an ordinary parse failure.
    try {
        parsed = Json::parseFromStream(builder, in, &root, &errors);
    } catch (...) {
        parsed = false;
    }
    // On failure the tab map stays as it was. The object test also protects the key lookups below,
    // which jsoncpp does not allow on arrays or plain values.
    if (!parsed || !root.isObject()) return;
    // A missing key reads as a JSON null, so it takes the fallback just as a value of the wrong
    // type does.
    auto text = [](const Json::Value& object, const char* key, const std::string& fallback) {
        const Json::Value& v = object[key];
        return v.isString() ? v.asString() : fallback;
    };
    const Json::Value& list = root["tabs"];
    if (list.isArray()) {
        for (const Json::Value& tab : list) {
            // Without a string identifier there is no map key, so the entry is skipped and the
            // rest still load.
            if (!tab.isObject() || !tab["identifier"].isString()) continue;
            LoginTabInfo info;
            info.image_light = text(tab, "image_light", "");
            // The light picture must be read first, as it is the fallback here: a tab with only
            // image_light "a.png" gets "a.png" in both themes.
            info.image_dark = text(tab, "image_dark", info.image_light);
            info.description = text(tab, "description", "");
            info.icon = text(tab, "icon", "");
            // Assignment replaces an earlier entry, so the last of two equal identifiers wins and
            // a reload restores the configured values.
            tabs_[tab["identifier"].asString()] = info;
        }
    }
    const Json::Value& fallback = root["default"];
    // Each key overrides its built-in value separately; a default with only a description keeps
    // the built-in pictures and icon.
    if (fallback.isObject()) {
        defaultTab_.image_light = text(fallback, "image_light", defaultTab_.image_light);
        defaultTab_.image_dark = text(fallback, "image_dark", defaultTab_.image_dark);
        defaultTab_.description = text(fallback, "description", defaultTab_.description);
        defaultTab_.icon = text(fallback, "icon", defaultTab_.icon);
    }
    // Must follow the loop, which has just written the configured description over the docs tab's
    // chosen one.
    ApplyDocsTabDescription();
}

// Picks the docs tab's sentence from a user default. It also runs whenever the page appears, so a
// changed setting is picked up without reloading the configuration.
void CLoginTabsIntroductionMgr::ApplyDocsTabDescription() {
    auto it = tabs_.find(kDocsTabId);
    if (it == tabs_.end()) return;
    it->second.description = VHVUserDefaults::BoolForKey(kDocsNamingDefault) ? "LN_NoLogin_Doc_Tab_Linked_Desc_1214682"
                                                                              : "LN_NoLogin_Doc_Tab_Linked_Desc_1168382";
    // The map holds a resource key, while the state holds the loaded text. The state is touched
    // only if the docs tab is showing; otherwise another tab's sentence would be overwritten.
    if (currentTab_ == kDocsTabId) description = hResString::LoadResString(it->second.description);
}

void CLoginTabsIntroductionMgr::onCurrentTabChange(const std::string& tabId) {
    currentTab_ = tabId;
    // Asked again at each tab change, so a policy that changed since construction takes effect.
    signUpVisible = !IsSignUpHiddenByPolicy();
    // Focus is set from a posted task, not during the tab change. The task captures a copy of the
    // state and not this, so it does not use the manager when it runs; mutable allows the
    // assignment to that copy.
    hui::State<bool> focused = signInFocused;
    hui::Environment::Instance().PostTask([focused]() mutable { focused = true; });
    if (tabs_.empty()) LoadTabsConfig();
    // With no tabs even after loading, what is on screen stays, and the default tab is not used
    // either.
    if (tabs_.empty()) return;
    ShowTabContent(tabId);
}

void CLoginTabsIntroductionMgr::ShowTabContent(const std::string& tabId) {
    // The last theme the client reported decides; before any, its appearance.
    const bool dark = themeDark_.has_value() ? *themeDark_ : hResString::IsDarkMode();
    std::string image;
    std::string text;
    std::string iconName;
    auto it = tabs_.find(tabId);
    // An identifier missing from the map gets the default tab. A tab's description goes through
    // LoadResString as a key, while the default's is used as it stands.
    if (it != tabs_.end()) {
        image = dark ? it->second.image_dark : it->second.image_light;
        text = hResString::LoadResString(it->second.description);
        iconName = it->second.icon;
    } else {
        image = dark ? defaultTab_.image_dark : defaultTab_.image_light;
        text = defaultTab_.description;
        iconName = defaultTab_.icon;
    }
    // Empty values are not written, so the previous content remains: a tab without an icon keeps
    // the icon of the tab shown before it.
    if (!text.empty()) description = text;
    if (!image.empty()) backgroundImage = image;
    if (!iconName.empty()) icon = iconName;
}

void CLoginTabsIntroductionMgr::UpdateThemeMode(bool dark) {
    // Stored even when no tab is selected, so the first tab shown later uses this theme.
    themeDark_ = dark;
    if (!currentTab_.empty()) ShowTabContent(currentTab_);
}

// Repeated calls return the same view until ReleaseView; the next call then builds a new one.
// Anyone still holding the old pointer keeps that view alive.
std::shared_ptr<HUILoginTabsIntroductionView> CLoginTabsIntroductionMgr::GetView() {
    if (!view_) view_ = std::make_shared<HUILoginTabsIntroductionView>(this);
    return view_;
}

void CLoginTabsIntroductionMgr::ReleaseView() { view_.reset(); }

// Serves two kinds of finish, told apart by whether the task is in pendingImages_. A result of 0
// means success.
void CLoginTabsIntroductionMgr::OnDownloadFinished(IPTDownloadTask* task, std::uint32_t result) {
    auto it = pendingImages_.find(task);
    if (it != pendingImages_.end()) {
        // A copy, because erasing the entry destroys the string it holds.
        const std::string fileName = it->second;
        HUI_LOG(logging::LOG_INFO) << "[LoginTabsIntro] image download finished, filename=" << fileName
                                   << " result=" << result << " dest=" << GetTabsImagesFolder();
        // Removed from the map before the release, so ReleaseDownloadTasks cannot release the same
        // task again.
        pendingImages_.erase(it);
        if (result != 0) RemovePartialPicture(fileName);
        if (IPTDownloader* downloader = Downloader()) downloader->ReleaseDownloadTask(task);
        return;
    }
    // Not one of ours: the host's logout resources have been unpacked.
    if (result == 0) {
        // The files are put in place before the configuration is reloaded and the current tab is
        // written to the states again.
        TidyLogoutResources();
        LoadTabsConfig();
        if (!currentTab_.empty()) ShowTabContent(currentTab_);
    }
    ReleaseDownloadTasks();
}

// Lifts the nested folder's entries into R and drops the archive's metadata
// folder. Only real folders are touched and no link is followed: a link
// named like either folder is left alone, and a link among the entries moves
// as a link.
void CLoginTabsIntroductionMgr::TidyLogoutResources() {
    const fs::path root = GetLogoutResourcesFolder();
    if (!IsRealFolder(root)) return;
    std::error_code ec;
    const fs::path metadata = root / kArchiveMetadataFolder;
    if (IsRealFolder(metadata)) fs::remove_all(metadata, ec);
    const fs::path nested = root / kNestedLogoutFolder;
    // No nested folder means the files already lie where they belong, or were lifted earlier.
    if (!IsRealFolder(nested)) return;
    bool allMoved = true;
    // Uses the error-code forms, so a failed read ends the loop through ec and throws nothing.
    for (fs::directory_iterator entry(nested, ec), end; !ec && entry != end; entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        // Dot entries are not moved and do not count as failures; they go with the nested folder
        // when it is removed.
        if (name.empty() || name[0] == '.') continue;
        const fs::path target = root / name;
        std::error_code moveError;
        // Clears the way first, since rename cannot replace a folder that has content. An existing
        // R/tabs is deleted, then the nested tabs folder becomes R/tabs. A dangling link also
        // counts as present here.
        if (fs::symlink_status(target, moveError).type() != fs::file_type::not_found) fs::remove_all(target, moveError);
        moveError.clear();
        fs::rename(entry->path(), target, moveError);
        if (moveError) allMoved = false;
    }
    if (ec) allMoved = false;
    // One failed move or an incomplete listing keeps the nested folder, so entries that were not
    // lifted are not lost.
    if (allMoved) fs::remove_all(nested, ec);
}

// Files of unfinished pictures are removed even when no downloader is available to take the tasks
// back.
void CLoginTabsIntroductionMgr::ReleaseDownloadTasks() {
    IPTDownloader* downloader = Downloader();
    for (const auto& [task, fileName] : pendingImages_) {
        RemovePartialPicture(fileName);
        if (downloader) downloader->ReleaseDownloadTask(task);
    }
    pendingImages_.clear();
}

// The view ----------------------------------------------------------------

namespace {

std::optional<bool>& RememberedSystemTheme() {
    static std::optional<bool> remembered;
    return remembered;
}

constexpr float kIntroCardWidth = 400;  // points
constexpr float kIconTileSize = 64;       // points
constexpr float kIconSize = 30;           // points
constexpr float kButtonColumnWidth = 232;  // points
constexpr hui::BasicButton::Size kLargeButton = hui::BasicButton::largeButton;

}  // namespace

// One remembered appearance for every view: a change reaches the manager once.
void CheckSystemThemeFor(CLoginTabsIntroductionMgr* manager) {
    const bool dark = hResString::IsDarkMode();
    std::optional<bool>& remembered = RememberedSystemTheme();
    // The first check only records the appearance. If it finds light, a later dark check stores
    // dark and calls the manager, and a further dark check returns below without a call.
    if (!remembered.has_value()) {
        remembered = dark;
        return;
    }
    if (*remembered == dark) return;
    // Stored before the manager is called, so a check made during that call sees no change.
    remembered = dark;
    if (manager) manager->UpdateThemeMode(dark);
}

HUILoginTabsIntroductionView::HUILoginTabsIntroductionView(CLoginTabsIntroductionMgr* manager) : manager_(manager) {
    CLoginTabsIntroductionMgr* m = manager_;
    // Captures the manager and not the view, so the callback itself never reads view members.
    themeTrigger_.SetUpdate([m] { CheckSystemThemeFor(m); });
}

// Detaches the callback, so this view's trigger no longer reaches the manager.
HUILoginTabsIntroductionView::~HUILoginTabsIntroductionView() { themeTrigger_.SetUpdate(nullptr); }

void HUILoginTabsIntroductionView::CheckAndUpdateSystemTheme() { CheckSystemThemeFor(manager_); }

// After a reset the next check records the appearance again without telling the manager.
void HUILoginTabsIntroductionView::ResetRememberedTheme() { RememberedSystemTheme().reset(); }

// Walks from hub to login manager to sink, and yields null as soon as one is absent.
IHUILoginSink* HUILoginTabsIntroductionView::GetHUILoginSink() {
    IPTMgrHub* hub = HUIClientMgr::getInstance()->GetPTMgrHub();
    IHUILoginMgr* login = hub ? hub->GetLoginMgr() : nullptr;
    return login ? login->GetSink() : nullptr;
}

hui::View HUILoginTabsIntroductionView::Build() {
    CLoginTabsIntroductionMgr* m = manager_;
    // Without a manager there are no states to show, so the result is an empty stack.
    if (!m) return hui::VerticalStack{};
    m->initializeState();
    return hui::VerticalStack{
        hui::LayeredStack{
            hui::Image(m->backgroundImage)
                .maxWidth(hui::kUnbounded)
                .maxHeight(hui::kUnbounded)
                .id("loginTabs.background"),
            BuildDialogView(),
        },
    }
        .alignment(Layout::Alignment::centred)
        .maxWidth(hui::kUnbounded)
        .maxHeight(hui::kUnbounded)
        .background(std::string(hui::fillDefault))
        .onAppear([m] { m->ApplyDocsTabDescription(); });
}

hui::View HUILoginTabsIntroductionView::BuildDialogView() {
    CLoginTabsIntroductionMgr* m = manager_;
    // Captures nothing and looks the sink up at click time, so a sink set or cleared after the
    // build is respected. Without one the click does nothing. The button and the link in the
    // description share this action.
    auto signIn = [] {
        if (IHUILoginSink* sink = GetHUILoginSink()) sink->OnSignInClicked();
    };
    auto signUp = [] {
        if (IHUILoginSink* sink = GetHUILoginSink()) sink->OnSignUpClicked();
    };
    return hui::VerticalStack{
        hui::VerticalStack{
            hui::Image(m->icon).size(kIconSize, kIconSize).padding(16, 16, 0, 0).id("loginTabs.icon"),
        }
            .background(std::string(hui::colorBlue))
            .size(kIconTileSize, kIconTileSize)
            .alignment(Layout::Alignment::centred)
            .borderRadius(28),
        hui::Link(m->description)
            .typography(hui::Text::bodyLargeBold)
            .color(std::string(hui::textStrongerNeutral))
            .wrapMode(hui::Text::multilineCenterAlign)
            .id("loginTabs.description")
            .onLinkClicked([signIn](hui::Link::DestType, const std::string&) { signIn(); }),
        hui::VerticalStack{
            hui::BasicButton(hResString::LoadResString("Sign in"))
                .buttonSize(kLargeButton)
                .style(hui::BasicButton::primary)
                .maxWidth(hui::kUnbounded)
                .focused(m->signInFocused)
                .id("loginTabs.signIn")
                .onClick(signIn),
            hui::BasicButton(hResString::LoadResString("Sign Up"))
                .buttonSize(kLargeButton)
                .style(hui::BasicButton::secondary)
                .maxWidth(hui::kUnbounded)
                .visible(m->signUpVisible)
                .id("loginTabs.signUp")
                .onClick(signUp),
        }
            .spacing(8)
            .width(kButtonColumnWidth)
            .alignment(Layout::Alignment::centred),
    }
        .spacing(24)
        .alignment(Layout::Alignment::centred)
        .padding(32)
        .background(std::string(hui::bgDefault))
        .borderWidth(1)
        .border(std::string(hui::borderSubtleNeutral))
        .borderRadius(12)
        .width(kIntroCardWidth);
}
