#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/mount.h>
#include <hUI/popover_close.h>
#include <hUI/print_escape.h>
#include <hUI/tree_memory.h>

#include "tree_arena.h"
#include "visual_children.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <set>
#include <sstream>

namespace hui {

namespace {

const std::string* EmptyKind() {
    static const std::string* const kind = &detail::InternKind("Empty");
    return kind;
}
const std::string* CustomKind() {
    static const std::string* const kind = &detail::InternKind("Custom");
    return kind;
}

std::uint64_t NextSerial() {
    static std::uint64_t next = 1;
    return next++;
}

constexpr std::string_view kRuntimeIdPrefix = "hui-node-";

// Whether id is the run-time id of the node with this serial, without
// making the id.
bool IsRuntimeIdOf(std::string_view id, std::uint64_t serial) {
    if (id.size() <= kRuntimeIdPrefix.size() || id.substr(0, kRuntimeIdPrefix.size()) != kRuntimeIdPrefix) return false;
    char digits[24];
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + serial % 10);
        serial /= 10;
    } while (serial);
    id.remove_prefix(kRuntimeIdPrefix.size());
    if (id.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (id[i] != digits[n - 1 - i]) return false;
    return true;
}

std::vector<MountedTree*>& Registry() {
    static std::vector<MountedTree*> trees;
    return trees;
}

const any& EmptyAny() {
    static const any empty;
    return empty;
}

const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

using detail::OwnShown;

// A node's own blocks (its slots, side blocks, watches): from its tree's
// arena, or from the heap for a node mounted outside a tree.
void* NodeBlock(TreeArena* arena, std::size_t bytes, std::size_t align, ArenaUse use) {
    return arena ? arena->Allocate(bytes, align, use) : ::operator new(bytes);
}
void FreeNodeBlock(TreeArena* arena, void* p, std::size_t bytes, std::size_t align, ArenaUse use) {
    if (arena) {
        arena->Deallocate(p, bytes, align, use);
    } else {
        ::operator delete(p);
    }
}

// A change of mounted trees in progress. The callbacks it raises wait in one
// queue until the outermost change ends; a callback that changes a tree
// again appends to the same queue, so everything runs in the order raised.
thread_local int changeDepth = 0;
thread_local bool draining = false;
thread_local std::deque<std::function<void()>>* raised = nullptr;

void Drain() {
    if (draining || !raised) return;
    draining = true;
    while (raised && !raised->empty()) {
        auto fn = std::move(raised->front());
        raised->pop_front();
        fn();
    }
    draining = false;
}

struct TreeChange {
    TreeChange() { ++changeDepth; }
    ~TreeChange() {
        if (--changeDepth == 0) Drain();
    }
    TreeChange(const TreeChange&) = delete;
    TreeChange& operator=(const TreeChange&) = delete;
};

void Raise(std::function<void()> fn) {
    if (changeDepth == 0 && !draining) {
        fn();
        return;
    }
    if (!raised) raised = new std::deque<std::function<void()>>();
    raised->push_back(std::move(fn));
}



// Anchors whose popover was opened, for the presses that may dismiss them.
// Weak and pruned on use: the list holds no node and empties as trees go.
std::vector<std::weak_ptr<Node>>& OpenedPopoverAnchors() {
    static std::vector<std::weak_ptr<Node>> anchors;
    return anchors;
}

}  // namespace

struct Node::Rare {
    detail::SmallVec<PropSlot, 0> extra;  // properties without a binding
    std::shared_ptr<CustomViewBase> custom;
    int branch = -1;                         // conditionals: the branch shown
    std::unique_ptr<detail::LoopRows> loop;  // loops: the rows shown
    std::shared_ptr<Node> popover;
};

namespace {
bool HasPopoverBuilder(const detail::ViewDesc& d) { return d.Rare() && d.Rare()->popover; }
// Whether a property has a slot of its own in its node: a bound value, which
// watchers write, and the id observer, which shows nothing.
bool HasSlot(const detail::PropEntry& e) { return !e.value.IsConstant() || e.key->SameName(props::kIdObserver); }
// Whether a stored key answers a look-up by name or by key. Keys are static
// objects, so a look-up by key usually meets the very same one; a key of the
// same name declared elsewhere still shares the value.
// Inline, as string_view's equality may not be: most names are turned away
// on their length, and most of the rest on their first letter.
inline bool NamesEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
}
inline bool Answers(const PropKey* stored, std::string_view name) { return NamesEqual(stored->Name(), name); }
inline bool Answers(const PropKey* stored, const PropKey& key) { return stored == &key || NamesEqual(stored->Name(), key.Name()); }
}  // namespace

