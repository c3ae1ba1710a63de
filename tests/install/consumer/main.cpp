// Uses one public entry point of the installed library, the way a host would.
#include <cstdio>

#if __has_include(<hUIModule/HUIClientMgr.h>)
#include <hUIModule/HUIClientMgr.h>

namespace {
// getInstance() may hand out a reference or a pointer; compare addresses.
template <class T> const void* Address(T& ref) { return &ref; }
template <class T> const void* Address(T* ptr) { return ptr; }
}  // namespace

int main() {
    const void* first = Address(HUIClientMgr::getInstance());
    const void* second = Address(HUIClientMgr::getInstance());
    if (first == nullptr || first != second) {
        std::fprintf(stderr, "HUIClientMgr::getInstance() is not one stable instance\n");
        return 1;
    }
    std::puts("hui_consumer: HUIClientMgr ok");
    return 0;
}

#else
#include <vekbase/run_loop.h>

int main() {
    auto& loop = Vek::RunLoop::Main();
    const auto start = loop.NowMs();
    bool ran = false;
    loop.Post([&ran] { ran = true; }, 5);
    loop.AdvanceBy(5);
    if (!ran || loop.NowMs() != start + 5) {
        std::fprintf(stderr, "run loop did not run the posted task at its due time\n");
        return 1;
    }
    std::puts("hui_consumer: run loop ok");
    return 0;
}
#endif
