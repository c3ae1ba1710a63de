#pragma once
// Controls and containers of the toolkit. Numeric style values (typographies,
// styles, sizes, modes) are stored as given.
#include <list>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

#include <hUI/block_progress.h>
#include <hUI/view.h>

namespace hui {

// Stacks and containers -----------------------------------------------------

template <class D>
class ContainerView : public ViewSetters<D> {
public:
    D& add(View child) {
        this->Mut().children.push_back(std::move(child));
        return this->self();
    }

protected:
    ContainerView(std::string_view kind, std::vector<View> children) : ViewSetters<D>(kind) {
        auto& own = this->d_->children;
        own.reserve(children.size());
        for (View& child : children) own.push_back(std::move(child));
    }
    // Straight into the description: no vector on the way.
    ContainerView(std::string_view kind, std::initializer_list<View> children) : ViewSetters<D>(kind) {
        this->d_->children.assign(children.begin(), children.end());
    }
};

class VerticalStack : public ContainerView<VerticalStack> {
public:
    VerticalStack(std::initializer_list<View> c = {}) : ContainerView("VerticalStack", c) {}
    explicit VerticalStack(std::vector<View> c) : ContainerView("VerticalStack", std::move(c)) {}
};
class HorizontalStack : public ContainerView<HorizontalStack> {
public:
    HorizontalStack(std::initializer_list<View> c = {}) : ContainerView("HorizontalStack", c) {}
    explicit HorizontalStack(std::vector<View> c) : ContainerView("HorizontalStack", std::move(c)) {}
};
// Children drawn on top of one another.
class LayeredStack : public ContainerView<LayeredStack> {
public:
    LayeredStack(std::initializer_list<View> c = {}) : ContainerView("LayeredStack", c) {}
    explicit LayeredStack(std::vector<View> c) : ContainerView("LayeredStack", std::move(c)) {}
};
class ScrollView : public ContainerView<ScrollView> {
public:
    explicit ScrollView(View content) : ContainerView("ScrollView", {std::move(content)}) {}
    // Named after their use.
    enum Direction : int {
        columnScroll = 0,  // the holiday picker's time columns
        listScroll = 1,    // a list or grid of entries: the holiday list, the lower-third selector
    };
    ScrollView& direction(Direction v) { return prop(props::kDirection, static_cast<int>(v)); }
};
// A view that reacts to presses as a whole.
class Pressable : public ContainerView<Pressable> {
public:
    explicit Pressable(View content) : ContainerView("Pressable", {std::move(content)}) {}
    // Backgrounds (image names or colour tokens) by control state; an empty
    // one falls back to the normal background (hUI/control_state.h).
    Pressable& stateBackgrounds(Bind<std::vector<std::string>> normalHoverPressedDisabledFocused) {
        return prop(props::kStateBackgrounds, std::move(normalHoverPressedDisabledFocused));
    }
    // Border colours by control state, in the same order and with the same
    // fallback as the backgrounds (StateBorderOf).
    Pressable& stateBorders(Bind<std::vector<std::string>> normalHoverPressedDisabledFocused) {
        return prop(props::kStateBorders, std::move(normalHoverPressedDisabledFocused));
    }
};

// Shows one of two views by a condition.
class Conditional : public ViewSetters<Conditional> {
public:
    Conditional(Bind<bool> condition, View whenTrue, View whenFalse = View()) : ViewSetters("Conditional") {
        detail::BranchRare& rare = d_->MutBranching();
        rare.selector = detail::MakeProp<bool>(std::move(condition));
        rare.branches.push_back({0, std::move(whenFalse)});
        rare.branches.push_back({1, std::move(whenTrue)});
    }
};

// Shows the view of the current value; a value without a view shows nothing.
class MultiConditional : public ViewSetters<MultiConditional> {
public:
    MultiConditional(Bind<int> value, std::map<int, View> cases) : ViewSetters("MultiConditional") {
        detail::BranchRare& rare = d_->MutBranching();
        rare.selector = detail::MakeProp<int>(std::move(value));
        rare.branches.reserve(cases.size());
        for (auto& [v, view] : cases) rare.branches.push_back({v, std::move(view)});
    }
    MultiConditional& add(int value, View view) {
        detail::SetBranch(Mut(), value, std::move(view));
        return *this;
    }
};

// A list model over a vector state.
template <class T>
class TypedListModel {
public:
    TypedListModel() = default;
    TypedListModel(Bind<std::vector<T>> items) : items_(std::move(items)) {}
    const Bind<std::vector<T>>& Items() const { return items_; }

private:
    Bind<std::vector<T>> items_;
};

namespace detail {

// What a row that follows its element is handed.
template <class T>
struct LoopRowCells {
    State<T> item;
    State<std::size_t> index;
};

// A builder taking the element by value builds its row from it; one taking
// Derived handles follows its element and position.
template <class T, class F>
constexpr bool kBuilderTakesValue = std::is_invocable_v<const F&, const T&, std::size_t> ||
                                    std::is_invocable_v<const F&, const T&, int> ||
                                    std::is_invocable_v<const F&, const T&>;

template <class T, class F>
View BuildLoopRow(const F& builder, const T& item, std::size_t index, const LoopRowCells<T>* cells) {
    if constexpr (std::is_invocable_v<const F&, const T&, std::size_t>) {
        return View(builder(item, index));
    } else if constexpr (std::is_invocable_v<const F&, const T&, int>) {
        return View(builder(item, static_cast<int>(index)));
    } else if constexpr (std::is_invocable_v<const F&, const T&>) {
        return View(builder(item));
    } else if constexpr (std::is_invocable_v<const F&, const Derived<T>&, const Derived<std::size_t>&>) {
        return View(builder(Derived<T>(cells->item), Derived<std::size_t>(cells->index)));
    } else {
        static_assert(std::is_invocable_v<const F&, const Derived<T>&>,
                      "a row builder takes (const T&[, index]) or (const Derived<T>&[, const Derived<std::size_t>&])");
        return View(builder(Derived<T>(cells->item)));
    }
}

struct NoKey {};

template <class T, class KeyFn>
struct LoopKey {
    using type = std::decay_t<std::invoke_result_t<const KeyFn&, const T&>>;
};
template <class T>
struct LoopKey<T, NoKey> {
    using type = NoKey;
};

// Rows of a loop over a vector of T. Keyed loops (KeyFn given) match rows by
// key through a hash map, so any reordering costs linear time; other loops
// match by element equality, trimming the unchanged ends first.
template <class T, class KeyFn, class F>
class TypedLoopRows final : public LoopRows {
public:
    static constexpr bool kKeyed = !std::is_same_v<KeyFn, NoKey>;
    static constexpr bool kFollows = !kBuilderTakesValue<T, F>;
    using K = typename LoopKey<T, KeyFn>::type;

