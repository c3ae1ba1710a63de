#pragma once
// The rows of the meeting information card, exported so that the host can
// compose them too. Each builds a horizontal row of full width.
#include <cstdint>
#include <memory>
#include <string>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>


// A title and a value, shown as plain text or as a read-only selectable
// field, with an optional copy button.
class MeetingInfoItem : public hui::CustomView<MeetingInfoItem> {
public:
    MeetingInfoItem(const hui::Bind<std::string>& title, const hui::Bind<std::string>& value, bool plainText,
                    const std::string& valueColor);
    ~MeetingInfoItem() override;
    MeetingInfoItem(const MeetingInfoItem&) = default;
    MeetingInfoItem& operator=(const MeetingInfoItem&) = default;

    hui::View Build() override;
    // Copies the value through the host; on success the copied button shows
    // until four seconds after the last copy.
    void CopyInviteLink();
    MeetingInfoItem& copyVisible(const hui::Bind<bool>& visible) {
        copyVisible_ = visible;
        return *this;
    }

    // What every copy of one item shares: the copied states and the pending
    // reset, cancelled when the last copy goes (the toolkit copies views and
    // may destroy a copy while the mounted one lives).
    struct CopyState {
        CopyState();
        ~CopyState();
        CopyState(const CopyState&) = delete;
        CopyState& operator=(const CopyState&) = delete;
        hui::State<bool> copied{false};
        hui::State<bool> focusCopied{false};
        std::uint64_t taskKey = 0;
    };
    const hui::State<bool>& Copied() const { return copy_->copied; }
    std::uint64_t TaskKey() const { return copy_->taskKey; }

private:
    hui::Bind<std::string> title_;
    hui::Bind<std::string> value_;
    hui::Bind<bool> copyVisible_{false};
    bool plainText_ = false;
    std::string valueColor_;
    std::shared_ptr<CopyState> copy_;
};

// A title, a value and a learn-more link that opens `url`.
class MeetingInfoLinkItem : public hui::CustomView<MeetingInfoLinkItem> {
public:
    MeetingInfoLinkItem(const hui::Bind<std::string>& title, const hui::Bind<std::string>& value,
                        const std::string& url);
    ~MeetingInfoLinkItem() override = default;
    hui::View Build() override;

private:
    hui::Bind<std::string> title_;
    hui::Bind<std::string> value_;
    std::string url_;
};

// A title, the label icon tinted with two colours, and the label name.
class MeetingInfoSensitivityItem : public hui::CustomView<MeetingInfoSensitivityItem> {
public:
    MeetingInfoSensitivityItem(const hui::Bind<std::string>& title, const hui::Bind<std::string>& labelName,
                               const hui::Bind<std::string>& iconColor1, const hui::Bind<std::string>& iconColor2,
                               const hui::Bind<std::string>& labelTextColor);
    hui::View Build() override;

private:
    hui::Bind<std::string> title_;
    hui::Bind<std::string> labelName_;
    hui::Bind<std::string> iconColor1_;
    hui::Bind<std::string> iconColor2_;
    hui::Bind<std::string> labelTextColor_;
};

// The localised powered-by sentence with the maker's logo in place of its name.
class MeetingInfoPoweredItem : public hui::CustomView<MeetingInfoPoweredItem> {
public:
    hui::View Build() override;
    // The sentence around the brand word: the part before it and the part
    // after it; the whole sentence and nothing when the word is missing.
    static std::pair<std::string, std::string> SplitAroundBrand(const std::string& sentence,
                                                                const std::string& brand);
};
