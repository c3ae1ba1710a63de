#pragma once
// The task key of a phone dialog that debounces its searches. Copies of a
// dialog share one key holder: the key's pending tasks are cancelled when the
// last copy goes, never by the constructed object or a transient copy while
// the live dialog still waits for a search.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PhoneDialogTaskKey {
public:
    // place and task name are joined with ":" into the key's name.
    PhoneDialogTaskKey(const std::string& place, const std::string& taskName);

    std::uint64_t Key() const { return holder_->key; }
    const std::string& Name() const { return holder_->name; }
    // Cancels the key's pending tasks now (before a new search is posted).
    void CancelPending() const;

private:
    struct Holder {
        std::uint64_t key = 0;
        std::string name;
        Holder() = default;
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        ~Holder();
    };
    std::shared_ptr<Holder> holder_;
};

// The debounce delay of the dialogs' searches, in milliseconds.
inline constexpr std::int64_t kPhoneSearchDebounceMs = 300;

// Drops the key's pending search and posts body to the main thread after the
// debounce delay under the key; location names the task for the host's log.
// False, and nothing posted or dropped, without the host's task manager. The
// body must hold copies of what it needs, nothing of the dialog.
bool PostDebouncedSearch(const PhoneDialogTaskKey& key, const std::string& location, std::function<void()> body);