    struct Parts {
        Bind<std::vector<T>> list;
        KeyFn key;
        F builder;
    };

    explicit TypedLoopRows(std::shared_ptr<const Parts> parts) : parts_(std::move(parts)) {}

    void Match(std::vector<std::size_t>& from) override {
        std::vector<T> next = parts_->list.Get();
        const std::size_t n = next.size();
        from.assign(n, kNew);
        std::vector<K> keys;
        if constexpr (kKeyed) {
            keys.reserve(n);
            for (const T& item : next) keys.push_back(parts_->key(item));
            MatchByKey(keys, from);
        } else {
            MatchByEquality(next, from);
        }
        pending_.clear();
        pending_.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t j = from[i];
            // A row built from its element's value cannot follow a change.
            if constexpr (!kFollows)
                if (j != kNew && !ValuesEqual(rows_[j].item, next[i])) from[i] = j = kNew;
            Row row{std::move(next[i]), j == kNew ? nullptr : std::move(rows_[j].cells), {}};
            if constexpr (kKeyed) row.key = std::move(keys[i]);
            pending_.push_back(std::move(row));
        }
        rows_.clear();
    }

    View Build(std::size_t i) override {
        Row& row = pending_[i];
        if constexpr (kFollows) row.cells = std::make_shared<LoopRowCells<T>>(LoopRowCells<T>{State<T>(row.item), State<std::size_t>(i)});
        return BuildLoopRow<T>(parts_->builder, row.item, i, row.cells.get());
    }

    void Commit() override {
        rows_ = std::move(pending_);
        pending_.clear();
        if constexpr (kFollows) {
            // Kept rows refresh their bindings; new ones already hold both. The
            // mounter holds off updates of this loop until the commit ends.
            for (std::size_t i = 0; i < rows_.size(); ++i) {
                auto cells = rows_[i].cells;
                cells->item.Set(rows_[i].item);
                if (i < rows_.size()) cells->index.Set(i);
            }
        }
    }

private:
    struct Row {
        T item;
        std::shared_ptr<LoopRowCells<T>> cells;
        K key;
    };

    void MatchByKey(const std::vector<K>& keys, std::vector<std::size_t>& from) {
        const std::size_t m = rows_.size();
        // Rows sharing a key are taken in order.
        std::unordered_map<K, std::size_t> first;
        first.reserve(m);
        std::vector<std::size_t> nextSame(m, kNew);
        for (std::size_t j = m; j-- > 0;) {
            auto [it, inserted] = first.try_emplace(rows_[j].key, j);
            if (!inserted) {
                nextSame[j] = it->second;
                it->second = j;
            }
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            auto it = first.find(keys[i]);
            if (it == first.end() || it->second == kNew) continue;
            from[i] = it->second;
            it->second = nextSame[it->second];
        }
    }

