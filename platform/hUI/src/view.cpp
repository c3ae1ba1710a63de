/*
 * Backs view descriptions with shared strings and with separately allocated blocks for members few
 * views set, and splits link markup into segments. A kind name or short text is looked up in a
 * process-wide table under a lock, so descriptions can point at one copy. The rare members hang
 * off a single word in RareBlock: zero for none, or an address whose tag bits tell a custom-only
 * block, a branch-only block or the full one. Setters start with the small block and move to the
 * full one when a second sort of member arrives. Block memory comes from SpillAllocate and must go
 * back with the same size and use.
 */
#include <hUI/view.h>

#include <vekbase/logging.h>

#include <cmath>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <unordered_set>

namespace Layout {
std::ostream& operator<<(std::ostream& os, const EdgeInsets& e) {
    return os << "(" << e.left << ", " << e.top << ", " << e.right << ", " << e.bottom << ")";
}
}  // namespace Layout

namespace hui {

namespace detail {
// NaN fails both comparisons, so it reaches the clamp and becomes 1, the full extent. Otherwise
// the nearer bound wins: 1.5 gives 1 and -0.2 gives 0.
float ClampFraction(std::string_view prop, float value) {
    if (value >= 0.f && value <= 1.f) return value;
    const float clamped = std::isnan(value) ? 1.f : std::clamp(value, 0.f, 1.f);
    HUI_LOG(logging::LOG_WARNING) << prop << " " << value << " is outside 0..1 (a fraction of the parent, "
                                  << "kFullWidth is 1); clamped to " << clamped;
    return clamped;
}

// The reference stays good as the table grows, because set nodes do not move and no entry is
// erased. The transparent comparator lets a string_view be looked up without building a string
// first.
const std::string& InternKind(std::string_view kind) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> kinds;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = kinds.find(kind);
    if (it == kinds.end()) it = kinds.emplace(kind).first;
    return *it;
}

namespace {
// Texts up to this length are kept, up to this many of them: labels, icon
// names, tokens and ids repeat from one mount to the next. Longer texts, and
// every text once the table is full, are held by each description.
constexpr std::size_t kLastingTextMaxLength = 96;
constexpr std::size_t kLastingTextMaxCount = 8192;
}  // namespace

// Null tells the caller to hold the text itself. A returned pointer survives later inserts, since
// rehashing an unordered_set does not move its elements.
const std::string* LastingText(const std::string& text) {
    if (text.size() > kLastingTextMaxLength) return nullptr;
    static std::mutex mutex;
    // Never destroyed: nodes in static storage may hold its texts to the end.
    static auto* texts = new std::unordered_set<std::string>();
    std::lock_guard<std::mutex> lock(mutex);
    auto it = texts->find(text);
    if (it != texts->end()) return &*it;
    // Checked after the lookup, so a text already in the table is still shared once the table is
    // full.
    if (texts->size() >= kLastingTextMaxCount) return nullptr;
    return &*texts->insert(text).first;
}

// Null means either no branches or no branch for this value. The pointer leads into the branch
// list, so it must not be kept across a SetBranch on the same description.
const View* FindBranch(const ViewDesc& desc, int value) {
    const BranchRare* branching = desc.Branching();
    if (!branching) return nullptr;
    for (const auto& [v, view] : branching->branches)
        if (v == value) return &view;
    return nullptr;
}

void SetBranch(ViewDesc& desc, int value, View view) {
    auto& branches = desc.MutBranching().branches;
    // The list stays sorted by value with one entry per value. With branches 1 and 4, setting 3
    // inserts at index 1, while setting 4 again replaces its view.
    auto it = std::lower_bound(branches.begin(), branches.end(), value,
                               [](const auto& b, int v) { return b.first < v; });
    if (it != branches.end() && it->first == value) {
        it->second = std::move(view);
    } else {
        branches.insert(static_cast<std::size_t>(it - branches.begin()), {value, std::move(view)});
    }
}

void SetCustom(ViewDesc& desc, std::shared_ptr<const CustomViewBase> prototype) {
    desc.rare_.SetCustom(std::move(prototype));
}

namespace {
// A constructor that throws would otherwise strand the block, so the memory goes back before the
// exception travels on.
template <class T, class... A>
T* NewSpilled(A&&... args) {
    void* memory = SpillAllocate(sizeof(T), ArenaUse::side);
    try {
        return ::new (memory) T(std::forward<A>(args)...);
    } catch (...) {
        SpillRelease(memory, sizeof(T), ArenaUse::side);
        throw;
    }
}
template <class T>
void DeleteSpilled(T* p) {
    p->~T();
    SpillRelease(p, sizeof(T), ArenaUse::side);
}
}  // namespace

// The word must not be zero: an untagged word is read as the address of a full block. Subtracting
// the tag restores the real address, and the copy gets the same tag so that it is later released
// as the right type.
std::uintptr_t RareBlock::CopyOf(std::uintptr_t bits) {
    if (bits & kAlone)
        return reinterpret_cast<std::uintptr_t>(NewSpilled<CustomRare>(*reinterpret_cast<const CustomRare*>(bits - kAlone))) + kAlone;
    if (bits & kBranching)
        return reinterpret_cast<std::uintptr_t>(NewSpilled<BranchRare>(*reinterpret_cast<const BranchRare*>(bits - kBranching))) +
               kBranching;
    return reinterpret_cast<std::uintptr_t>(NewSpilled<ViewDescRare>(*reinterpret_cast<const ViewDescRare*>(bits)));
}

void RareBlock::Release(std::uintptr_t bits) {
    if (bits & kAlone) {
        DeleteSpilled(reinterpret_cast<CustomRare*>(bits - kAlone));
    } else if (bits & kBranching) {
        DeleteSpilled(reinterpret_cast<BranchRare*>(bits - kBranching));
    } else {
        DeleteSpilled(reinterpret_cast<ViewDescRare*>(bits));
    }
}

// A member the small block does not hold is set: the whole block takes over
// what the small one held.
ViewDescRare& RareBlock::Widen() {
    // Allocated before anything is moved, so a failed allocation leaves the old block as it was.
    // References into the small block are dead once this method returns.
    ViewDescRare* full = NewSpilled<ViewDescRare>();
    if (bits_ & kAlone) {
        auto* alone = reinterpret_cast<CustomRare*>(bits_ - kAlone);
        full->custom = std::move(alone->custom);
        DeleteSpilled(alone);
    } else if (bits_ & kBranching) {
        auto* branching = reinterpret_cast<BranchRare*>(bits_ - kBranching);
        full->branching.selector = std::move(branching->selector);
        full->branching.branches = branching->branches;
        DeleteSpilled(branching);
    }
    // A full block carries no tag, so its plain address is the whole word.
    bits_ = reinterpret_cast<std::uintptr_t>(full);
    return *full;
}

// A branch-only block has no room for a prototype and is widened first. An empty word gets the
// small custom-only block.
void RareBlock::SetCustom(std::shared_ptr<const CustomViewBase> prototype) {
    if (IsFull()) {
        reinterpret_cast<ViewDescRare*>(bits_)->custom = std::move(prototype);
    } else if (bits_ & kAlone) {
        reinterpret_cast<CustomRare*>(bits_ - kAlone)->custom = std::move(prototype);
    } else if (bits_) {
        Widen().custom = std::move(prototype);
    } else {
        bits_ = reinterpret_cast<std::uintptr_t>(NewSpilled<CustomRare>(CustomRare{std::move(prototype)})) + kAlone;
    }
}

// The reference lasts until the block is widened, which a later SetCustom does to a branch-only
// block.
BranchRare& RareBlock::MutBranching() {
    if (bits_ & kBranching) return *reinterpret_cast<BranchRare*>(bits_ - kBranching);
    if (!bits_) {
        bits_ = reinterpret_cast<std::uintptr_t>(NewSpilled<BranchRare>()) + kBranching;
        return *reinterpret_cast<BranchRare*>(bits_ - kBranching);
    }
    return Mut().branching;
}
}  // namespace detail