// Builds and maintains nodes from view descriptions.
struct Mounter {
    // Runs one update of a conditional or loop at a time: an update asked for
    // while one runs (by what the first one set off) runs right after it, as
    // long as the node is still in its tree.
    template <class F>
    static void UpdateOnce(Node* n, F&& update) {
        if (n->updating_) {
            n->dirty_ = true;
            return;
        }
        n->updating_ = true;
        bool again = true;
        while (again) {
            n->dirty_ = false;
            again = update() && n->dirty_;
        }
        n->updating_ = false;
    }
    static Node* PopoverOf(const Node* n) { return n->rare_ ? n->rare_->popover.get() : nullptr; }
    // A value the node holds itself: a bound property's slot, then one set
    // without a binding (it may stand in for a constant).
    template <class Q>
    static const any* OwnValue(const Node& n, const Q& q) {
        for (std::size_t i = 0; i < n.boundCount_; ++i)
            if (Answers(n.bound_[i].key, q)) return &n.bound_[i].value;
        if (n.rare_)
            for (const auto& p : n.rare_->extra)
                if (Answers(p.key, q)) return &p.value;
        return nullptr;
    }
    // The values of keys of distinct names, each as Find reads it, in one
    // pass over the node's values: the walks up a node's ancestors read two
    // to four flags at each.
    template <std::size_t N>
    static std::array<const any*, N> FindEach(const Node& n, const std::array<const PropKey*, N>& keys) {
        std::array<const any*, N> out{};
        unsigned open = (1u << N) - 1;  // the keys not settled yet
        // Settles the first open key the stored one answers; true once all are.
        const auto settle = [&](const PropKey* stored, const auto& value) {
            for (std::size_t i = 0; i < N; ++i) {
                if ((open >> i & 1u) && Answers(stored, *keys[i])) {
                    out[i] = value();
                    open &= ~(1u << i);
                    break;
                }
            }
            return open == 0;
        };
        for (std::size_t i = 0; i < n.boundCount_; ++i)
            if (settle(n.bound_[i].key, [&] { return &n.bound_[i].value; })) return out;
        if (n.rare_)
            for (const auto& p : n.rare_->extra)
                if (settle(p.key, [&] { return &p.value; })) return out;
        // A description's entry with a slot was read from the slot above.
        for (const detail::PropEntry& e : n.desc_->props)
            if (settle(e.key, [&]() -> const any* { return HasSlot(e) ? nullptr : e.value.ConstantIf(); })) return out;
        return out;
    }
    // The one way a node gains a value of its own without a binding.
    static any& AddExtra(Node& n, const PropKey* key, any value) {
        NoteKey(n, *key);
        auto& extra = n.MutRare().extra;
        extra.push_back({key, std::move(value)});
        return extra.back().value;
    }
    static void NoteKey(Node& n, const PropKey& key) {
        if (key.SameName(props::kId)) n.hasId_ = true;
        if (key.SameName(props::kTestId)) n.hasTestId_ = true;
    }
    // The first node of a subtree (popovers included), in tree order, that
    // pred takes; a template, so the finders' tests are inlined in the walk.
    template <class Pred>
    static Node* First(Node* n, const Pred& pred) {
        if (pred(*n)) return n;
        for (auto& c : n->children_)
            if (c)
                if (Node* f = First(c.get(), pred)) return f;
        if (Node* popover = PopoverOf(n))
            if (Node* f = First(popover, pred)) return f;
        return nullptr;
    }
    // Keeps a watch while the node is mounted; a watch of a constant is empty.
    static void Keep(Node* n, Subscription&& sub) {
        if (!sub.Empty()) n->Subs().Absorb(std::move(sub));
    }

    static TreeArena* ArenaOf(MountedTree* tree) { return tree ? tree->arena_.get() : nullptr; }

    static void MeasureDesc(const detail::ViewDesc& d, std::set<const detail::ViewDesc*>& seen, TreeMemory& out) {
        if (!seen.insert(&d).second) return;
        ++out.descriptions;
        ++out.propsPerDescription[d.props.size()];
        std::size_t constants = 0;
        for (const auto& e : d.props) constants += e.value.IsConstant() ? 1 : 0;
        ++out.constantPropsPerDescription[constants];
        ++out.handlersPerDescription[d.handlers.size()];
        ++out.childrenPerDescription[d.children.size()];
        for (const View& c : d.children) MeasureDesc(c.Desc(), seen, out);
        if (d.HasRare()) ++out.descriptionsWithRare;
        if (const auto* custom = d.Custom(); custom && *custom) ++out.descriptionsWithCustom;
        if (const detail::BranchRare* b = d.Branching()) {
            if (b->selector) ++out.descriptionsWithSelector;
            for (const auto& [v, view] : b->branches) MeasureDesc(view.Desc(), seen, out);
        }
        const detail::ViewDescRare* r = d.Rare();
        if (!r) return;
        if (r->list) ++out.descriptionsWithList;
        if (r->popover) ++out.descriptionsWithPopover;
    }
    static void MeasureNode(const Node& n, std::set<const detail::ViewDesc*>& seen, TreeMemory& out) {
        ++out.nodes;
        if (n.arena_) ++out.nodesInArena;
        if (n.subs_ && !n.subs_->Empty()) ++out.nodesWithWatchers;
        if (n.rare_) {
            ++out.nodesWithRare;
            if (!n.rare_->extra.empty()) ++out.nodesWithExtraProps;
            if (n.rare_->custom) ++out.nodesWithCustom;
            if (n.rare_->loop) ++out.nodesWithLoop;
            if (n.rare_->branch >= 0) ++out.nodesWithBranch;
        }
        MeasureDesc(*n.desc_, seen, out);
        for (const auto& c : n.children_)
            if (c) MeasureNode(*c, seen, out);
        if (Node* p = PopoverOf(&n)) MeasureNode(*p, seen, out);
    }
    static TreeMemory Measure(const MountedTree& tree) {
        TreeMemory out;
        if (tree.arena_) tree.arena_->Measure(out);
        std::set<const detail::ViewDesc*> seen;
        if (tree.root_) MeasureNode(*tree.root_, seen, out);
        return out;
    }