    void MatchByEquality(const std::vector<T>& next, std::vector<std::size_t>& from) {
        const std::size_t n = next.size(), m = rows_.size();
        std::size_t head = 0;
        while (head < n && head < m && ValuesEqual(rows_[head].item, next[head])) {
            from[head] = head;
            ++head;
        }
        std::size_t tail = 0;
        while (tail < n - head && tail < m - head && ValuesEqual(rows_[m - 1 - tail].item, next[n - 1 - tail])) {
            from[n - 1 - tail] = m - 1 - tail;
            ++tail;
        }
        std::vector<bool> used(m, false);
        for (std::size_t i = head; i < n - tail; ++i) {
            for (std::size_t j = head; j < m - tail; ++j) {
                if (!used[j] && ValuesEqual(rows_[j].item, next[i])) {
                    used[j] = true;
                    from[i] = j;
                    break;
                }
            }
        }
    }

    std::shared_ptr<const Parts> parts_;
    std::vector<Row> rows_;
    std::vector<Row> pending_;
};

template <class T, class KeyFn, class F>
class TypedListBinding final : public ListBinding {
public:
    using Rows = TypedLoopRows<T, KeyFn, F>;
    TypedListBinding(Bind<std::vector<T>> list, KeyFn key, F builder)
        : parts_(std::make_shared<typename Rows::Parts>(typename Rows::Parts{std::move(list), std::move(key), std::move(builder)})) {}
    Subscription Watch(std::function<void()> fn) const override { return parts_->list.Watch(std::move(fn)); }
    std::unique_ptr<LoopRows> Start() const override { return std::make_unique<Rows>(parts_); }

private:
    std::shared_ptr<const typename Rows::Parts> parts_;
};

}  // namespace detail

// Loops show one row per element of a list model. A row builder takes the
// element by value (and, if it asks, the index it was built at), or takes
// Derived handles of its element and index and then follows both.
//
// Without a key, a row is kept while its element stays equal, and a changed
// element gets a new row. With a key function (element -> hashable key), a
// row is identified by its key: it keeps its node and state when it moves,
// and a changed element under the same key refreshes a following row in
// place (a row built from the value is built again).
template <class D>
class LoopBase : public ViewSetters<D> {
protected:
    template <class T, class KeyFn, class F>
    LoopBase(std::string_view kind, const TypedListModel<T>& model, KeyFn key, F builder) : ViewSetters<D>(kind) {
        this->d_->MutRare().list = std::make_shared<detail::TypedListBinding<T, KeyFn, F>>(model.Items(), std::move(key),
                                                                                  std::move(builder));
    }
};

class Loop : public LoopBase<Loop> {
public:
    template <class T, class F>
    Loop(const TypedListModel<T>& model, F builder) : LoopBase("Loop", model, detail::NoKey{}, std::move(builder)) {}
    template <class T, class KeyFn, class F>
    Loop(const TypedListModel<T>& model, KeyFn key, F builder)
        : LoopBase("Loop", model, std::move(key), std::move(builder)) {}
};
// A loop laid out as an accessible list.
class ListLoop : public LoopBase<ListLoop> {
public:
    template <class T, class F>
    ListLoop(const TypedListModel<T>& model, F builder)
        : LoopBase("ListLoop", model, detail::NoKey{}, std::move(builder)) {}
    template <class T, class KeyFn, class F>
    ListLoop(const TypedListModel<T>& model, KeyFn key, F builder)
        : LoopBase("ListLoop", model, std::move(key), std::move(builder)) {}
};

// Tabs: one child per tab, each with its own visibility.
class TabView : public ContainerView<TabView> {
public:
    explicit TabView(Bind<int> selected) : ContainerView("TabView", {}) { prop(props::kSelectedIndex, std::move(selected)); }
    // The title is fixed or follows a binding.
    TabView& tab(Bind<std::string> title, View content, Bind<bool> tabVisible = true) {
        content.prop(props::kTabTitle, std::move(title)).prop(props::kTabVisible, std::move(tabVisible));
        return add(std::move(content));
    }
};

// Controls ---------------------------------------------------------------

