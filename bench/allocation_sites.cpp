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
#include <utility>
#include <vector>

namespace alloc_sites {
namespace {

constexpr int kDepth = 48;
struct Stack {
    void* frames[kDepth];
    int depth;
    bool operator<(const Stack& o) const {
        return std::lexicographical_compare(frames, frames + depth, o.frames, o.frames + o.depth);
    }
};

thread_local bool inside = false;
std::map<Stack, long>* stacks = nullptr;

std::string Name(void* frame) {
    Dl_info info;
    if (!dladdr(frame, &info) || !info.dli_sname) return {};
    int status = 0;
    char* plain = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : info.dli_sname;
    std::free(plain);
    return out;
}

// A name without its template arguments and parameters, for the table.
std::string Short(const std::string& name) {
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

bool Enabled() {
    static const bool on = std::getenv("HUI_BENCH_ALLOCATION_SITES") != nullptr;
    return on;
}

bool Inside() { return inside; }

void Record() {
    if (inside) return;
    inside = true;
    Stack s;
    s.depth = backtrace(s.frames, kDepth);
    if (!stacks) stacks = new std::map<Stack, long>();
    ++(*stacks)[s];
    inside = false;
}

void Report(const std::string& title, double per) {
    if (!stacks) return;
    inside = true;
    static const std::regex build(R"((\w+)::Build\(\))");
    static const std::regex custom(R"(CustomView<(\w+)>::CloneView)");
    std::map<std::string, long> sites;
    std::map<std::string, std::map<std::string, long>> what;
    long total = 0;
    for (const auto& [stack, count] : *stacks) {
        total += count;
        std::string site = "other", callee;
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
            if (callee.empty() && !shortName.empty() && shortName.rfind("std::", 0) != 0 &&
                shortName.rfind("__gnu_cxx", 0) != 0 && shortName.rfind("void std::", 0) != 0 &&
                name.find("operator new") == std::string::npos && name.find("alloc_count") == std::string::npos &&
                name.find("alloc_sites") == std::string::npos)
                callee = shortName;
        }
        sites[site] += count;
        what[site][callee.empty() ? "(the frame itself)" : callee] += count;
    }
    std::vector<std::pair<std::string, long>> rows(sites.begin(), sites.end());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::fprintf(stderr, "\n%s: %ld allocations, %.1f per node\n", title.c_str(), total, total / per);
    for (const auto& [site, count] : rows) {
        std::fprintf(stderr, "%8ld %6.2f  %s\n", count, count / per, site.c_str());
        std::vector<std::pair<std::string, long>> inner(what[site].begin(), what[site].end());
        std::sort(inner.begin(), inner.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        for (std::size_t i = 0; i < inner.size() && i < 12; ++i)
            std::fprintf(stderr, "                   %6ld  %s\n", inner[i].second, inner[i].first.c_str());
    }
    stacks->clear();
    inside = false;
}

}  // namespace alloc_sites