    // sole: only this mount reaches the view (a tree given to the mounter, a
    // build's own tree, a loop's new row, a popover's content, each returned
    // by value) and so, when nothing else holds its description, no one can
    // mount the description again. A branch is the conditional's to show
    // again: never sole.
    static std::shared_ptr<Node> Mount(const View& view, Node* parent, MountedTree* tree, bool sole = false) {
        const auto& descPtr = view.DescPtr();
        const detail::ViewDesc& desc = *descPtr;
        const bool onlyHere = sole && descPtr.use_count() == 1;
        if (desc.kind == EmptyKind()) return nullptr;
        if (parent) {
            const View* fixed = nullptr;
            if (FixedBranch(desc, fixed)) return fixed ? Mount(*fixed, parent, tree) : nullptr;
        }
        TreeChange change;
        // Ends before the change runs what it raised: a handler's views are
        // not the tree's.
        TreeArena::Scope arenaScope(ArenaOf(tree));
        // A description grows while it is described and is complete when it
        // mounts (a shared one is copied, never changed): its properties take
        // a block of their number.
        const_cast<detail::ViewDesc&>(desc).props.ShrinkToFit();
        std::shared_ptr<Node> node;
        if (tree && tree->arena_) {
            node = std::allocate_shared<Node>(ArenaAllocator<Node, ArenaUse::node>(tree->arena_.get()), Node::Key{});
            node->arena_ = tree->arena_.get();
        } else {
            node = std::make_shared<Node>(Node::Key{});
        }
        Node* n = node.get();
        n->desc_ = descPtr;
        n->behavior_ = &BehaviorOf(*desc.kind);
        n->serial_ = NextSerial();
        n->parent_ = parent;
        n->tree_ = tree;

        std::size_t slots = 0;
        std::size_t watched = 0;
        for (const detail::PropEntry& e : desc.props) {
            slots += HasSlot(e) ? 1 : 0;
            watched += e.value.IsConstant() ? 0 : 1;
            NoteKey(*n, *e.key);
        }
        n->AllocateSlots(slots);
        Subscription* subs = watched ? &n->Subs(static_cast<std::uint32_t>(watched)) : nullptr;
        std::size_t i = 0;
        for (const detail::PropEntry& e : desc.props) {
            if (!HasSlot(e)) continue;
            Node::PropSlot& slot = n->bound_[i++];
            slot.key = e.key;
            if (e.key->SameName(props::kIdObserver)) {
                Raise([value = e.value, id = n->RuntimeId()] { value.Write(any(id)); });
                continue;
            }
            e.value.FollowInto(*subs, &slot.value);
        }

        const detail::ViewDescRare* rare = desc.Rare();
        const auto* prototype = desc.Custom();
        if ((prototype && *prototype) || desc.kind == CustomKind()) {
            if (prototype && *prototype) {
                Node::Rare& own = n->MutRare();
                // A description no one can mount again gives the node its
                // prototype instead of a copy of it.
                if (onlyHere && prototype->use_count() == 1)
                    own.custom = std::const_pointer_cast<CustomViewBase>(*prototype);
                else
                    own.custom = (*prototype)->CloneView();
                View built = own.custom->Build();
                if (own.custom->IsHidden()) {
                    if (any* hidden = n->FindMutable(props::kHidden.Name()))
                        *hidden = any(true);
                    else
                        AddExtra(*n, &props::kHidden, any(true));
                }
                if (auto child = Mount(built, n, tree, true)) n->children_.push_back(child);
            }
        } else if (const detail::BranchRare* branching = desc.Branching(); branching && branching->selector) {
            ShowBranch(n, true);
            Keep(n, branching->selector->Watch([n] { ShowBranch(n, false); }));
        } else if (rare && rare->list) {
            n->MutRare().loop = rare->list->Start();
            UpdateLoop(n, true);
            Keep(n, rare->list->Watch([n] { UpdateLoop(n, false); }));
        } else {
            n->children_.reserve(desc.children.size());
            for (const auto& child : desc.children)
                if (auto c = Mount(child, n, tree, onlyHere)) n->children_.push_back(c);
        }
        n->mounted_ = true;
        n->hearsDisappear_ = n->HasHandler(events::kDisappear);
        if (n->HasHandler(events::kAppear)) Raise([node] { node->Fire(events::kAppear); });
        if (HasPopoverBuilder(desc) && n->PropOr(props::kPopoverAutoShow, false)) WatchAutoShow(n);
        return node;
    }

    // A self-opening popover opens once the tree change that mounted its node
    // ends, and again whenever its shown flag turns false.
    static void WatchAutoShow(Node* n) {
        std::weak_ptr<Node> weak = n->shared_from_this();
        Raise([weak] { AutoShow(weak); });
        if (const auto* flag = detail::FindProp(*n->desc_, props::kPopoverShown)) {
            Keep(n, flag->Watch([weak] {
                TreeChange change;
                Raise([weak] { AutoShow(weak); });
            }));
        }
    }
    static void AutoShow(const std::weak_ptr<Node>& weak) {
        std::shared_ptr<Node> node = weak.lock();
        if (!node || !node->mounted_ || PopoverOf(node.get())) return;
        if (const auto* flag = detail::FindProp(*node->desc_, props::kPopoverShown))
            if (flag->Get().value_or(false)) return;
        node->OpenPopover();
    }

    // A conditional whose selector is a constant and that has nothing of its
    // own to show or hear never changes branch: its parent takes the shown
    // branch in its place, and the tree keeps no node, side block or watch
    // for it. Most rows' conditionals are of this kind (a flag the page sets
    // once). The root keeps its node, as the tree's owner holds it.
    static bool FixedBranch(const detail::ViewDesc& desc, const View*& shown) {
        const detail::BranchRare* branching = desc.Branching();
        if (!branching || !branching->selector || !desc.props.empty() || !desc.handlers.empty()) return false;
        const any* constant = branching->selector->ConstantIf();
        if (!constant || HasPopoverBuilder(desc)) return false;
        shown = detail::FindBranch(desc, BranchOf(*constant));
        return true;
    }

    // The branch a selector's value names: a flag's 1 or 0, else the number.
    static int BranchOf(const any& v) {
        if (const bool* b = v.get_if<bool>()) return *b ? 1 : 0;
        return v.value_or(0);
    }

    static int SelectedBranch(Node* n) {
        const detail::BranchRare* branching = n->desc_->Branching();
        if (!branching || !branching->selector) return -1;
        return BranchOf(branching->selector->Get());
    }

