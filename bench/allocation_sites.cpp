/*
 * Tallies allocations by call stack and turns the tallies into two tables on stderr. Record
 * captures the stack, adds to that stack's counters and remembers the pointer; Forget looks the
 * pointer up on release and takes its bytes off again, leaving the count. Frames stay raw
 * addresses until Report, which resolves them to names, assigns each stack to a site and then
 * empties both maps. A per-thread flag is raised during all three, so the recorder's own
 * allocations and releases are passed over.
 */
#include "allocation_sites.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace alloc_sites {
namespace {

// Frames are stored innermost first, so a deeper stack loses its outermost callers; a site lying
// beyond the limit is reported as "other".
constexpr int kDepth = 48;
struct Stack {
    void* frames[kDepth];
    int depth;
    // Only the first depth entries are filled, so the comparison must stop there. A stack that is
    // a prefix of another sorts before it.
    bool operator<(const Stack& o) const {
        return std::lexicographical_compare(frames, frames + depth, o.frames, o.frames + o.depth);
    }
};

struct Counts {
    // Allocations since the last report; a release does not lower it.
    long count = 0;
    long bytes = 0;  // still held
};
// Without this guard, the map insertions in Record would reach the allocator and call Record again
// without end.
thread_local bool inside = false;
// A std::map keeps its elements in place as others are added, which lets live hold plain pointers
// to the Counts in here.
std::map<Stack, Counts>* stacks = nullptr;
// Recorded allocations not yet released, with their stack's counts.
std::unordered_map<void*, std::pair<Counts*, std::size_t>>* live = nullptr;

std::string Name(void* frame) {
    Dl_info info;
    // dladdr knows only symbols the dynamic linker can see; for other frames the name is empty and
    // matches no pattern in Report.
    if (!dladdr(frame, &info) || !info.dli_sname) return {};
    int status = 0;
    char* plain = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    // Names that are not mangled, such as those of C functions, fail to demangle and are kept as
    // they are. The text is copied before its malloc'd buffer is freed.
    std::string out = status == 0 && plain ? plain : info.dli_sname;
    std::free(plain);
    return out;
}

// A name without its template arguments and parameters, for the table.
std::string Short(const std::string& name) {
    // Characters are kept only outside angle brackets: "Box<std::pair<int, int>>::Set(int)"
    // becomes "Box::Set(int)", and the cut at the parenthesis leaves "Box::Set".
    std::string out;
    int depth = 0;
    for (char c : name) {
        if (c == '<') ++depth;
        if (depth == 0) out += c;
        if (c == '>' && depth > 0) --depth;
    }
    const auto paren = out.find('(');
    return paren == std::string::npos ? out : out.substr(0, paren);
}

}  // namespace

// The environment is read on the first call only; a later change has no effect.
bool Enabled() {
    static const bool on = std::getenv("HUI_BENCH_ALLOCATION_SITES") != nullptr;
    return on;
}

bool Inside() { return inside; }

void Record(void* p, std::size_t bytes) {
    if (inside) return;
    inside = true;
    Stack s;
    s.depth = backtrace(s.frames, kDepth);
    if (!stacks) stacks = new std::map<Stack, Counts>();
    if (!live) live = new std::unordered_map<void*, std::pair<Counts*, std::size_t>>();
    // A stack seen for the first time gets a zeroed entry here.
    Counts& c = (*stacks)[s];
    ++c.count;
    c.bytes += static_cast<long>(bytes);
    (*live)[p] = {&c, bytes};
    inside = false;
}

void Forget(void* p) {
    if (inside || !live) return;
    inside = true;
    auto it = live->find(p);
    // Pointers allocated before recording began, or before the last report, are not in the map and
    // are ignored.
    if (it != live->end()) {
        it->second.first->bytes -= static_cast<long>(it->second.second);
        live->erase(it);
    }
    inside = false;
}

