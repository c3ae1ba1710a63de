/*
 * Exercises the signals2 signal and connection types: call order, connections that start or end
 * while an emission runs, and signals destroyed from inside their own call. Slots are lambdas that
 * append to a local string or vector, so one comparison shows which slots ran and in what order.
 * Where the signal's stored entries matter, SlotCount looks into its slot list, because a slot can
 * be ended while its entry is still there. The replaced global operator new counts allocations
 * only while a test has the flag set, and only on that test's thread.
 */
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/signals2.h"

// Counts this thread's allocations while a test asks for it.
namespace {
thread_local bool g_counting = false;
thread_local int g_allocations = 0;
// Out of line: inlined into a delete of memory from the replaced new, a bare
// free reads to g++ -O3 as a mismatched pair.
[[gnu::noinline]] void FreeCounted(void* p) noexcept { std::free(p); }
}  // namespace

// malloc(0) may return null without being out of memory, so a zero size asks for one byte; a null
// that still comes back becomes bad_alloc, as plain new must never return null.
void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so both forms of delete must end in free; the
// sized form has no use for the size.
void operator delete(void* p) noexcept { FreeCounted(p); }
void operator delete(void* p, std::size_t) noexcept { FreeCounted(p); }

namespace {

using StringSignal = signals2::signal_impl<void, std::string>;

// Counts stored entries, not live slots: an ended slot is included until its entry is compacted
// away. A signal without a slot list counts as 0.
std::size_t SlotCount(const StringSignal& s) { return s.slot_list() ? s.slot_list()->slots.size() : 0; }

TEST(SignalsTest, SlotsRunInConnectionOrderEachWithItsOwnCopy) {
    StringSignal signal;
    std::vector<std::string> seen;
    auto slot = [&seen](const char* name) {
        return [&seen, name](std::string value) {
            seen.push_back(std::string(name) + ":" + value);
            value = "changed";  // must not reach the next slot
        };
    };
    // Each handle is kept in a variable because a connection ends its slot when it is destroyed; a
    // discarded return value would leave nothing to call.
    auto a = signal.connect(slot("A"));
    auto b = signal.connect(slot("B"));
    auto c = signal.connect(slot("C"));
    const std::string arg = "hello";
    signal(arg);
    EXPECT_EQ(seen, (std::vector<std::string>{"A:hello", "B:hello", "C:hello"}));
    EXPECT_EQ(arg, "hello");
}

TEST(SignalsTest, MemberFunctionSlotCallsTheObject) {
    struct Listener {
        std::vector<std::pair<int, unsigned>> got;
        void On(int status, unsigned code) { got.emplace_back(status, code); }
    } listener;
    signals2::signal_impl<void, int, unsigned> signal;
    auto c = signal.connect(&listener, &Listener::On);
    signal(3, 7u);
    ASSERT_EQ(listener.got.size(), 1u);
    EXPECT_EQ(listener.got[0], std::make_pair(3, 7u));
}

TEST(SignalsTest, ConnectAndDisconnectDuringAnEmission) {
    StringSignal signal;
    std::vector<std::string> calls;
    signals2::connection a, b, c, d;
    auto cCaptures = std::make_shared<int>(0);
    // Watches C's capture without keeping it alive: once the pointer is moved into C's lambda,
    // that lambda holds the only strong reference.
    std::weak_ptr<int> cWatch = cCaptures;
    a = signal.connect([&](std::string) {
        calls.push_back("A");
        // Connects D in the first emission only; connecting again in the second would assign over
        // d and end the first D.
        if (d.empty()) d = signal.connect([&](std::string) { calls.push_back("D"); });
    });
    b = signal.connect([&](std::string) {
        calls.push_back("B");
        c.disconnect();
        EXPECT_TRUE(cWatch.expired()) << "an ended slot's captures go at once";
    });
    c = signal.connect([&calls, keep = std::move(cCaptures)](std::string) { calls.push_back("C"); });

    signal("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));  // D is new, C ended
    EXPECT_EQ(SlotCount(signal), 3u) << "C's entry compacted away, D kept";

    calls.clear();
    signal("y");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "D"}));
}

TEST(SignalsTest, DisconnectOutsideAnEmissionRemovesAtOnceAndKeepsOrder) {
    StringSignal signal;
    std::string order;
    auto a = signal.connect([&](std::string) { order += "A"; });
    auto b = signal.connect([&](std::string) { order += "B"; });
    auto c = signal.connect([&](std::string) { order += "C"; });
    b.disconnect();
    EXPECT_EQ(SlotCount(signal), 2u);
    b.disconnect();  // empty handle: nothing
    signal("");
    EXPECT_EQ(order, "AC");
    {
        // The move carries A's subscription into moved, the assignment ends it in favour of E, and
        // leaving the block ends E. Of the three original slots only C is left.
        auto moved = std::move(a);
        moved = signal.connect([&](std::string) { order += "E"; });  // ends A's subscription
    }
    order.clear();
    signal("");
    EXPECT_EQ(order, "C");
    EXPECT_EQ(SlotCount(signal), 1u);
}

