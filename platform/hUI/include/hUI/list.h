#pragma once
// A scrolling list of equal-height cells over a vector state. Only the rows
// inside the viewport (its height over the cell height, plus one row partly
// shown) have mounted cells, so a list of thousands of rows costs a screenful
// of cells; scrolling moves the window of mounted rows.
//
// The viewport is the list's own height (List::height or List::size); until
// one is given every row is mounted. The user scrolls by firing "scroll" on
// the list's node with the new offset in points (a float); the offset is kept
// between 0 and the content height less the viewport, and the node shows it
// as "scrollOffset" beside "rowCount", "cellHeight" and "contentHeight". When
// the list shrinks below a scrolled viewport, its last page shows, and it
// stays there when the list grows again.
// The scroll position belongs to the view description: views built anew (a
// page's Build) start at the top.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

namespace hui {

namespace detail {

// One shown row: its position in the whole list and its element.
template <class T>
struct ListSlot {
    std::size_t index = 0;
    T item;
    friend bool operator==(const ListSlot& a, const ListSlot& b) {
        return a.index == b.index && ValuesEqual(a.item, b.item);
    }
};

// An offset kept between the top and the last page of the content.
inline float ListOffset(std::size_t rows, float cellHeight, float viewport, float offset) {
    if (!std::isfinite(offset) || !(cellHeight > 0.f)) return 0.f;
    const float last = std::max(0.f, static_cast<float>(rows) * cellHeight - std::max(0.f, viewport));
    return std::clamp(offset, 0.f, last);
}

// The first row and the number of rows a viewport shows.
inline std::pair<std::size_t, std::size_t> ListWindow(std::size_t rows, float cellHeight, float viewport,
                                                      float offset) {
    if (rows == 0) return {0, 0};
    if (!(cellHeight > 0.f) || !(viewport > 0.f)) return {0, rows};
    const auto first = static_cast<std::size_t>(std::floor(ListOffset(rows, cellHeight, viewport, offset) / cellHeight));
    if (first >= rows) return {rows, 0};
    const auto shown = static_cast<std::size_t>(std::ceil(viewport / cellHeight)) + 1;
    return {first, std::min(shown, rows - first)};
}

// A list's rows, together with a watch that lives as long as they are
// followed (while the list is mounted).
class ListRowsBinding final : public ListBinding {
public:
    ListRowsBinding(std::shared_ptr<ListBinding> rows, std::function<Subscription()> alongside)
        : rows_(std::move(rows)), alongside_(std::move(alongside)) {}
    Subscription Watch(std::function<void()> fn) const override {
        Subscription sub = rows_->Watch(std::move(fn));
        sub.Absorb(alongside_());
        return sub;
    }
    std::unique_ptr<LoopRows> Start() const override { return rows_->Start(); }

private:
    std::shared_ptr<ListBinding> rows_;
    std::function<Subscription()> alongside_;
};

}  // namespace detail

class List : public ViewSetters<List> {
public:
    // builder(entry, index) returns the cell of one row.
    template <class T, class F>
        requires std::is_invocable_v<const F&, const T&, std::size_t>
    List(Bind<std::vector<T>> items, float cellHeight, F builder) : ViewSetters("List") {
        auto parts = std::make_shared<Parts<T, F>>(Parts<T, F>{std::move(items), cellHeight, std::move(builder)});
        rebuild_ = [parts](List& list, Bind<float> viewport) { list.Wire(parts, std::move(viewport)); };
        rebuild_(*this, Bind<float>(0.f));
    }

    // The viewport: these set the list's height and the rows it mounts.
    List& height(Bind<float> v) {
        rebuild_(*this, v);
        return ViewSetters<List>::height(std::move(v));
    }
    List& size(float w, float h) {
        width(w);
        return height(h);
    }

private:
    template <class T, class F>
    struct Parts {
        Bind<std::vector<T>> items;
        float cellHeight;
        F builder;
    };

    // Where the list is scrolled to and how many rows it has.
    struct Scroll {
        State<float> offset{0.f};
    };

    template <class T, class F>
    static std::size_t RowCount(const Parts<T, F>& parts) {
        if (const State<std::vector<T>>* state = parts.items.GetState()) return state->Get().size();
        return parts.items.Get().size();
    }

    template <class T, class F>
    void Wire(const std::shared_ptr<Parts<T, F>>& parts, Bind<float> viewport) {
        using Slot = detail::ListSlot<T>;
        auto scroll = std::make_shared<Scroll>();
        auto window = calc([parts, scroll, viewport] {
            std::vector<Slot> out;
            auto take = [&](const std::vector<T>& all) {
                const auto [first, count] =
                    detail::ListWindow(all.size(), parts->cellHeight, viewport.Get(), scroll->offset.Get());
                out.reserve(count);
                for (std::size_t i = first; i < first + count; ++i) out.push_back(Slot{i, all[i]});
            };
            // A state's vector is read in place: only the shown rows are copied.
            if (const State<std::vector<T>>* state = parts->items.GetState()) {
                take(state->Get());
            } else {
                take(parts->items.Get());
            }
            return out;
        });
        auto rowBuilder = [parts](const Slot& slot) { return View(parts->builder(slot.item, slot.index)); };
        auto key = [](const Slot& slot) { return slot.index; };
        // A change of the row count stores the offset kept on the new
        // content: a list that shrank to its last page and grows back stays
        // on that page instead of going back to an offset the user left.
        auto keepOffset = [parts, scroll, viewport] {
            return parts->items.Watch([parts, scroll, viewport] {
                scroll->offset.Set(detail::ListOffset(RowCount(*parts), parts->cellHeight, viewport.Get(),
                                                      scroll->offset.Get()));
            });
        };
        Mut().MutRare().list = std::make_shared<detail::ListRowsBinding>(
            std::make_shared<detail::TypedListBinding<Slot, decltype(key), decltype(rowBuilder)>>(
                Bind<std::vector<Slot>>(window), key, rowBuilder),
            keepOffset);
        prop(props::kCellHeight, parts->cellHeight);
        prop(props::kScrollOffset, Bind<float>(calc([parts, scroll, viewport] {
                 return detail::ListOffset(RowCount(*parts), parts->cellHeight, viewport.Get(), scroll->offset.Get());
             })));
        prop(props::kRowCount, Bind<int>(calc([parts] { return static_cast<int>(RowCount(*parts)); })));
        prop(props::kContentHeight,
             Bind<float>(calc([parts] { return static_cast<float>(RowCount(*parts)) * parts->cellHeight; })));
        on(events::kScroll, detail::Handler([parts, scroll, viewport](const any& a) {
            scroll->offset.Set(
                detail::ListOffset(RowCount(*parts), parts->cellHeight, viewport.Get(), a.value_or(0.f)));
        }));
    }

    std::function<void(List&, Bind<float>)> rebuild_;
};

}  // namespace hui
