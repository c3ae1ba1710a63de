#pragma once
// The memory of one mounted tree: its nodes, their property slots and the
// descriptions built while the tree mounts come from it and go back to it.
#include <cstddef>
#include <memory>

#include <hUI/tree_memory.h>

namespace hui {

// Blocks are cut from chunks that grow from 1 KB to 8 KB, so a small tree
// holds little and a large one asks the heap a few times only. The heap
// serves chunks this small from the room a torn-down tree left; with 16 KB
// ones each mount of a large tree grew the heap by about a megabyte, which
// its teardown gave back and the next mount faulted in again. A freed block
// waits on a list of its size for the next block of that size. The chunks go
// when the arena does, which is when its tree and its last block are gone:
// while it has live blocks the arena holds itself, so a block's owner keeps
// only its address (ArenaAllocator, a description's spilled blocks). The
// tree's code runs on the UI thread only, so the arena takes no lock.
class TreeArena : public std::enable_shared_from_this<TreeArena> {
public:
    TreeArena() = default;
    ~TreeArena();
    TreeArena(const TreeArena&) = delete;
    TreeArena& operator=(const TreeArena&) = delete;

    void* Allocate(std::size_t bytes, std::size_t align, ArenaUse use = ArenaUse::other);
    void Deallocate(void* p, std::size_t bytes, std::size_t align, ArenaUse use = ArenaUse::other);

    // The bytes it holds from the heap, chunks and large blocks together.
    std::size_t HeldBytes() const { return held_; }
    // Where those bytes are: live blocks by use, free blocks, chunk tails.
    void Measure(TreeMemory& out) const;

    // The arena of the tree being mounted on this thread, or null. Views
    // described while a tree mounts take their descriptions from it.
    static TreeArena* Current();

    // Makes an arena current while a tree mounts or updates; nests.
    class Scope {
    public:
        explicit Scope(TreeArena* arena);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TreeArena* previous_;
    };

private:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kMaxSmall = 512;
    static constexpr std::size_t kFirstChunk = 1024;
    static constexpr std::size_t kMaxChunk = 8192;
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        Chunk* previous;
        std::size_t bytes;
    };
    static std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }
    void* Cut(std::size_t bytes);
    void NewChunk(std::size_t atLeast);

    FreeBlock* free_[kMaxSmall / kGrain + 1] = {};  // by size class: 16, 32, ... bytes
    unsigned char* cursor_ = nullptr;
    unsigned char* end_ = nullptr;
    Chunk* chunks_ = nullptr;
    std::size_t nextChunk_ = kFirstChunk;
    std::size_t held_ = 0;
    std::size_t chunkCount_ = 0;
    struct Live {
        std::size_t blocks = 0;
        std::size_t bytes = 0;      // as cut: whole size classes
        std::size_t requested = 0;  // as asked for
    };
    Live live_[static_cast<std::size_t>(ArenaUse::count)];
    std::size_t liveBlocks_ = 0;
    std::shared_ptr<TreeArena> self_;  // while liveBlocks_ > 0
};

// Every block's owner (a node's or a description's control block) holds a
// copy: the arena's address, as a live block keeps the arena, which so
// outlives its blocks and any weak pointer to them. What the blocks hold is
// in the type, so that the copy costs no more than the address.
template <class T, ArenaUse Use = ArenaUse::other>
struct ArenaAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = ArenaAllocator<U, Use>;
    };
    explicit ArenaAllocator(TreeArena* a) : arena(a) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U, Use>& o) : arena(o.arena) {}
    T* allocate(std::size_t n) { return static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T), Use)); }
    void deallocate(T* p, std::size_t n) { arena->Deallocate(p, n * sizeof(T), alignof(T), Use); }
    template <class U>
    friend bool operator==(const ArenaAllocator& a, const ArenaAllocator<U, Use>& b) {
        return a.arena == b.arena;
    }
    TreeArena* arena;
};

}  // namespace hui