    static void ShowBranch(Node* n, bool initial) {
        if (!initial && !n->mounted_) return;
        const bool first = initial;
        TreeChange change;
        UpdateOnce(n, [&] {
            const int branch = SelectedBranch(n);
            Node::Rare& own = n->MutRare();
            if (initial || branch != own.branch) {
                auto old = std::move(n->children_);
                n->children_.clear();
                for (auto& c : old) Retire(std::move(c));
                own.branch = branch;
                if (const View* shown = detail::FindBranch(*n->desc_, branch))
                    if (auto c = Mount(*shown, n, n->tree_)) n->children_.push_back(c);
            }
            initial = false;
            return first || n->mounted_;
        });
    }

    // Rows matched with the list keep their nodes; the others go before new
    // ones are built, and kept rows learn their element and position once the
    // loop shows the new order.
    static void UpdateLoop(Node* n, bool initial) {
        if (!initial && !n->mounted_) return;
        TreeChange change;
        TreeArena::Scope arenaScope(ArenaOf(n->tree_));
        UpdateOnce(n, [&] {
            std::vector<std::size_t> from;
            detail::LoopRows& loop = *n->rare_->loop;
            loop.Match(from);
            auto old = std::move(n->children_);
            n->children_.clear();
            std::vector<std::shared_ptr<Node>> rows(from.size());
            std::vector<bool> taken(old.size(), false);
            for (std::size_t i = 0; i < from.size(); ++i) {
                if (from[i] == detail::LoopRows::kNew) continue;
                taken[from[i]] = true;
                rows[i] = std::move(old[from[i]]);
            }
            for (std::size_t j = 0; j < old.size(); ++j)
                if (!taken[j]) Retire(std::move(old[j]));
            for (std::size_t i = 0; i < from.size(); ++i)
                if (from[i] == detail::LoopRows::kNew) rows[i] = Mount(loop.Build(i), n, n->tree_, true);
            n->children_ = std::move(rows);
            loop.Commit();
            return initial || n->mounted_;
        });
    }

    // Takes a node out of the live tree: it stops following its bindings and
    // hears onDisappear. It is destroyed once no dispatch is running.
    static void Retire(std::shared_ptr<Node> node) {
        if (!node) return;
        Unmount(node.get());
        detail::DispatchScope::Defer(std::move(node));
    }

    // A large tree does not fit in the caches: each step asks for the nodes
    // a few places ahead, so that unmounting and releasing them waits on
    // memory once per stretch instead of once per node.
    static constexpr std::size_t kAhead = 4;
    static void Prefetch(const void* p) { __builtin_prefetch(p); }
    // A node, with the count of its block that comes just before it.
    static void PrefetchNode(const Node* n) {
        const auto* bytes = reinterpret_cast<const char*>(n) - 32;
        for (std::size_t line = 0; line < sizeof(Node) + 32; line += 64) Prefetch(bytes + line);
    }

    // A node's subscription and the first watches in the room after it.
    static void PrefetchWatches(const Subscription* subs) {
        Prefetch(subs);
        Prefetch(reinterpret_cast<const char*>(subs) + 64);
    }

    // The watcher slots a subscription's first entries point at.
    static void PrefetchSlots(const Subscription* subs) {
        const std::uint32_t n = subs->size_ < 4 ? subs->size_ : 4;
        for (std::uint32_t i = 0; i < n; ++i) Prefetch(subs->entries_[i].slot);
    }

    // What a node that loses the focus tells: its focused binding turns
    // false and its focus handler hears it.
    static void HearBlur(Node* n) {
        detail::DispatchScope scope;
        auto keep = n->shared_from_this();
        if (n->BindingOf(props::kFocused.Name())) n->WriteUserValue(props::kFocused, any(false));
        n->Fire(events::kFocus, any(false));
    }

