#pragma once
// The custom archive confirmation: archive or not, with a warning shown while
// "don't archive" is chosen, and Leave and Join buttons.
#include <functional>
#include <memory>
#include <string>

#include <hUI/hui.h>

class ArchiveCustomConfirmAlertView : public hui::CustomView<ArchiveCustomConfirmAlertView> {
public:
    struct Config {
        std::string title;
        std::string description;
        std::string archiveOptionText = "Archive this meeting";
        std::string noArchiveOptionText = "Don't archive this meeting";
        std::string warningText;
        std::string leaveButtonText = "Leave";
        std::string joinButtonText = "Join";
        hui::State<int> selection{0};  // 0 archive, 1 don't archive
        std::function<void()> onLeave;
        std::function<void()> onJoin;
    };

    static constexpr const char* kWarningId = "archive_confirm.warning";
    static constexpr const char* kLeaveId = "archive_confirm.leave";
    static constexpr const char* kJoinId = "archive_confirm.join";

    explicit ArchiveCustomConfirmAlertView(std::shared_ptr<Config> config) : config_(std::move(config)) {}
    hui::View Build() override;

private:
    hui::View BuildFooter();

    std::shared_ptr<Config> config_;
};