class Text : public ViewSetters<Text> {
public:
    // Typography codes (the host's numbering). The role names say where the
    // settings pages use a code.
    enum Typography : int {
        dialogTitle = 5,  // the assistant's consent dialogs
        cardTitle = 7,  // a lower-third item's title
        entryName = 9,  // a holiday list's entry name
        listTitle = 10,
        display2 = 11,
        display3 = 12,
        smallCaption = 14,
        introTitle = 17,  // a first-use introduction's title
        pageTitle = 18,
        sectionTitle = 19,
        bodyLargeBold = 20,
        body = 21,
        itemTitle = 22,
        subtitle = 22,
        caption = 23,
        itemDescription = 24,
        bodyLarge = 25,
    };
    // wrap: lines break at the width; multilineCenterAlign: wrapped and centred.
    enum WrapMode : int { noWrap = 0, wrap = 1, multilineCenterAlign = 2 };
    // A colour stop of a linear text gradient: a colour token at a position 0..1.
    struct GradientStop {
        std::string color;
        float position = 0.f;
        friend bool operator==(const GradientStop&, const GradientStop&) = default;
    };
    static constexpr Prop<std::vector<GradientStop>> kTextGradient{"textGradient"};
    explicit Text(Bind<std::string> text = std::string()) : ViewSetters("Text") { prop(props::kText, std::move(text)); }
    Text& typography(Typography v) { return prop(props::kTypography, static_cast<int>(v)); }
    // The text is HTML markup, rendered from the safe subset of
    // hUI/html_text.h; the node keeps the markup.
    Text& html(Bind<bool> v) { return prop(props::kHtml, std::move(v)); }
    // No stops: the plain colour.
    enum GradientMode : int { linearGradient = 0 };
    Text& textGradient(Bind<std::vector<GradientStop>> stops, GradientMode mode = linearGradient) {
        prop(props::kGradientMode, static_cast<int>(mode));
        return prop(kTextGradient, std::move(stops));
    }
    Text& color(Bind<std::string> token) { return prop(props::kColor, std::move(token)); }
    Text& wrapMode(WrapMode v) { return prop(props::kWrapMode, static_cast<int>(v)); }
    Text& maxLines(int v) { return prop(props::kMaxLines, v); }
    enum TextAlign : int {
        centredText = 1,  // the holiday dialogs' titles and the picker's time column
    };
    Text& textAlign(TextAlign v) { return prop(props::kTextAlign, static_cast<int>(v)); }
    Text& selectable(bool v) { return prop(props::kSelectable, v); }
};

class Link : public ViewSetters<Link> {
public:
    enum DestType : int { url = 0, action = 1 };
    // Named after their use.
    enum LinkType : int {
        plainLink = 0,   // the host-tools rows' links
        inlineLink = 1,  // a link inside a line of text: the version dialog, a switch's description
    };
    // The text may carry link markup; a plain text is one link to destination.
    explicit Link(Bind<std::string> text = std::string()) : ViewSetters("Link") { prop(props::kText, std::move(text)); }
    Link& destination(Bind<std::string> v) { return prop(props::kDestination, std::move(v)); }
    Link& linkType(LinkType v) { return prop(props::kLinkType, static_cast<int>(v)); }
    // kWebAddress: a click opens the destination through the host's openUrl
    // function, when one is registered.
    // It is the host's code 1, the kind onLinkClicked reports as `action`.
    static constexpr DestType kWebAddress = action;
    Link& destinationType(DestType v) { return prop(props::kDestinationType, static_cast<int>(v)); }
    Link& typography(Text::Typography v) { return prop(props::kTypography, static_cast<int>(v)); }
    Link& color(Bind<std::string> token) { return prop(props::kColor, std::move(token)); }
    Link& wrapMode(Text::WrapMode v) { return prop(props::kWrapMode, static_cast<int>(v)); }
    // What a click on a link reports: the destination kind the link was
    // given and the target of the clicked segment.
    struct Click {
        int destinationType = 0;
        std::string target;
        friend bool operator==(const Click&, const Click&) = default;
    };
    // Called with the destination kind and target of the clicked segment.
    Link& onLinkClicked(std::function<void(DestType, const std::string&)> fn) {
        return on(events::kLinkClicked, fn ? detail::Handler([fn = std::move(fn)](const any& a) {
            if (const Click* click = a.get_if<Click>()) {
                fn(DestType(click->destinationType), click->target);
            } else {
                fn(DestType(0), a.value_or(std::string()));
            }
        })
                                     : detail::Handler());
    }
};

class BasicButton : public ViewSetters<BasicButton> {
public:
    enum Style : int { primary = 0, secondary = 1, tertiary = 2, dangerPrimary = 5, dangerSecondary = 6 };
    // Named after their use.
    enum Size : int {
        dialogButton = 0,  // a dialog's or a page's buttons
        inlineButton = 1,  // a button inside a row, a card or a panel
        largeButton = 2,   // an introduction's or the remote audio control's wide button
    };
    static constexpr Prop<Style> kStyle{"style", PropRole::layout};
    explicit BasicButton(Bind<std::string> text = std::string()) : ViewSetters("BasicButton") {
        prop(props::kText, std::move(text));
    }
    BasicButton& style(Bind<Style> v) { return prop(kStyle, std::move(v)); }
    BasicButton& buttonSize(Size v) { return prop(props::kButtonSize, static_cast<int>(v)); }
    BasicButton& icon(Bind<std::string> v) { return prop(props::kIcon, std::move(v)); }
    BasicButton& loading(Bind<bool> v) { return prop(props::kLoading, std::move(v)); }
};