    static void Unmount(Node* n) {
        if (!n->mounted_) return;
        TreeChange change;
        UnmountSubtree(n);
    }
    // Within a tree change. A node's watches go with it: an unmounted node
    // follows nothing, so their block goes back to the arena while at hand.
    static void UnmountSubtree(Node* n) {
        if (!n->mounted_) return;
        n->mounted_ = false;
        n->DeleteSubs();
        if (Node* popover = PopoverOf(n)) UnmountSubtree(popover);
        const auto& children = n->children_;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i + 2 * kAhead < children.size() && children[i + 2 * kAhead])
                PrefetchNode(children[i + 2 * kAhead].get());
            if (i + kAhead < children.size() && children[i + kAhead] && children[i + kAhead]->subs_)
                PrefetchWatches(children[i + kAhead]->subs_);
            if (i + kAhead / 2 < children.size() && children[i + kAhead / 2] && children[i + kAhead / 2]->subs_)
                PrefetchSlots(children[i + kAhead / 2]->subs_);
            if (children[i]) UnmountSubtree(children[i].get());
        }
        auto& env = Environment::Instance();
        if (env.HasFocusedRuntimeId() && IsRuntimeIdOf(env.FocusedRuntimeId(), n->serial_))
            env.SetFocusedRuntimeId("");
        // The focused node goes as a blurred one: the screen hears it once
        // the change is over (the node is kept for its handler).
        if (n->tree_ && n->tree_->focused_.lock().get() == n) {
            n->tree_->focused_.reset();
            Raise([node = n->shared_from_this()] { HearBlur(node.get()); });
        }
        if (n->hearsDisappear_) Raise([node = n->shared_from_this()] { node->Fire(events::kDisappear); });
    }

    // Releases a node's children in order, each after asking for the ones a
    // few places ahead and for their descriptions, which releasing touches.
    static void ReleaseChildren(Node* n) {
        auto& children = n->children_;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i + 2 * kAhead < children.size() && children[i + 2 * kAhead]) PrefetchNode(children[i + 2 * kAhead].get());
            if (i + kAhead < children.size() && children[i + kAhead]) {
                const Node* ahead = children[i + kAhead].get();
                // The description's count, just before it in its block.
                Prefetch(reinterpret_cast<const char*>(ahead->desc_.get()) - 16);
                if (ahead->bound_) Prefetch(ahead->bound_);
            }
            children[i].reset();
        }
        children.clear();
    }

    // True when the popover opened, even if its popoverShown handler closed it.
    static bool OpenPopover(Node* n) {
        TreeChange change;
        // The context closes this popover only: not one opened after it.
        auto opened = std::make_shared<std::weak_ptr<Node>>();
        PopupContext context([owner = std::weak_ptr<Node>(n->shared_from_this()), opened] {
            std::shared_ptr<Node> node = owner.lock();
            std::shared_ptr<Node> popover = opened->lock();
            if (node && popover && PopoverOf(node.get()) == popover.get()) node->ClosePopover();
        });
        {
            TreeArena::Scope arenaScope(ArenaOf(n->tree_));
            // The builder may drop this node's view: the description stays while it runs.
            const auto keepDesc = n->desc_;
            auto popover = Mount(keepDesc->Rare()->popover(context), n, n->tree_, true);
            if (popover || n->rare_) n->MutRare().popover = std::move(popover);
        }
        *opened = n->rare_ ? n->rare_->popover : nullptr;
        if (PopoverOf(n)) {
            auto& anchors = OpenedPopoverAnchors();
            std::erase_if(anchors, [n](const std::weak_ptr<Node>& w) { return w.lock().get() == n; });
            anchors.push_back(n->weak_from_this());
        }
        if (PopoverOf(n) && n->HasHandler(events::kPopoverShown))
            Raise([node = n->shared_from_this()] { node->Fire(events::kPopoverShown); });
        return PopoverOf(n) != nullptr;
    }
    // The user presses target: every open popover of its tree whose policy
    // closes on outside presses closes, unless target is its anchor or lies
    // inside it (a popover opened from within a popover lies inside it).
    // Whether it closed any: only then can the target have changed.
    static bool PressOutsidePopovers(Node* target) {
        auto& anchors = OpenedPopoverAnchors();
        std::erase_if(anchors, [](const std::weak_ptr<Node>& w) {
            auto a = w.lock();
            return !a || !a->mounted_ || !PopoverOf(a.get());
        });
        if (anchors.empty() || !target->tree_) return false;
        std::vector<std::shared_ptr<Node>> closing;
        for (const auto& w : anchors) {
            auto a = w.lock();
            if (a.get() == target || a->tree_ != target->tree_) continue;
            if (a->PropOr(kPopoverClosePolicy, 0) != kPopoverClosesOnOutsidePress) continue;
            bool inside = false;
            for (const Node* p = target; p && !inside; p = p->parent_) inside = p == PopoverOf(a.get());
            if (!inside) closing.push_back(std::move(a));
        }
        for (auto& a : closing) ClosePopover(a.get());
        return !closing.empty();
    }
    // A user action on n presses outside open popovers first; false when a
    // popover closing took n's input away.
    static bool PressStillActs(Node* n) { return !PressOutsidePopovers(n) || n->Acts(); }
    static void ClosePopover(Node* n) {
        // The content is released after what its going raised has run.
        detail::DispatchScope scope;
        TreeChange change;
        const bool wasOpen = PopoverOf(n) != nullptr;
        if (wasOpen) Retire(std::move(n->rare_->popover));
        if (n->rare_) n->rare_->popover.reset();
        if (wasOpen && n->mounted_ && n->HasHandler(events::kPopoverHidden))
            Raise([node = n->shared_from_this()] { node->Fire(events::kPopoverHidden); });
    }
};

// The serial, the bound count and the flags share one word: a node grows
// only for what every node uses.
static_assert(sizeof(Node) <= 120, "every node of every tree pays for a new member");

Node::Node(Key) {}

Node::~Node() {
    if (subs_) subs_->Reset();
    ReleaseSlots();
    // In the order the members would go, children last.
    if (rare_) {
        rare_->popover.reset();
        rare_->loop.reset();
        // A custom view the node took from its description goes with the
        // node, as a copy would.
        if (rare_->custom && desc_) {
            const auto* prototype = desc_->Custom();
            if (prototype && *prototype == rare_->custom) detail::SetCustom(*desc_, nullptr);
        }
        rare_->custom.reset();
    }
    Mounter::ReleaseChildren(this);
    DeleteSide(rare_);
    DeleteSubs();
}

template <class T>
T* Node::NewSide() {
    return ::new (NodeBlock(arena_, sizeof(T), alignof(T), ArenaUse::side)) T();
}

template <class T>
void Node::DeleteSide(T*& p) {
    if (!p) return;
    p->~T();
    FreeNodeBlock(arena_, p, sizeof(T), alignof(T), ArenaUse::side);
    p = nullptr;
}

Node::Rare& Node::MutRare() {
    if (!rare_) rare_ = NewSide<Rare>();
    return *rare_;
}

Subscription& Node::Subs(std::uint32_t room) {
    if (!subs_) {
        const std::size_t bytes = Subscription::BlockBytes(room);
        subs_ = ::new (NodeBlock(arena_, bytes, alignof(Subscription), ArenaUse::side)) Subscription(room);
    }
    return *subs_;
}

void Node::DeleteSubs() {
    if (!subs_) return;
    // A watch made while these go (by a function's destructor) starts anew.
    Subscription* subs = std::exchange(subs_, nullptr);
    const std::size_t bytes = Subscription::BlockBytes(subs->RoomSize());
    subs->~Subscription();
    FreeNodeBlock(arena_, subs, bytes, alignof(Subscription), ArenaUse::side);
}

