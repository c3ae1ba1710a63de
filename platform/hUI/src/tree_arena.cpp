/*
 * Serves the memory of a view tree from chunks, with one free list per size class, and keeps
 * counts by use. A small block comes from its free list or is cut from the current chunk; big and
 * over-aligned ones go to the heap. While counted blocks are live the arena holds a reference to
 * itself, so it outlasts its outside owners. A scope makes an arena current for its thread, and
 * descriptions and spilled blocks are taken from that arena, or from the heap when there is none.
 */
#include "tree_arena.h"

#include <hUI/view.h>

#include <cstddef>
#include <new>

namespace hui {

namespace {
thread_local TreeArena* current = nullptr;
}  // namespace

// Frees the chunks only; a block above kMaxSmall is not in this list and is released by its own
// Deallocate.
TreeArena::~TreeArena() {
    while (chunks_) {
        Chunk* c = chunks_;
        chunks_ = c->previous;
        ::operator delete(static_cast<void*>(c));
    }
}

void* TreeArena::Allocate(std::size_t bytes, std::size_t align, ArenaUse use) {
    if (bytes == 0) bytes = 1;
    // Over-aligned blocks bypass the counters and the self reference; Deallocate makes the same
    // test first, so the two stay balanced.
    if (align > kGrain) return ::operator new(bytes, std::align_val_t(align));
    // The first live block takes the self reference, which requires that a shared_ptr already owns
    // the arena.
    if (liveBlocks_++ == 0) self_ = shared_from_this();
    Live& live = live_[static_cast<std::size_t>(use)];
    ++live.blocks;
    live.requested += bytes;
    if (bytes > kMaxSmall) {
        live.bytes += bytes;
        held_ += bytes;
        return ::operator new(bytes);
    }
    const std::size_t c = ClassOf(bytes);
    // Counts the rounded size, while requested keeps the caller's; their difference is what
    // rounding costs.
    live.bytes += c * kGrain;
    if (FreeBlock* b = free_[c]) {
        free_[c] = b->next;
        return b;
    }
    return Cut(c * kGrain);
}

// Size, alignment and use must be those given to Allocate: the block stores none of them, and they
// select the free list and the counters.
void TreeArena::Deallocate(void* p, std::size_t bytes, std::size_t align, ArenaUse use) {
    if (!p) return;
    if (bytes == 0) bytes = 1;
    if (align > kGrain) {
        ::operator delete(p, std::align_val_t(align));
        return;
    }
    Live& live = live_[static_cast<std::size_t>(use)];
    --live.blocks;
    live.requested -= bytes;
    live.bytes -= bytes > kMaxSmall ? bytes : ClassOf(bytes) * kGrain;
    if (bytes > kMaxSmall) {
        held_ -= bytes;
        ::operator delete(p);
    } else {
        const std::size_t c = ClassOf(bytes);
        // The link to the next free block is written into the freed memory itself, so the list
        // needs no storage of its own.
        free_[c] = ::new (p) FreeBlock{free_[c]};
    }
    // The last block may hold the last reference: nothing of this arena is
    // touched once it is let go.
    if (--liveBlocks_ == 0) {
        const std::shared_ptr<TreeArena> last = std::move(self_);
    }
}

void* TreeArena::Cut(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - cursor_) < bytes) NewChunk(bytes);
    void* p = cursor_;
    cursor_ += bytes;
    return p;
}

void TreeArena::NewChunk(std::size_t atLeast) {
    // What is left of the chunk in use waits for a block of its size.
    for (std::size_t rest = static_cast<std::size_t>(end_ - cursor_) / kGrain; rest > 0;) {
        // Splits the rest into the largest classes that fit: if the top class were 32 grains, 70
        // left over would become blocks of 32, 32 and 6.
        const std::size_t c = rest < kMaxSmall / kGrain ? rest : kMaxSmall / kGrain;
        free_[c] = ::new (static_cast<void*>(cursor_)) FreeBlock{free_[c]};
        cursor_ += c * kGrain;
        rest -= c;
    }
    // The header is rounded up to whole grains so that the first block cut after it starts on a
    // grain boundary.
    const std::size_t header = ClassOf(sizeof(Chunk)) * kGrain;
    std::size_t bytes = nextChunk_;
    if (bytes < atLeast + header) bytes = atLeast + header;
    if (nextChunk_ < kMaxChunk) nextChunk_ *= 2;
    auto* memory = static_cast<unsigned char*>(::operator new(bytes));
    chunks_ = ::new (static_cast<void*>(memory)) Chunk{chunks_, bytes};
    held_ += bytes;
    ++chunkCount_;
    cursor_ = memory + header;
    end_ = memory + bytes;
}