class IconButton : public ViewSetters<IconButton> {
public:
    // Named after their use.
    enum Style : int {
        inlineIcon = 1,    // an action inside a row or a card (copy, check, contact)
        pageIcon = 2,      // the pages' information, back and close buttons
        selectorIcon = 3,  // the lower-third selector's swap button
    };
    enum Size : int {
        pageIconSize = 0,     // every page's icon buttons
        compactIconSize = 1,  // an icon button in a dense row (a menu option, a selector)
    };
    // The design-system icon of the pages' information buttons.
    static constexpr const char* kInformationIcon = "_VelumIcon_Information";
    explicit IconButton(Bind<std::string> icon = std::string()) : ViewSetters("IconButton") {
        prop(props::kIcon, std::move(icon));
    }
    IconButton& style(Style v) { return prop(props::kStyle, static_cast<int>(v)); }
    IconButton& buttonSize(Size v) { return prop(props::kButtonSize, static_cast<int>(v)); }
    // Moves the drawn icon by (x, y) points from where layout puts it.
    IconButton& offset(float x, float y) { return prop(props::kOffsetX, x).prop(props::kOffsetY, y); }
    // Shows an activity indicator in place of the icon while true.
    IconButton& loading(Bind<bool> v) { return prop(props::kLoading, std::move(v)); }
};

class Image : public ViewSetters<Image> {
public:
    // Design-system icons are named with this prefix. As a file name, an icon
    // name with the prefix has it replaced by "Icon" and ".svg" appended
    // unless it already holds ".svg"; other names are files already.
    static constexpr const char* ICON_PREFIX = "_VelumIcon_";
    static std::string IconFileName(const std::string& name) {
        const std::string prefix = ICON_PREFIX;
        if (name.compare(0, prefix.size(), prefix) != 0) return name;
        std::string file = "Icon" + name.substr(prefix.size());
        if (file.find(".svg") == std::string::npos) file += ".svg";
        return file;
    }
    explicit Image(Bind<std::string> name = std::string()) : ViewSetters("Image") { prop(props::kImage, std::move(name)); }
    Image& animated(bool v) { return prop(props::kAnimated, v); }
    // Tints a two-tone image: its first colour becomes `first`, its second
    // `second` (hex colours or colour tokens; empty keeps the image's own).
    Image& hexColors(Bind<std::string> first, Bind<std::string> second) {
        prop(props::kHexColor1, std::move(first));
        return prop(props::kHexColor2, std::move(second));
    }
    // How the picture fills its frame (the host's content-mode codes).
    enum ContentMode : int { scaleToFill = 0, aspectFit = 1, aspectFill = 2 };
    Image& contentMode(ContentMode v) { return prop(props::kContentMode, static_cast<int>(v)); }
    // An animated picture starts over at its end while `looping` is set and
    // runs while `playing` is set.
    Image& looping(Bind<bool> v) { return prop(props::kLooping, std::move(v)); }
    Image& playing(Bind<bool> v) { return prop(props::kPlaying, std::move(v)); }
};

// Plays a video file. Nothing is decoded on this machine: the node keeps the
// path, the volume and the replay flag, and plays while its bound `playing`
// flag is set (Node::Get(props::kPlaying) tells a test).
class VideoPlayer : public ViewSetters<VideoPlayer> {
public:
    explicit VideoPlayer(Bind<std::string> path = std::string()) : ViewSetters("VideoPlayer") {
        prop(props::kPath, std::move(path));
    }
    // 0 (muted) to 1.
    VideoPlayer& volume(float v) { return prop(props::kVolume, v); }
    // Starts over at the end.
    VideoPlayer& replayAtEnd(bool v) { return prop(props::kReplay, v); }
    VideoPlayer& playing(Bind<bool> v) { return prop(props::kPlaying, std::move(v)); }
};

class Toggle : public ViewSetters<Toggle> {
public:
    // Named after its use.
    enum Size : int { settingSwitch = 0 };  // the settings pages' switches
    explicit Toggle(Bind<bool> on = false) : ViewSetters("Toggle") { prop(props::kOn, std::move(on)); }
    Toggle& toggleSize(Size v) { return prop(props::kToggleSize, static_cast<int>(v)); }
    Toggle& onChange(std::function<void(bool)> fn) {
        return on(events::kChange, fn ? detail::Handler([fn = std::move(fn)](const any& a) { fn(a.value_or(false)); }) : detail::Handler());
    }
};