CustomViewBase* Node::Custom() const { return rare_ ? rare_->custom.get() : nullptr; }

void Node::AllocateSlots(std::size_t count) {
    HUI_DCHECK(count < (1u << 16), "a node's bound properties are counted in 16 bits");
    boundCount_ = count;
    if (!count) return;
    bound_ = static_cast<PropSlot*>(NodeBlock(arena_, count * sizeof(PropSlot), alignof(PropSlot), ArenaUse::slots));
    for (std::size_t i = 0; i < count; ++i) ::new (static_cast<void*>(bound_ + i)) PropSlot{nullptr, any()};
}

void Node::ReleaseSlots() {
    if (!bound_) return;
    for (std::size_t i = 0; i < boundCount_; ++i) bound_[i].~PropSlot();
    FreeNodeBlock(arena_, bound_, boundCount_ * sizeof(PropSlot), alignof(PropSlot), ArenaUse::slots);
    bound_ = nullptr;
    boundCount_ = 0;
}

const std::string& Node::Kind() const { return *desc_->kind; }

std::string Node::RuntimeId() const { return std::string(kRuntimeIdPrefix) + std::to_string(serial_); }

namespace {
// The description's constant of that name. A scan, not the ordered search:
// a node has few properties, most look-ups (an id, a test id) miss, and a
// scan's equality test turns most names away on their length alone.
template <class Q>
const detail::PropEntry* ConstantEntry(const detail::ViewDesc& desc, const Q& q) {
    for (const detail::PropEntry& e : desc.props)
        if (Answers(e.key, q)) return HasSlot(e) ? nullptr : &e;
    return nullptr;
}
// A property's value: a bound one's slot, then one set without a binding
// (it may stand in for a constant), then a constant in the description.
template <class Q>
const any* FindValue(const Node& n, const detail::ViewDesc& desc, const Q& q) {
    if (const any* own = Mounter::OwnValue(n, q)) return own;
    const detail::PropEntry* e = ConstantEntry(desc, q);
    return e ? e->value.ConstantIf() : nullptr;
}
}  // namespace

const any* Node::Find(std::string_view name) const { return FindValue(*this, *desc_, name); }
const any* Node::Find(const PropKey& key) const { return FindValue(*this, *desc_, key); }

// A constant of the description is shared: the node writes its own copy.
any* Node::FindMutable(std::string_view name) {
    if (const any* own = Mounter::OwnValue(*this, name)) return const_cast<any*>(own);  // this node's own storage
    if (const detail::PropEntry* e = ConstantEntry(*desc_, name)) return &Mounter::AddExtra(*this, e->key, *e->value.ConstantIf());
    return nullptr;
}

const detail::PropValue* Node::BindingOf(std::string_view name) const {
    return detail::FindProp(*desc_, name);
}

std::vector<std::pair<const PropKey*, const any*>> Node::Props() const {
    std::vector<std::pair<const PropKey*, const any*>> out;
    out.reserve(desc_->props.size() + (rare_ ? rare_->extra.size() : 0));
    for (std::size_t i = 0; i < boundCount_; ++i) out.emplace_back(bound_[i].key, &bound_[i].value);
    if (rare_)
        for (const auto& p : rare_->extra) out.emplace_back(p.key, &p.value);
    for (const detail::PropEntry& e : desc_->props) {
        if (HasSlot(e)) continue;
        const bool shadowed = rare_ && std::any_of(rare_->extra.begin(), rare_->extra.end(), [&](const PropSlot& p) {
                                  return p.key->Name() == e.key->Name();
                              });
        if (!shadowed) out.emplace_back(e.key, e.value.ConstantIf());
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first->Name() < b.first->Name(); });
    return out;
}

const std::string& Node::Id() const {
    if (!hasId_) return EmptyString();
    const any* v = Find(props::kId);
    const std::string* s = v ? v->get_if<std::string>() : nullptr;
    return s ? *s : EmptyString();
}

const std::string& Node::TestId() const {
    if (!hasTestId_) return EmptyString();
    const any* v = Find(props::kTestId);
    const std::string* s = v ? v->get_if<std::string>() : nullptr;
    return s ? *s : EmptyString();
}

std::string Node::Text() const { return behavior_->Text(*this); }

const any& Node::Prop(std::string_view name) const {
    const any* v = Find(name);
    return v ? *v : EmptyAny();
}
const any& Node::Prop(const PropKey& key) const {
    const any* v = Find(key);
    return v ? *v : EmptyAny();
}

bool Node::IsStructural() const { return behavior_->IsStructural(); }

std::vector<Node*> Node::VisualChildren() const {
    std::vector<Node*> out;
    detail::ForEachVisualChild(*this, [&](const Node& c) { out.push_back(const_cast<Node*>(&c)); });
    return out;
}

namespace {
bool BoolOr(const any* v, bool fallback) {
    const bool* b = v ? v->get_if<bool>() : nullptr;
    return b ? *b : fallback;
}
bool ShownBy(const any* visible, const any* hidden) { return BoolOr(visible, true) && !BoolOr(hidden, false); }
}  // namespace

bool detail::OwnShown(const Node& n) {
    const auto [visible, hidden] = Mounter::FindEach<2>(n, {&props::kVisible, &props::kHidden});
    return ShownBy(visible, hidden);
}

bool Node::IsShown() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!OwnShown(*n)) return false;
    return true;
}

bool Node::IsEnabled() const {
    for (const Node* n = this; n; n = n->parent_) {
        const auto [enabled, forced] = Mounter::FindEach<2>(*n, {&props::kEnabled, &props::kForceEnabled});
        if (!BoolOr(enabled, true)) return false;
        if (BoolOr(forced, false)) return true;
    }
    return true;
}