// Callers share this one description, so a change made through it would show in every empty view.
// The kind table is complete before this static is, and is therefore destroyed after it.
const std::shared_ptr<detail::ViewDesc>& ViewCore::EmptyDesc() {
    static const std::shared_ptr<detail::ViewDesc> empty = [] {
        auto d = std::make_shared<detail::ViewDesc>();
        d->kind = &detail::InternKind("Empty");
        return d;
    }();
    return empty;
}

// Markup: "[text]{target}" is a link to target; "([text])" is a link whose
// target is its own text; a bare "[text]" is a link without a target, which
// opens the link's own destination. Anything else is plain text. Unbalanced
// markup is kept as plain text.
std::vector<LinkSegment> ParseLinkMarkup(const std::string& text) {
    std::vector<LinkSegment> out;
    std::string plain;
    // Run before each link is added, so that the segments keep the order of the text.
    auto flushPlain = [&] {
        if (!plain.empty()) out.push_back({plain, "", false});
        plain.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // Tested before the bare bracket, or the parenthesis would become plain text and the link
        // would lose its target.
        if (text.compare(i, 2, "([") == 0) {
            auto close = text.find("])", i + 2);
            if (close != std::string::npos) {
                flushPlain();
                std::string t = text.substr(i + 2, close - i - 2);
                out.push_back({t, t, true});
                i = close + 2;
                continue;
            }
        }
        if (text[i] == '[') {
            auto close = text.find(']', i + 1);
            // In "a[b]{c}" the bracket at 1 closes at 3 and the brace at 6: plain "a" is flushed,
            // then text "b" with target "c", and parsing resumes at 7.
            if (close != std::string::npos && close + 1 < text.size() && text[close + 1] == '{') {
                auto end = text.find('}', close + 2);
                if (end != std::string::npos) {
                    flushPlain();
                    out.push_back({text.substr(i + 1, close - i - 1), text.substr(close + 2, end - close - 2), true});
                    i = end + 1;
                    continue;
                }
            }
            // A brace that never closes fails this test too, so "[a]{b" falls through and is
            // copied as it stands.
            if (close != std::string::npos && (close + 1 >= text.size() || text[close + 1] != '{')) {
                flushPlain();
                out.push_back({text.substr(i + 1, close - i - 1), "", true});
                i = close + 1;
                continue;
            }
        }
        plain += text[i++];
    }
    flushPlain();
    return out;
}

// Link targets are dropped: "see [docs]{x} now" gives "see docs now".
std::string PlainTextOfMarkup(const std::string& text) {
    std::string out;
    for (const auto& s : ParseLinkMarkup(text)) out += s.text;
    return out;
}

}  // namespace hui