TEST(SignalsTest, ASlotThatEndsItsOwnConnectionMayStillUseItsCaptures) {
    StringSignal signal;
    signals2::connection self;
    auto captured = std::make_shared<std::string>("greeting-42");
    std::weak_ptr<std::string> watch = captured;
    std::string usedAfterEnd;
    int calls = 0;
    // The lambda reads held and text after its own disconnect(), so the signal must keep the
    // callable alive until the call returns.
    self = signal.connect([&, held = std::move(captured), text = std::string(64, 'q')](std::string) {
        ++calls;
        self.disconnect();
        // Would recurse without end if the ended slot were still called.
        signal("nested");  // the ended slot is not called again
        usedAfterEnd = *held + "/" + text.substr(0, 3);
    });
    signal("outer");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(usedAfterEnd, "greeting-42/qqq");
    EXPECT_TRUE(watch.expired()) << "the callable goes once its call returns";
    EXPECT_EQ(SlotCount(signal), 0u);
}

TEST(SignalsTest, NestedEmissionCallsLiveSlotsAndCompactionWaitsForTheOuter) {
    StringSignal signal;
    std::vector<std::string> calls;
    signals2::connection a, b, c;
    a = signal.connect([&](std::string v) {
        calls.push_back("A" + v);
        if (v == "outer") {
            signal("inner");
            // B has already ended C in the inner emission, so two slots are live, but the outer
            // emission is still walking the list and all three entries must stay.
            EXPECT_EQ(SlotCount(signal), 3u) << "no compaction while the outer emission runs";
        }
    });
    b = signal.connect([&](std::string v) {
        calls.push_back("B" + v);
        if (v == "inner") c.disconnect();
    });
    c = signal.connect([&](std::string v) { calls.push_back("C" + v); });
    signal("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"Aouter", "Ainner", "Binner", "Bouter"}))
        << "the inner emission runs inside A; then the outer goes on with B; C ended";
    EXPECT_EQ(SlotCount(signal), 2u);
}

TEST(SignalsTest, ASlotThatDestroysTheOwnerEndsTheEmission) {
    // Members are destroyed in reverse order, so the connections end their slots while the signal
    // still exists.
    struct Owner {
        StringSignal signal;
        std::vector<signals2::connection> connections;
    };
    auto owner = std::make_unique<Owner>();
    std::string order;
    owner->connections.push_back(owner->signal.connect([&](std::string) { order += "A"; }));
    owner->connections.push_back(owner->signal.connect([&, tag = std::string(40, 'b')](std::string) {
        order += "B";
        owner.reset();
        order += tag.substr(0, 1);  // its own captures are still alive
    }));
    owner->connections.push_back(owner->signal.connect([&](std::string) { order += "C"; }));
    // Taken beforehand because owner is null once B has run. The signal dies during its own call,
    // so the call may not go on to C or read the signal's members after B returns.
    StringSignal& signal = owner->signal;
    signal("go");
    EXPECT_EQ(order, "ABb");
    EXPECT_EQ(owner, nullptr);
}

TEST(SignalsTest, ANestedEmissionThatDestroysTheOwnerEndsBothEmissions) {
    auto signal = std::make_unique<StringSignal>();
    std::string order;
    // A runs with "1" and emits "2", which runs A and then B; B destroys the signal, so the outer
    // emission never reaches B with "1".
    auto a = signal->connect([&](std::string v) {
        order += "A" + v;
        if (v == "1") (*signal)("2");
    });
    auto b = signal->connect([&](std::string v) {
        order += "B" + v;
        if (v == "2") signal.reset();
    });
    (*signal)("1");
    EXPECT_EQ(order, "A1A2B2");
    EXPECT_FALSE(a.connected());
}

TEST(SignalsTest, AConnectionOutlivesItsSignal) {
    auto captured = std::make_shared<int>(5);
    std::weak_ptr<int> watch = captured;
    signals2::connection c;
    {
        StringSignal signal;
        c = signal.connect([keep = std::move(captured)](std::string) {});
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
    EXPECT_FALSE(watch.expired()) << "the connection still owns its slot";
    c.disconnect();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(c.empty());
}

TEST(SignalsTest, AThrowingSlotReleasesTheEmission) {
    StringSignal signal;
    std::string order;
    auto a = signal.connect([&](std::string) {
        order += "A";
        throw std::runtime_error("slot failed");
    });
    auto b = signal.connect([&](std::string) { order += "B"; });
    EXPECT_THROW(signal("x"), std::runtime_error);
    // If the throw had left the emission marked as running, B's entry would wait for compaction
    // and the count would still be 2.
    b.disconnect();
    EXPECT_EQ(SlotCount(signal), 1u) << "no emission is left running: removal is immediate";
    EXPECT_EQ(order, "A");
}

TEST(SignalsTest, ASignalNeverConnectedAllocatesNothing) {
    // Built before counting starts, since its own buffer is an allocation too.
    const std::string arg(100, 'x');  // long enough to need the heap when copied
    g_allocations = 0;
    g_counting = true;
    {
        StringSignal signal;
        signal(arg);
        signals2::signal_impl<void> bare;
        bare();
    }
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);

    StringSignal connected;
    // Shows that the counter works: connecting a slot does allocate, so the zero above means
    // something.
    g_counting = true;
    auto c = connected.connect([](std::string) {});
    g_counting = false;
    EXPECT_GT(g_allocations, 0);
}

}  // namespace