// IsShown and IsEnabled in one walk, reading the four flags in one pass at
// each ancestor: every user action asks this first.
bool Node::Acts() const {
    if (!mounted_) return false;
    for (const Node* n = this; n; n = n->parent_) {
        const auto [visible, hidden, enabled, forced] = Mounter::FindEach<4>(
            *n, {&props::kVisible, &props::kHidden, &props::kEnabled, &props::kForceEnabled});
        if (!ShownBy(visible, hidden) || !BoolOr(enabled, true)) return false;
        if (BoolOr(forced, false)) {
            // Enabled from here up: only the shown flags are left to read.
            for (n = n->parent_; n; n = n->parent_)
                if (!OwnShown(*n)) return false;
            return true;
        }
    }
    return true;
}

bool Node::HasHandlerNamed(std::string_view event) const {
    if (desc_->handlers.empty()) return false;
    const detail::Handler* h = detail::FindHandler(*desc_, event);
    return h && *h;
}

bool Node::HasPopover() const { return HasPopoverBuilder(*desc_); }

bool Node::IsFocused() const { return mounted_ && tree_ && tree_->FocusedNode() == this; }

bool Node::FireNamed(std::string_view event, const any& payload) {
    const detail::Handler* fn = detail::FindHandler(*desc_, event);
    if (!fn || !*fn) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    // The handler may replace or drop this node: its description, shared and
    // so never changed in place, keeps the handler alive.
    auto keepDesc = desc_;
    (*fn)(payload);
    return true;
}

bool Node::WriteUserValue(const PropKey& key, const any& value) {
    if (!key.Is(PropRole::userValue)) return false;
    const std::string_view prop = key.Name();
    if (const auto* found = BindingOf(prop)) {
        detail::PropValue binding = *found;  // the write may drop this node's view
        const bool written = !binding.IsConstant() && binding.Write(value);
        // Show what the model holds, whether or not it took the value.
        if (any* slot = FindMutable(prop)) *slot = binding.Get();
        return written;
    }
    if (any* slot = FindMutable(prop)) {
        const bool sameType = !slot->has_value() || slot->type() == value.type();
        HUI_DCHECK(sameType, "property written with a value of another type");
        if (!sameType) return false;
        *slot = value;
    } else {
        Mounter::AddExtra(*this, &key, value);
    }
    return true;
}

