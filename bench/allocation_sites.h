#pragma once
// Where a counted step allocates, by the innermost custom view building,
// custom view copied or toolkit mounting on the stack. Off unless the
// environment sets HUI_BENCH_ALLOCATION_SITES; then each allocation the
// counting allocator sees keeps its call stack, and Report prints the table.
#include <cstddef>
#include <string>

namespace alloc_sites {
bool Enabled();
// True while recording: what the recorder allocates for itself is not counted.
bool Inside();
// Called by the counting allocator for each counted allocation: p and the
// bytes it holds.
void Record(void* p, std::size_t bytes);
// Called for every release while recording is on: the bytes of a recorded
// allocation are no longer held.
void Forget(void* p);
// Prints the allocations recorded so far per site, per unit of `per`, to
// stderr, with the bytes each still holds, and forgets them.
void Report(const std::string& title, double per);
}  // namespace alloc_sites