class Checkbox : public ViewSetters<Checkbox> {
public:
    enum Status : int { unchecked = 0, checked = 1, mixed = 2 };
    static constexpr Prop<Status> kStatus{"status", PropRole::userValue};
    explicit Checkbox(Bind<Status> status = unchecked, Bind<std::string> text = std::string())
        : ViewSetters("Checkbox") {
        prop(kStatus, std::move(status));
        prop(props::kText, std::move(text));
    }
    Checkbox& onChange(std::function<void(Status)> fn) {
        return on(events::kChange, fn ? detail::Handler([fn = std::move(fn)](const any& a) { fn(a.value_or(unchecked)); })
                               : detail::Handler());
    }
};

class Slider : public ViewSetters<Slider> {
public:
    explicit Slider(Bind<float> value = 0.f) : ViewSetters("Slider") {
        prop(props::kValue, std::move(value));
        prop(props::kMin, 0.f);
        prop(props::kMax, 1.f);
    }
    Slider& range(float lo, float hi) { return prop(props::kMin, lo).prop(props::kMax, hi); }
    // A range whose ends follow their bindings.
    Slider& range(Bind<float> lo, Bind<float> hi) { return prop(props::kMin, std::move(lo)).prop(props::kMax, std::move(hi)); }
    // Shows the value in a tooltip while the thumb is dragged.
    Slider& showToolTip(bool v) { return prop(props::kShowToolTip, v); }
    Slider& step(float v) { return prop(props::kStep, v); }
    Slider& onChange(std::function<void(float)> fn) {
        return on(events::kChange, fn ? detail::Handler([fn = std::move(fn)](const any& a) { fn(a.value_or(0.f)); }) : detail::Handler());
    }
};

class Dropdown : public ViewSetters<Dropdown> {
public:
    Dropdown(Bind<std::vector<std::string>> options, Bind<int> selectedIndex) : ViewSetters("Dropdown") {
        prop(props::kOptions, std::move(options));
        prop(props::kSelectedIndex, std::move(selectedIndex));
    }
    // A drop-down whose options are added afterwards; `text` is what the
    // closed control shows.
    explicit Dropdown(Bind<std::string> text) : ViewSetters("Dropdown") { prop(props::kText, std::move(text)); }
    // Adds one option shown as a styled text row. Rows follow the plain
    // options of `options`/`option` in index order.
    Dropdown& DoOptionArgs(Text row) {
        Mut().children.push_back(View(row));
        return *this;
    }
    // The plain options as a bound list; the control follows changes of it.
    Dropdown& option(Bind<std::list<std::string>> options) {
        return prop(props::kOptions, Bind<std::vector<std::string>>(calc([options] {
                        auto list = options.Get();
                        return std::vector<std::string>(list.begin(), list.end());
                    })));
    }
    Dropdown& select(Bind<int> index) { return prop(props::kSelectedIndex, std::move(index)); }
    // What the closed control shows while its index names no option.
    Dropdown& placeholder(Bind<std::string> v) { return prop(props::kPlaceholder, std::move(v)); }
    // Named after their use.
    enum Size : int {
        settingRow = 0,  // a settings page's row
        panelRow = 1,    // a panel's or a dialog's row
    };
    Dropdown& dropdownSize(Size v) { return prop(props::kDropdownSize, static_cast<int>(v)); }
    // The open list shows every option at its full width.
    Dropdown& fullDisplay(bool v) { return prop(props::kFullDisplay, v); }
    // Runs when the user opens the list, before a choice.
    Dropdown& onOpened(std::function<void()> fn) {
        return on(events::kOpened, fn ? detail::Handler([fn = std::move(fn)](const any&) { fn(); }) : detail::Handler());
    }
    Dropdown& editable(bool v) { return prop(props::kEditable, v); }
    Dropdown& onChange(std::function<void(int)> fn) {
        return on(events::kChange, fn ? detail::Handler([fn = std::move(fn)](const any& a) { fn(a.value_or(0)); }) : detail::Handler());
    }
    // Drop-down styles: 0 a plain list, 1 a search box the user types into
    // above the list (editable).
    enum Style : int { styleList = 0, styleSearch = 1 };
    Dropdown& style(Style v) { return prop(props::kDropdownStyle, static_cast<int>(v)); }
    // What an editable drop-down shows while nothing is typed or picked.
    Dropdown& label(Bind<std::string> v) { return prop(props::kLabel, std::move(v)); }
    // Option rows of styled texts bound to a list: each row shows its texts
    // side by side and follows the list. A row whose first text is disabled
    // is shown but cannot be picked. Rows follow the plain options in index
    // order, like the rows of DoOptionArgs.
    Dropdown& mixedStyleOption(Bind<std::vector<std::vector<Text>>> rows);
    // The text typed into an editable drop-down, whole, at each change; the
    // selection is left as it is.
    Dropdown& onEditTextChanged(std::function<void(const std::string&)> fn) {
        return on(events::kEditTextChanged, fn ? detail::Handler([fn = std::move(fn)](const any& a) { fn(a.value_or(std::string())); })
                                        : detail::Handler());
    }
};