bool Node::Click() {
    if (!Acts()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (!Mounter::PressStillActs(this)) return false;
    bool acted = behavior_->Click(*this);
    if (mounted_ || acted) acted = Fire(events::kClick) || acted;
    if (acted) behavior_->Clicked(*this);
    return acted;
}

void Node::CloseOwningMenu() {
    // The menu is the popover of the control that opened it.
    for (Node* n = this; n && n->parent_; n = n->parent_) {
        if (Mounter::PopoverOf(n->parent_) == n && n->Kind() == "Menu") {
            detail::DispatchScope scope;
            n->parent_->ClosePopover();
            return;
        }
    }
}

bool Node::Hover(bool inside) {
    if (!mounted_ || !IsShown()) return false;
    return Fire(events::kHover, any(inside));
}

bool Node::Focus() {
    if (!mounted_ || !IsShown() || !tree_) return false;
    if (!IsEnabled() && !PropOr(props::kForceFocusable, false)) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    auto& env = Environment::Instance();
    Node* previous = tree_->FocusedNode();
    if (previous == this) {
        env.SetFocusedRuntimeId(RuntimeId());
        return true;
    }
    if (previous) {
        previous->Blur();
        if (!mounted_) return false;  // the blur handler took this node away
        // Its handler may have moved the focus itself: that move stands.
        if (Node* moved = tree_->FocusedNode()) return moved == this;
    }
    tree_->focused_ = weak_from_this();
    env.SetFocusedRuntimeId(RuntimeId());
    if (BindingOf(props::kFocused.Name())) WriteUserValue(props::kFocused, any(true));
    Fire(events::kFocus, any(true));
    return true;
}

bool Node::Blur() {
    if (!IsFocused()) return false;
    tree_->focused_.reset();
    auto& env = Environment::Instance();
    if (env.FocusedRuntimeId() == RuntimeId()) env.SetFocusedRuntimeId("");
    Mounter::HearBlur(this);
    return true;
}

bool Node::SetOn(bool on) {
    if (!Acts()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (!Mounter::PressStillActs(this)) return false;
    return behavior_->SetOn(*this, on);
}

bool Node::SetStatus(int status) {
    if (!Acts()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (!Mounter::PressStillActs(this)) return false;
    return behavior_->SetStatus(*this, status);
}

bool Node::Select(int index) {
    if (!Acts()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (!Mounter::PressStillActs(this)) return false;
    return behavior_->Select(*this, index);
}

bool Node::OpenList() {
    if (!Acts()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (!Mounter::PressStillActs(this)) return false;
    return behavior_->OpenList(*this);
}

bool Node::Slide(float value) {
    if (!Acts()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (!Mounter::PressStillActs(this)) return false;
    return behavior_->Slide(*this, value);
}

bool Node::Type(const std::string& text) {
    if (!Acts()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    return behavior_->Type(*this, text);
}

bool Node::ClickLink(std::size_t segment) {
    if (!Acts()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (!Mounter::PressStillActs(this)) return false;
    return behavior_->ClickLink(*this, segment);
}

bool Node::PressKey(const std::string& key) {
    if (!Acts()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    return behavior_->Key(*this, key);
}

bool Node::PickFile(const std::string& path) {
    if (!Acts()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (!Mounter::PressStillActs(this)) return false;
    return behavior_->PickFile(*this, path);
}

bool Node::Clear() {
    if (!Acts()) return false;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    if (!Mounter::PressStillActs(this)) return false;
    return behavior_->Clear(*this);
}

bool Node::OpenPopover() {
    if (!HasPopoverBuilder(*desc_) || !mounted_ || !IsShown()) return false;
    if (Mounter::PopoverOf(this)) return true;
    detail::DispatchScope scope;
    auto keep = shared_from_this();
    return Mounter::OpenPopover(this);
}

void Node::ClosePopover() {
    if (Mounter::PopoverOf(this)) Mounter::ClosePopover(this);
}

Node* Node::Popover() const { return Mounter::PopoverOf(this); }

Node* Node::FindFirst(const std::function<bool(const Node&)>& pred) { return Mounter::First(this, pred); }

std::vector<Node*> Node::FindAll(const std::function<bool(const Node&)>& pred) {
    std::vector<Node*> out;
    std::function<void(Node*)> walk = [&](Node* n) {
        if (pred(*n)) out.push_back(n);
        for (auto& c : n->children_)
            if (c) walk(c.get());
        if (Node* popover = n->Popover()) walk(popover);
    };
    walk(this);
    return out;
}

// An empty id finds the first node without one, as Id() reads it.
Node* Node::FindById(const std::string& id) {
    return Mounter::First(this, [&](const Node& n) { return n.hasId_ ? n.Id() == id : id.empty(); });
}
Node* Node::FindByTestId(const std::string& id) {
    return Mounter::First(this, [&](const Node& n) { return n.hasTestId_ ? n.TestId() == id : id.empty(); });
}
Node* Node::FindByText(const std::string& text) {
    return Mounter::First(this, [&](const Node& n) { return !n.IsStructural() && n.Text() == text; });
}
Node* Node::FindByKind(const std::string& kind) {
    return Mounter::First(this, [&](const Node& n) { return n.Kind() == kind; });
}

MountedTree::MountedTree(View root) : arena_(std::make_shared<TreeArena>()) {
    Registry().push_back(this);
    detail::DispatchScope scope;
    TreeChange change;
    root_ = Mounter::Mount(root, nullptr, this, true);
}

MountedTree::~MountedTree() {
    auto& reg = Registry();
    reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
    if (root_) {
        detail::DispatchScope scope;
        {
            TreeChange change;
            Mounter::Unmount(root_.get());
        }
        detail::DispatchScope::Defer(std::move(root_));
    }
}

Node* MountedTree::FindByRuntimeId(const std::string& id) const {
    if (!root_ || id.compare(0, kRuntimeIdPrefix.size(), kRuntimeIdPrefix) != 0) return nullptr;
    const std::string digits = id.substr(kRuntimeIdPrefix.size());
    if (digits.empty() || digits.size() > 19 || digits.find_first_not_of("0123456789") != std::string::npos)
        return nullptr;
    const std::uint64_t serial = std::stoull(digits);
    return Mounter::First(root_.get(), [&](const Node& n) { return n.serial_ == serial; });
}

Node* MountedTree::FocusedNode() const {
    auto n = focused_.lock();
    return n && n->IsMounted() ? n.get() : nullptr;
}

std::vector<MountedTree*> MountedTree::LiveTrees() { return Registry(); }

TreeMemory MeasureTree(const MountedTree& tree) { return Mounter::Measure(tree); }

std::unique_ptr<MountedTree> Mount(View view) { return std::make_unique<MountedTree>(std::move(view)); }

namespace {

std::string Quote(const std::string& s) { return QuoteForPrint(s); }

void PrintLine(std::ostringstream& os, const Node& n, int depth, const PrintOptions& o) {
    os << std::string(static_cast<std::size_t>(depth) * 2, ' ') << n.Kind();
    if (!n.Id().empty()) os << "#" << IdForPrint(n.Id());
    std::string text = n.Text();
    if (!text.empty()) os << " " << Quote(text);
    const std::string shown = n.Behavior().Shown(n);
    if (!shown.empty()) os << " shows=" << Quote(shown);
    if (!OwnShown(n)) os << " [hidden]";
    if (!n.PropOr(props::kEnabled, true)) os << " [disabled]";
    for (const auto& [prop, slot] : n.Props()) {
        const any& value = *slot;
        if (prop->Is(PropRole::identity)) continue;
        if (!o.layout && prop->IsLayoutOrStyle()) continue;
        const std::string_view key = prop->Name();
        if (!value.has_value()) continue;
        if (const auto* s = value.get_if<std::string>()) {
            if (s->empty()) continue;
            os << " " << key << "=" << Quote(*s);
        } else if (const auto* v = value.get_if<std::vector<std::string>>()) {
            os << " " << key << "=[";
            for (std::size_t i = 0; i < v->size(); ++i) os << (i ? ", " : "") << Quote((*v)[i]);
            os << "]";
        } else {
            os << " " << key << "=" << EscapeForPrint(value.ToString());
        }
    }
    os << "\n";
}

void PrintRec(std::ostringstream& os, const Node& n, int depth, const PrintOptions& o) {
    bool showSelf = o.structure || !n.IsStructural();
    if (showSelf) PrintLine(os, n, depth, o);
    if (!OwnShown(n) && !o.hidden) return;
    int childDepth = showSelf ? depth + 1 : depth;
    for (const auto& c : n.Children())
        if (c) PrintRec(os, *c, childDepth, o);
    if (n.Popover()) {
        os << std::string(static_cast<std::size_t>(childDepth) * 2, ' ') << "(popover)\n";
        PrintRec(os, *n.Popover(), childDepth + 1, o);
    }
}

}  // namespace

std::string PrintNode(const Node& node, const PrintOptions& options) {
    std::ostringstream os;
    PrintRec(os, node, 0, options);
    return os.str();
}

std::string MountedTree::Print(const PrintOptions& options) const {
    return root_ ? PrintNode(*root_, options) : std::string();
}

}  // namespace hui