void TreeArena::Measure(TreeMemory& out) const {
    out.heldBytes = held_;
    out.chunks = chunkCount_;
    out.chunkBytes = 0;
    for (const Chunk* c = chunks_; c; c = c->previous) out.chunkBytes += c->bytes;
    // held_ covers chunks and large blocks alike, so what the chunks do not account for is large.
    out.largeBytes = held_ - out.chunkBytes;
    for (std::size_t u = 0; u < static_cast<std::size_t>(ArenaUse::count); ++u)
        out.live[u] = {live_[u].blocks, live_[u].bytes, live_[u].requested};
    out.freeBytes = 0;
    for (std::size_t c = 0; c <= kMaxSmall / kGrain; ++c)
        for (const FreeBlock* b = free_[c]; b; b = b->next) out.freeBytes += c * kGrain;
    out.tailBytes = static_cast<std::size_t>(end_ - cursor_);
    out.headerBytes = chunkCount_ * ClassOf(sizeof(Chunk)) * kGrain;
}

const char* ArenaUseName(ArenaUse use) {
    switch (use) {
        case ArenaUse::node: return "nodes";
        case ArenaUse::description: return "descriptions";
        case ArenaUse::slots: return "property slots";
        case ArenaUse::spill: return "spilled properties and handlers";
        case ArenaUse::side: return "side blocks";
        case ArenaUse::other: return "other";
        case ArenaUse::count: break;
    }
    return "?";
}

TreeArena* TreeArena::Current() { return current; }

// Scopes nest: each remembers the arena it replaced and puts it back, so they must end in reverse
// order on the thread that opened them. A null arena sends allocations to the heap meanwhile.
TreeArena::Scope::Scope(TreeArena* arena) : previous_(current) { current = arena; }
TreeArena::Scope::~Scope() { current = previous_; }

namespace detail {

std::shared_ptr<ViewDesc> NewDesc() {
    // allocate_shared places the description and its reference counts in one block, and releases
    // it later through the stored allocator, whichever arena is current by then.
    if (TreeArena* arena = TreeArena::Current())
        return std::allocate_shared<ViewDesc>(ArenaAllocator<ViewDesc, ArenaUse::description>(arena));
    return std::make_shared<ViewDesc>();
}

std::shared_ptr<ViewDesc> NewDesc(const ViewDesc& copy) {
    if (TreeArena* arena = TreeArena::Current())
        return std::allocate_shared<ViewDesc>(ArenaAllocator<ViewDesc, ArenaUse::description>(arena), copy);
    return std::make_shared<ViewDesc>(copy);
}

// A spilled block starts with the arena it came from (null: the heap), which
// its being live keeps, and the counts of a vector's elements in it.
namespace {
struct SpillHeader {
    TreeArena* arena;
    SpillCounts counts;
};
static_assert(sizeof(SpillHeader) == alignof(std::max_align_t), "the header keeps blocks aligned");
static_assert(offsetof(SpillHeader, counts) + sizeof(SpillCounts) == sizeof(SpillHeader), "the counts end the header");
SpillHeader* HeaderOf(void* p) {
    return std::launder(reinterpret_cast<SpillHeader*>(static_cast<unsigned char*>(p) - sizeof(SpillHeader)));
}
}  // namespace

// Returns the address just past the header. With a 16-byte header, a request for 40 bytes takes 56
// and yields block + 16.
void* SpillAllocate(std::size_t bytes, ArenaUse use) {
    const std::size_t total = bytes + sizeof(SpillHeader);
    TreeArena* arena = TreeArena::Current();
    void* block = arena ? arena->Allocate(total, alignof(std::max_align_t), use) : ::operator new(total);
    ::new (block) SpillHeader{arena, {}};
    return static_cast<unsigned char*>(block) + sizeof(SpillHeader);
}

// The block must come from SpillAllocate, as the header before it is read. A heap block gives
// false even when no arena is current.
bool SpillFromCurrentArena(const void* block) {
    const TreeArena* arena = HeaderOf(const_cast<void*>(block))->arena;
    return arena && arena == TreeArena::Current();
}

void SpillRelease(void* p, std::size_t bytes, ArenaUse use) {
    SpillHeader* header = HeaderOf(p);
    // The owner is read from the header, not from the current scope, and copied out first, since
    // Deallocate may overwrite the header with a free-list link.
    if (TreeArena* arena = header->arena) {
        arena->Deallocate(header, bytes + sizeof(SpillHeader), alignof(std::max_align_t), use);
    } else {
        ::operator delete(static_cast<void*>(header));
    }
}

}  // namespace detail

}  // namespace hui