class RadioButton : public ViewSetters<RadioButton> {
public:
    RadioButton(Bind<std::string> text, int value) : ViewSetters("RadioButton") {
        prop(props::kText, std::move(text));
        prop(props::kChoiceValue, value);
    }
};

// Holds radio buttons; selecting one writes its value into `selected`.
class RadioButtonGroup : public ContainerView<RadioButtonGroup> {
public:
    RadioButtonGroup(Bind<int> selected, std::initializer_list<View> buttons = {})
        : ContainerView("RadioButtonGroup", buttons) {
        prop(props::kSelected, std::move(selected));
    }
    RadioButtonGroup& onChange(std::function<void(int)> fn) {
        return on(events::kChange, fn ? detail::Handler([fn = std::move(fn)](const any& a) { fn(a.value_or(0)); }) : detail::Handler());
    }
};

class InputField : public ViewSetters<InputField> {
public:
    explicit InputField(Bind<std::string> text = std::string()) : ViewSetters("InputField") {
        prop(props::kText, std::move(text));
    }
    InputField& placeholder(Bind<std::string> v) { return prop(props::kPlaceholder, std::move(v)); }
    InputField& maxLength(int v) { return prop(props::kMaxLength, v); }
    // Shows how many characters the text holds, against maxLength when set
    // ("12/200"); the node's Shown() gives that text.
    InputField& showCount(bool v) { return prop(props::kShowCount, v); }
    // A button that empties the text (Node::Clear), shown while there is text.
    InputField& clearButton(bool v) { return prop(props::kClearButton, v); }
    InputField& multiLine(bool v) { return prop(props::kMultiLine, v); }
    // styleNumber is a field for a whole number; the other codes are named
    // after their use.
    enum Style : int {
        styleNumber = 1,
        styleBoxed = 7,  // a bordered multi-line box: a comment, a voicemail text, a meeting topic
    };
    InputField& style(Style v) { return prop(props::kStyle, static_cast<int>(v)); }
    InputField& typography(Text::Typography v) { return prop(props::kTypography, static_cast<int>(v)); }
    // The field grows with its lines instead of keeping its height.
    InputField& autoHeight(bool v) { return prop(props::kAutoHeight, v); }
    // An image drawn at the field's trailing edge while the pointer is over it.
    InputField& trailingHoverImage(Bind<std::string> v) { return prop(props::kTrailingHoverImage, std::move(v)); }
    // Return neither adds a line nor reaches the field's handlers.
    InputField& disableEnter(bool v) { return prop(props::kDisableEnter, v); }
    InputField& textColor(Bind<std::string> token) { return prop(props::kTextColor, std::move(token)); }
    // The user may select and copy the text but not change it.
    InputField& readOnly(bool v) { return prop(props::kReadOnly, v); }
    // A number field's range; the upper end may follow its binding.
    InputField& numberRange(Bind<int> lo, Bind<int> hi) { return prop(props::kNumberMin, std::move(lo)).prop(props::kNumberMax, std::move(hi)); }
    // A number field's up-arrow stepper: the "Up" key (or its arrow) adds one
    // to the leading number, kept within the range.
    InputField& upArrow(bool v) { return prop(props::kUpArrow, v); }
    // The unit shown after a number field's text ("s"); not part of the text.
    InputField& unitSuffix(Bind<std::string> v) { return prop(props::kUnitSuffix, std::move(v)); }
    InputField& onChange(std::function<void(const std::string&)> fn) {
        return on(events::kChange, fn ? detail::Handler([fn = std::move(fn)](const any& a) { fn(a.value_or(std::string())); })
                               : detail::Handler());
    }
};

