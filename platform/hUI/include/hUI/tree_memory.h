#pragma once
// What one mounted tree's memory is made of, for benchmarks and for finding
// what a page costs: the tree arena's live blocks by what they hold, what
// waits unused in it, and how the descriptions and nodes are shaped.
#include <cstddef>
#include <map>

namespace hui {

class MountedTree;

// What an arena block holds.
enum class ArenaUse : unsigned char {
    node,         // a node with its control block
    description,  // a view description with its control block
    slots,        // a node's property slots
    spill,        // properties and handlers beyond a description's inline ones
    side,         // the rarely used members of a node or a description
    other,
    count
};
const char* ArenaUseName(ArenaUse use);

struct TreeMemory {
    struct Blocks {
        std::size_t blocks = 0;
        std::size_t bytes = 0;      // as cut from chunks (whole 16-byte classes)
        std::size_t requested = 0;  // as asked for
    };
    std::size_t heldBytes = 0;   // chunks and large blocks together
    std::size_t chunks = 0;
    std::size_t chunkBytes = 0;
    std::size_t largeBytes = 0;  // blocks too large for the chunks
    Blocks live[static_cast<std::size_t>(ArenaUse::count)];
    std::size_t freeBytes = 0;    // freed blocks waiting for reuse, chunk ends left over included
    std::size_t tailBytes = 0;    // not yet cut from the chunk in use
    std::size_t headerBytes = 0;  // the chunks' own headers

    // Shapes, over the nodes of the tree and the descriptions reachable
    // from them: how many of each have n properties (handlers, ...).
    std::size_t nodes = 0;
    std::size_t descriptions = 0;
    std::map<std::size_t, std::size_t> propsPerDescription;
    std::map<std::size_t, std::size_t> constantPropsPerDescription;
    std::map<std::size_t, std::size_t> handlersPerDescription;
    std::map<std::size_t, std::size_t> childrenPerDescription;
    std::size_t descriptionsWithRare = 0;  // with a side block
    std::size_t descriptionsWithSelector = 0;
    std::size_t descriptionsWithList = 0;
    std::size_t descriptionsWithCustom = 0;
    std::size_t descriptionsWithPopover = 0;
    std::size_t nodesWithWatchers = 0;
    std::size_t nodesWithRare = 0;  // with a side block
    std::size_t nodesWithExtraProps = 0;
    std::size_t nodesWithCustom = 0;
    std::size_t nodesWithLoop = 0;
    std::size_t nodesWithBranch = 0;
    std::size_t nodesInArena = 0;
};

// Measures the tree's memory (walks the whole tree).
TreeMemory MeasureTree(const MountedTree& tree);

}  // namespace hui
