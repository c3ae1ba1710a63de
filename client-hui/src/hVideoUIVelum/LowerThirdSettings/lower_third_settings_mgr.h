#pragma once
// Shell: records itself as the live manager and keeps empty value documents,
// but has no panel until the lower-third settings are built. At most one
// lives at a time; Instance() reaches it.
#include <memory>

// What the host sees of the lower-third settings manager.
class IHUILowerThirdSettingsMgr {
public:
    virtual ~IHUILowerThirdSettingsMgr() = default;
};

class CLowerThirdSettingsMgr : public IHUILowerThirdSettingsMgr {
public:
    // Records itself as the process-wide manager; values and host state
    // start as empty JSON objects.
    CLowerThirdSettingsMgr();
    // Clears the record when it still names this manager.
    ~CLowerThirdSettingsMgr() override;
    CLowerThirdSettingsMgr(const CLowerThirdSettingsMgr&) = delete;
    CLowerThirdSettingsMgr& operator=(const CLowerThirdSettingsMgr&) = delete;

    // The live manager, or null.
    static CLowerThirdSettingsMgr* Instance() { return s_instance; }

private:
    static CLowerThirdSettingsMgr* s_instance;

    struct Documents;  // the JSON documents, kept out of this header
    std::unique_ptr<Documents> documents_;
};