void Report(const std::string& title, double per) {
    // Record creates both maps together, so live is also set once this check passes.
    if (!stacks) return;
    inside = true;
    static const std::regex build(R"((\w+)::Build\(\))");
    static const std::regex custom(R"(CustomView<(\w+)>::CloneView)");
    std::map<std::string, Counts> sites;
    std::map<std::string, std::map<std::string, Counts>> what;
    std::map<std::string, Counts> callees;
    long total = 0;
    long held = 0;
    for (const auto& [stack, counts] : *stacks) {
        const long count = counts.count;
        total += count;
        held += counts.bytes;
        std::string site = "other", callee;
        // The walk goes from the innermost frame outwards and stops at the first match, so a view
        // built inside another view's Build is charged to the inner one.
        for (int i = 0; i < stack.depth; ++i) {
            const std::string name = Name(stack.frames[i]);
            std::smatch m;
            if (std::regex_search(name, m, custom)) {
                site = "copy of " + m[1].str() + " (CloneView)";
                break;
            }
            if (name.find("Mounter::Mount") != std::string::npos ||
                name.find("MountedTree::MountedTree") != std::string::npos) {
                site = "toolkit: mounting nodes";
                break;
            }
            if (std::regex_search(name, m, build) && name.find("Mounter") == std::string::npos) {
                site = m[1].str() + "::Build";
                break;
            }
            // What was made: the innermost frame outside the standard
            // library and the allocator.
            const std::string shortName = Short(name);
            // Only the first frame to pass is kept. The site checks above come first, so the
            // site's own frame never becomes the callee.
            if (callee.empty() && !shortName.empty() && shortName.rfind("std::", 0) != 0 &&
                shortName.rfind("__gnu_cxx", 0) != 0 && shortName.rfind("void std::", 0) != 0 &&
                name.find("operator new") == std::string::npos && name.find("alloc_count") == std::string::npos &&
                name.find("alloc_sites") == std::string::npos)
                callee = shortName;
        }
        const std::string made = callee.empty() ? "(the frame itself)" : callee;
        // Each stack is added once to all three tallies, so the rows under a site sum to that site
        // and the callees sum to the total.
        for (Counts* c : {&sites[site], &what[site][made], &callees[made]}) {
            c->count += count;
            c->bytes += counts.bytes;
        }
    }
    auto byCount = [](const auto& a, const auto& b) { return a.second.count > b.second.count; };
    std::vector<std::pair<std::string, Counts>> rows(sites.begin(), sites.end());
    std::sort(rows.begin(), rows.end(), byCount);
    std::fprintf(stderr, "\n%s: %ld allocations, %.1f per node; %ld bytes held, %.0f per node\n", title.c_str(), total,
                 total / per, held, held / per);
    std::fprintf(stderr, "   count  /node   held  site\n");
    for (const auto& [site, c] : rows) {
        std::fprintf(stderr, "%8ld %6.2f %7ld  %s\n", c.count, c.count / per, c.bytes, site.c_str());
        std::vector<std::pair<std::string, Counts>> inner(what[site].begin(), what[site].end());
        std::sort(inner.begin(), inner.end(), byCount);
        for (std::size_t i = 0; i < inner.size() && i < 12; ++i)
            std::fprintf(stderr, "                   %6ld %7ld  %s\n", inner[i].second.count, inner[i].second.bytes,
                         inner[i].first.c_str());
    }
    // The same by what was made, whatever built it, heaviest first.
    std::vector<std::pair<std::string, Counts>> made(callees.begin(), callees.end());
    // Ordered by bytes still held, unlike the site table, which is ordered by count.
    std::sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.second.bytes > b.second.bytes; });
    std::fprintf(stderr, "\n%s, by what was made: count, bytes held, bytes held per node\n", title.c_str());
    for (std::size_t i = 0; i < made.size() && i < 25; ++i)
        std::fprintf(stderr, "%8ld %8ld %7.1f  %s\n", made[i].second.count, made[i].second.bytes,
                     made[i].second.bytes / per, made[i].first.c_str());
    // The entries in live point into stacks, so the two have to be emptied together.
    stacks->clear();
    live->clear();
    inside = false;
}

}  // namespace alloc_sites