class Divider : public ViewSetters<Divider> {
public:
    Divider() : ViewSetters("Divider") {}
};
class Spacer : public ViewSetters<Spacer> {
public:
    Spacer() : ViewSetters("Spacer") {}
    Spacer(float w, float h) : ViewSetters("Spacer") { size(w, h); }
};
class Loading : public ViewSetters<Loading> {
public:
    Loading() : ViewSetters("Loading") {}
};
class Avatar : public ViewSetters<Avatar> {
public:
    explicit Avatar(Bind<std::string> image = std::string(), Bind<std::string> name = std::string())
        : ViewSetters("Avatar") {
        prop(props::kImage, std::move(image));
        prop(props::kText, std::move(name));
    }
    enum Size : int {
        accountAvatar = 5,  // the account page's picture
    };
    Avatar& avatarSize(Size v) { return prop(props::kAvatarSize, static_cast<int>(v)); }
};
class Badge : public ViewSetters<Badge> {
public:
    // The host's badge style codes (colour and emphasis).
    // Named after their use.
    enum Style : int {
        plainBadge = 0,    // a label beside a title: a saved transcript, an emergency address
        expiredBadge = 1,  // a holiday entry whose dates have passed
        riskBadge = 6,     // the deepfake risk dialog's probability
        newBadge = 9,      // a feature or a setting that is new
    };
    explicit Badge(Bind<std::string> text = std::string()) : ViewSetters("Badge") { prop(props::kText, std::move(text)); }
    Badge& badgeStyle(Bind<Style> v) {
        return prop(props::kBadgeStyle, Bind<int>(calc([v] { return static_cast<int>(v.Get()); })));
    }
    // Moves the drawn badge by (x, y) points from where layout puts it.
    Badge& offset(float x, float y) { return prop(props::kOffsetX, x).prop(props::kOffsetY, y); }
};
class Progress : public ViewSetters<Progress> {
public:
    // What the value measures against: fraction 0..1, or percent 0..100.
    // ratio: the value is the bar's ratio as given (the host's code 0).
    enum Scale : int { ratio = 0, fraction = 1, percent = 2 };
    explicit Progress(Bind<float> value = 0.f) : ViewSetters("Progress") { prop(props::kValue, std::move(value)); }
    // The bar's fill colour token, drawn where no colour range holds the value.
    Progress& color(Bind<std::string> token) { return prop(props::kColor, std::move(token)); }
    // Values in [from, to) draw in this token instead; the first range added wins.
    Progress& colorRange(float from, float to, const std::string& token) {
        ranges_.push_back(ColorRange{from, to, ColorPair{token, std::string()}});
        return prop(BlockProgress::kColorRanges, ranges_);
    }
    Progress& scale(Scale v) { return prop(props::kScale, static_cast<int>(v)); }

private:
    std::vector<ColorRange> ranges_;
};

// A card that can be selected, holding a picture and a caption.
class SelectiveCard : public ContainerView<SelectiveCard> {
public:
    SelectiveCard(Bind<bool> selected, View content) : ContainerView("SelectiveCard", {std::move(content)}) {
        prop(props::kIsSelected, std::move(selected));
    }
    // A card standing for `value` in a group of cards bound to one value: it
    // is selected while the group value equals `value`, and a click stores
    // `value` into the group value.
    explicit SelectiveCard(int value) : ContainerView("SelectiveCard", {}) {
        prop(props::kChoiceValue, value);
        prop(props::kIsSelected, false);
    }
    SelectiveCard& groupValue(Bind<int> group) {
        const auto* own = detail::FindProp(*d_, props::kChoiceValue);
        const int value = own ? own->Get().value_or(0) : 0;
        prop(props::kIsSelected, calc([group, value] { return group.Get() == value; }));
        return prop(props::kGroupValue, std::move(group));
    }
    SelectiveCard& fillImage(Bind<std::string> image) { return prop(props::kFillImage, std::move(image)); }
    SelectiveCard& selectedFrameRadius(float v) { return prop(props::kSelectedFrameRadius, v); }
    SelectiveCard& selectedFrameWidth(float v) { return prop(props::kSelectedFrameWidth, v); }
};

// The accent-theme chooser: writes the chosen theme into `theme`.
// Built without a theme, it shows previews of one accent theme (`themeMode`)
// in two contrasts and lets the user choose the contrast: selecting preview i
// (Node::Select) writes i into `colorMode`.
class ThemeModeSelector : public ViewSetters<ThemeModeSelector> {
public:
    enum ColorMode : int { darkContrast = 0, lightContrast = 1 };
    enum ThemeMode : int { classic = 0, bloom = 1, agave = 2, rose = 3 };
    ThemeModeSelector() : ViewSetters("ThemeModeSelector") {}
    explicit ThemeModeSelector(Bind<int> theme) : ViewSetters("ThemeModeSelector") { prop(props::kSelected, std::move(theme)); }
    ThemeModeSelector& colorMode(Bind<int> mode) { return prop(props::kColorMode, std::move(mode)); }
    ThemeModeSelector& themeMode(Bind<int> mode) { return prop(props::kThemeMode, std::move(mode)); }
};

}  // namespace hui
