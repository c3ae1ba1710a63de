#include "tree_arena.h"

#include <hUI/view.h>

#include <new>

namespace hui {

namespace {
thread_local TreeArena* current = nullptr;
}  // namespace

TreeArena::~TreeArena() {
    while (chunks_) {
        Chunk* c = chunks_;
        chunks_ = c->previous;
        ::operator delete(static_cast<void*>(c));
    }
}

void* TreeArena::Allocate(std::size_t bytes, std::size_t align) {
    if (bytes == 0) bytes = 1;
    if (align > kGrain) return ::operator new(bytes, std::align_val_t(align));
    if (bytes > kMaxSmall) {
        held_ += bytes;
        return ::operator new(bytes);
    }
    const std::size_t c = ClassOf(bytes);
    if (FreeBlock* b = free_[c]) {
        free_[c] = b->next;
        return b;
    }
    return Cut(c * kGrain);
}

void TreeArena::Deallocate(void* p, std::size_t bytes, std::size_t align) {
    if (!p) return;
    if (bytes == 0) bytes = 1;
    if (align > kGrain) {
        ::operator delete(p, std::align_val_t(align));
        return;
    }
    if (bytes > kMaxSmall) {
        held_ -= bytes;
        ::operator delete(p);
        return;
    }
    const std::size_t c = ClassOf(bytes);
    free_[c] = ::new (p) FreeBlock{free_[c]};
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
        const std::size_t c = rest < kMaxSmall / kGrain ? rest : kMaxSmall / kGrain;
        free_[c] = ::new (static_cast<void*>(cursor_)) FreeBlock{free_[c]};
        cursor_ += c * kGrain;
        rest -= c;
    }
    const std::size_t header = ClassOf(sizeof(Chunk)) * kGrain;
    std::size_t bytes = nextChunk_;
    if (bytes < atLeast + header) bytes = atLeast + header;
    if (nextChunk_ < kMaxChunk) nextChunk_ *= 2;
    auto* memory = static_cast<unsigned char*>(::operator new(bytes));
    chunks_ = ::new (static_cast<void*>(memory)) Chunk{chunks_, bytes};
    held_ += bytes;
    cursor_ = memory + header;
    end_ = memory + bytes;
}

TreeArena* TreeArena::Current() { return current; }

TreeArena::Scope::Scope(TreeArena* arena) : previous_(current) { current = arena; }
TreeArena::Scope::~Scope() { current = previous_; }

namespace detail {

std::shared_ptr<ViewDesc> NewDesc() {
    if (TreeArena* arena = TreeArena::Current())
        return std::allocate_shared<ViewDesc>(ArenaAllocator<ViewDesc>(arena->shared_from_this()));
    return std::make_shared<ViewDesc>();
}

std::shared_ptr<ViewDesc> NewDesc(const ViewDesc& copy) {
    if (TreeArena* arena = TreeArena::Current())
        return std::allocate_shared<ViewDesc>(ArenaAllocator<ViewDesc>(arena->shared_from_this()), copy);
    return std::make_shared<ViewDesc>(copy);
}

void* SpillAllocate(std::size_t bytes, std::shared_ptr<TreeArena>& arena) {
    if (TreeArena* current = TreeArena::Current()) {
        arena = current->shared_from_this();
        return arena->Allocate(bytes, alignof(std::max_align_t));
    }
    arena.reset();
    return ::operator new(bytes);
}

void SpillRelease(void* p, std::size_t bytes, const std::shared_ptr<TreeArena>& arena) {
    if (arena) {
        arena->Deallocate(p, bytes, alignof(std::max_align_t));
    } else {
        ::operator delete(p);
    }
}

}  // namespace detail

}  // namespace hui
