/*
 * Keeps the host's item list, values and host state as parsed documents and derives the panel's
 * rows from them. A host call changes the documents under the mutex on its own thread, then hands
 * its effect on toolkit states and windows to RunOnMain. PublishItems rebuilds the row list from
 * whatever the documents hold when it runs, while UpdateHostState tries to push a single change
 * into a row already on screen. Edits travel the other way through CommitValue, which stores them
 * and tells the sink. The selector popup is opened, hidden and released here too, with its window
 * events arriving back as sink callbacks. Sink calls and state changes happen with the mutex
 * released, because it is not recursive.
 */
#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h"

#include <climits>
#include <cmath>
#include <unordered_set>
#include <utility>

#include <hUI/environment.h>
#include <vekbase/logging.h>
#include <vekbase/refused_input.h>
#include <vekbase/run_loop.h>

#include "hUIModule/hUIModule/hui_dialog_window.h"
#include "hUIModule/hUIModule/hui_outside_json.h"
#include "hVideoUIVelum/LowerThirdSettings/lower_third_item_rows.h"
#include "hVideoUIVelum/LowerThirdSettings/lower_third_selector_row.h"

using namespace lower_third_settings;

CLowerThirdSettingsMgr* CLowerThirdSettingsMgr::s_instance = nullptr;

namespace {

// The two positions are treated apart: CommitValue does not store them in values, and
// UpdateHostState can push them as text into a live field.
bool IsPositionKey(const std::string& key) { return key == kPosXKey || key == kPosYKey; }

// A host document that is not empty but cannot be read says why, once.
void ReportUnreadable(const std::string& text, const char* what) {
    // An empty text is how the host sends nothing, so it is not reported.
    if (text.empty()) return;
    logging::ReportRefusedInput("lower third", text.size() > hui_json::kMaxOutsideJsonBytes
                                                   ? std::string(what) + " exceeds the maximum size"
                                                   : std::string(what) + " is not a readable JSON object");
}

// The object text parses to, or an empty object.
Json::Value ReadObjectOrEmpty(const std::string& text, const char* what) {
    // A failed or non-object document gives an empty object, so callers can look up members
    // without testing the type first.
    Json::Value parsed;
    if (!text.empty() && hui_json::ReadOutsideJson(text, parsed) && parsed.isObject()) return parsed;
    ReportUnreadable(text, what);
    return Json::Value(Json::objectValue);
}

}  // namespace

CLowerThirdSettingsMgr::CLowerThirdSettingsMgr() { s_instance = this; }

// The window goes first and directly: a half posted through RunOnMain would find alive_ expired
// and never run. Resetting alive_ turns work still in the queue into no-ops. The record is cleared
// only if it still names this manager, since a newer one may have replaced it.
CLowerThirdSettingsMgr::~CLowerThirdSettingsMgr() {
    DestroySelectorNow();
    alive_.reset();
    if (s_instance == this) s_instance = nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    sink = nullptr;
}

std::int64_t CLowerThirdSettingsMgr::SteadyNowMs() { return Vek::RunLoop::Main().NowMs(); }

// Keeps call order across threads. If a worker's SetValues is queued (count 1) and the main thread
// then calls Reset, Reset must not run at once and be overwritten by the older call, so it is
// queued too (count 2).
void CLowerThirdSettingsMgr::RunOnMain(std::function<void()> half) {
    bool now = false;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // The count and the thread are tested under one lock, so a half is either counted before
        // this test or comes after it in order.
        if (queuedHalves_ == 0 && Vek::RunLoop::Main().IsMainThread()) {
            now = true;
        } else {
            ++queuedHalves_;
        }
    }
    if (now) {
        // Runs after queueMutex_ is released, so that a half may itself call RunOnMain without
        // deadlock.
        half();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    hui::Environment::Instance().PostTask([this, alive, half = std::move(half)] {
        // Tested before any member is touched, because the manager may be gone by the time the
        // task runs.
        if (alive.expired()) return;
        {
            std::lock_guard<std::mutex> lock(queueMutex_);
            // Counted down before the half runs, so a host call made from inside the last queued
            // half runs at once, nested in it.
            --queuedHalves_;
        }
        half();
    });
}

// Users of the sink copy the pointer under the mutex and call it afterwards, so a new sink counts
// from the next copy on.
void CLowerThirdSettingsMgr::SetSink(IHUILowerThirdSettingsSink* newSink) {
    std::lock_guard<std::mutex> lock(mutex);
    sink = newSink;
}

// The old schema is cleared before reading, so an empty or failed text leaves no earlier items
// behind and the panel is published empty.
void CLowerThirdSettingsMgr::SetItemsJson(const std::string& itemsJson) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        schema.Clear();
        if (!itemsJson.empty()) {
            if (!ReadItemList(itemsJson, schema.items)) ReportUnreadable(itemsJson, "item list");
            for (std::size_t i = 0; i < schema.items.size(); ++i) {
                const ItemSpec& itemDef = schema.items[i];
                if (!itemDef.showWhenKey.empty()) schema.showWhenKeys.insert(itemDef.showWhenKey);
                // With a repeated key the last item wins: for a, b, a the index of a ends at 2.
                // PublishItems follows the same rule in its own map.
                schema.indexByKey[itemDef.key] = i;
            }
        }
    }
    RunOnMain([this] { PublishItems(); });
}

// Replaces both documents in one locked step, so a publish cannot pair new values with an old host
// state. The key order is scanned from the raw text, because the parsed object does not keep it.
void CLowerThirdSettingsMgr::SetValues(const std::string& valuesJson, const std::string& hostStateJson) {
    bool visible = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        hostState = ReadObjectOrEmpty(hostStateJson, "host state");
        values = Json::Value(Json::objectValue);
        valueKeyOrder.clear();
        if (!valuesJson.empty()) {
            // An over-long text is refused whole: neither read nor scanned.
            if (valuesJson.size() <= hui_json::kMaxOutsideJsonBytes) valueKeyOrder = ScanValueKeyOrder(valuesJson);
            values = ReadObjectOrEmpty(valuesJson, "values");
        }
        // The const cast picks the lookup that does not insert a null member. The result is
        // captured by value, so the queued half applies this call's visibility even if a later
        // call has changed the host state meanwhile.
        visible = GetSelectorVisible(static_cast<const Json::Value&>(hostState)[kSelectorKey]);
    }
    RunOnMain([this, visible] {
        selectorVisible.Set(visible);
        PublishItems();
    });
}

// Works in two halves. Under the mutex the member is replaced and old and new are compared to
// decide what must follow; the main-thread half then looks for a live state to push into and falls
// back to a full publish only when there is none.
void CLowerThirdSettingsMgr::UpdateHostState(const std::string& key, const std::string& json) {
    if (key.empty()) return;
    Json::Value oldValue, newValue;
    bool needPublish = false, bump = false, selectorUpdate = false, structural = true, thumbnailChanged = false;
    bool visible = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!hostState.isObject()) hostState = Json::Value(Json::objectValue);
        // Tested with isMember first, because indexing a non-const object would create the member.
        if (hostState.isMember(key)) oldValue = hostState[key];
        if (json.empty()) {
            hostState.removeMember(key);
        } else {
            newValue = ParseJsonOrNull(json);
            // The parser returns null both for the literal null and for a failure, so the literal
            // is excluded from the report. Either way null is stored, and ResolveItemValue then
            // passes on to the item's default.
            if (newValue.isNull() && json != "null") ReportUnreadable(json, "host state member");
            hostState[key] = newValue;
        }
        needPublish = schema.FindSpec(key) != nullptr;
        bump = schema.IsShowWhenKey(key);
        if (key == kSelectorKey) {
            selectorUpdate = true;
            visible = GetSelectorVisible(newValue);
            // If only "visible" or a thumbnail path differs, the signatures match and no rebuild
            // is needed. Going from visible false to true with the rest equal therefore sets
            // selectorVisible and raises the revision, but leaves the row list alone. Adding or
            // removing the member stays structural, as one side is then not an object.
            if (oldValue.isObject() && newValue.isObject() &&
                SelectorStructuralSignature(oldValue) == SelectorStructuralSignature(newValue)) {
                structural = false;
                needPublish = false;
                thumbnailChanged = CurrentThumbnailPath(newValue) != CurrentThumbnailPath(oldValue);
            }
        }
    }
    RunOnMain([this, key, newValue, needPublish, bump, selectorUpdate, structural, thumbnailChanged, visible]() mutable {
        std::shared_ptr<hui::State<int>> bound;
        std::shared_ptr<hui::State<std::string>> text, thumbnail;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if ((key == kPosMaxXKey || key == kPosMaxYKey) && newValue.isNumeric()) {
                // The bound states are filed under the field they limit, not under the maximum's
                // own key: posDisplayMaxX looks up posDisplayX.
                const std::string field = key == kPosMaxXKey ? kPosXKey : kPosYKey;
                auto it = positionMaxStates.find(field);
                if (it != positionMaxStates.end()) {
                    bound = it->second.lock();
                    // A live state takes the new bound directly and makes a publish unnecessary.
                    // An expired entry is dropped and needPublish keeps its earlier value.
                    if (bound) {
                        needPublish = false;
                    } else {
                        positionMaxStates.erase(it);
                    }
                }
            }
            if (IsPositionKey(key) && (newValue.isNumeric() || newValue.isString())) {
                auto it = positionTextStates.find(key);
                if (it != positionTextStates.end()) {
                    text = it->second.lock();
                    if (text) {
                        needPublish = false;
                    } else {
                        HUI_LOG(logging::LOG_WARNING)
                            << "[LowerThird][Position] live text state for " << key
                            << " expired while mounted; the State owner was released. Seeded and clamped values "
                               "will not reach the stepper. ";
                        positionTextStates.erase(it);
                    }
                }
            }
            if (selectorUpdate) {
                if (thumbnailChanged) {
                    thumbnail = currentThumbnailState.lock();
                    if (!thumbnail && thumbnailStateMounted)
                        HUI_LOG(logging::LOG_WARNING) << "[LowerThird][Selector] current thumbnail state expired while "
                                                         "mounted; the artwork will not refresh until the row is "
                                                         "rebuilt ";
                }
                HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] external update: visible=" << (visible ? 1 : 0)
                                           << " structuralChange=" << (structural ? 1 : 0)
                                           << " thumbnailPush=" << (thumbnail ? 1 : 0) << " ";
            }
        }
        // A selector update raises the revision even when it is not structural, so whatever
        // watches it re-evaluates after visibility has been set.
        if (selectorUpdate) {
            selectorVisible.Set(visible);
            RaiseRevision();
        } else if (bump) {
            RaiseRevision();
        }
        if (thumbnail) thumbnail->Set(CurrentThumbnailPath(newValue));
        if (bound) {
            // The fraction is cut off, so 1919.9 becomes 1919. The range is checked before the
            // cast because converting a double outside int's range is undefined; such a value
            // leaves the bound as it was.
            const double v = std::trunc(newValue.asDouble());
            if (std::isfinite(v) && v >= INT_MIN && v <= INT_MAX) bound->Set(static_cast<int>(v));
        }
        if (text) {
            // A string is shown without its JSON quotes; a number goes through the compact form.
            const std::string shown = newValue.isString() ? newValue.asString() : ToCompactJson(newValue);
            publishing = true;
            // Observers run even for an unchanged text.
            if (text->Get() == shown) text->Set(shown == "0" ? "1" : "0");
            text->Set(shown);
            publishing = false;
        }
        if (needPublish) PublishItems();
    });
}

// The sink is kept; only the documents are forgotten. With the schema empty, PublishItems sets an
// empty list.
void CLowerThirdSettingsMgr::Reset() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        schema.Clear();
        values = Json::Value(Json::objectValue);
        valueKeyOrder.clear();
        hostState = Json::Value(Json::objectValue);
    }
    RunOnMain([this] {
        DestroySelectorNow();
        selectorVisible.Set(false);
        anchorId.Set("");
        PublishItems();
    });
}

void CLowerThirdSettingsMgr::DestroySelector() {
    RunOnMain([this] { DestroySelectorNow(); });
}

// Forgetting the hide time lets the next ShowSelector open without the 250 ms wait. Without a
// window the record stays as it is, so a recent hide still counts.
void CLowerThirdSettingsMgr::DestroySelectorNow() {
    if (!selectorWindow) return;
    HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] destroy ";
    hui_dialog::ReleaseWindow(selectorWindow);
    lastSelectorHideMs = 0;
    selectorHideRecorded = false;
}

// Builds all items first, then picks rows in four passes: pinned to the top, in the order of the
// values text, the position pair, pinned to the bottom. An item no pass reaches is not shown. With
// sel pinned to the top, items a and b, and values {"b":1,"a":2}, the rows are sel, b, a.
void CLowerThirdSettingsMgr::PublishItems() {
    std::vector<ClientItem> list;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Registrations belong to the rows about to be replaced. Until a field registers again, a
        // host update for it goes through a full publish.
        positionTextStates.clear();
        positionMaxStates.clear();
        if (!schema.items.empty()) {
            std::vector<ClientItem> built;
            built.reserve(schema.items.size());
            std::unordered_map<std::string, std::size_t> builtByKey;
            for (const ItemSpec& itemDef : schema.items) {
                ClientItem item;
                item.key = itemDef.key;
                item.type = itemDef.type;
                item.label = itemDef.label;
                item.placeholder = itemDef.placeholder;
                item.description = itemDef.description;
                item.actionLabel = itemDef.actionLabel;
                item.noneLabel = itemDef.noneLabel;
                item.dialogTitle = itemDef.dialogTitle;
                item.dialogSubtitle = itemDef.dialogSubtitle;
                item.replaceLabel = itemDef.replaceLabel;
                item.valueSuffix = itemDef.valueSuffix;
                item.value = ResolveItemValue(itemDef.key, values, hostState, itemDef.defaultValue);
                if (itemDef.type == kRadioGroup || itemDef.type == kSelect) item.options = itemDef.options;
                item.hasMin = itemDef.hasMin;
                item.min = itemDef.min;
                item.hasMax = itemDef.hasMax;
                item.max = itemDef.max;
                item.hasStep = itemDef.hasStep;
                item.step = itemDef.step;
                item.actionOnly = itemDef.actionOnly;
                item.visible = IsShowWhenSatisfied(itemDef, values, hostState);
                if (!itemDef.showWhenKey.empty()) {
                    auto earlier = builtByKey.find(itemDef.showWhenKey);
                    // Hidden state is passed down a chain: if b depends on a and c on b, hiding a
                    // hides c even when b's stored value satisfies c. Only items earlier in the
                    // list are consulted, as later ones are not built yet.
                    if (earlier != builtByKey.end()) item.visible = item.visible && built[earlier->second].visible;
                }
                builtByKey[itemDef.key] = built.size();
                built.push_back(std::move(item));
            }
            std::unordered_set<std::string> appended;
            auto appendOnce = [&](const std::string& key) {
                auto it = builtByKey.find(key);
                // The first pass to name a key fixes its place, and later ones are ignored, so a
                // key has at most one row.
                if (it == builtByKey.end() || !appended.insert(key).second) return;
                list.push_back(built[it->second]);
            };
            auto appendForValueKey = [&](const std::string& name) {
                std::string key = name;
                const ItemSpec* itemDef = schema.FindSpec(key);
                // The names positionX and positionY stand in for the display position keys, but
                // only when no item carries the given name itself.
                if (!itemDef) {
                    if (name == "positionX") {
                        key = kPosXKey;
                    } else if (name == "positionY") {
                        key = kPosYKey;
                    } else {
                        return;
                    }
                    itemDef = schema.FindSpec(key);
                    if (!itemDef) return;
                }
                if (itemDef->pinTop || itemDef->pinBottom) return;
                appendOnce(key);
            };
            for (const ItemSpec& itemDef : schema.items)
                if (itemDef.pinTop) appendOnce(itemDef.key);
            // Without a scanned order the parsed object's own member order is used.
            if (valueKeyOrder.empty() && values.isObject()) {
                for (const std::string& name : values.getMemberNames()) appendForValueKey(name);
            } else {
                std::unordered_set<std::string> seen;
                for (const std::string& name : valueKeyOrder) {
                    // A repeated name counts at its first place, and a scanned name that is not in
                    // the parsed values is skipped.
                    if (!seen.insert(name).second || !values.isObject() || !values.isMember(name)) continue;
                    appendForValueKey(name);
                }
            }
            const Json::Value& state = hostState;  // reads must not add members
            // Both positions must be non-null in the host state, or this pass adds neither. A
            // position already placed by an earlier pass stays where it is.
            if (state.isObject() && !state[kPosXKey].isNull() && !state[kPosYKey].isNull()) {
                appendOnce(kPosXKey);
                appendOnce(kPosYKey);
            }
            for (const ItemSpec& itemDef : schema.items)
                if (itemDef.pinBottom) appendOnce(itemDef.key);
        }
    }
    HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] panel rebuild: items=" << list.size() << " ";
    // Set only after the mutex is released: code that runs from items.Set and calls
    // RegisterPositionText or CommitValue would otherwise deadlock. The flag marks changes made
    // during the set as the manager's own.
    publishing = true;
    items.Set(list);
    publishing = false;
}

// Does not publish the list again; rows that depend on the key are told through
// dependencyRevision.
void CLowerThirdSettingsMgr::CommitValue(const std::string& key, const Json::Value& value) {
    CLowerThirdSettingsMgr* mgr = s_instance;
    if (!mgr || key.empty()) return;
    std::string text;
    IHUILowerThirdSettingsSink* s = nullptr;
    bool dependent = false, applyShow = false, show = false;
    {
        std::lock_guard<std::mutex> lock(mgr->mutex);
        bool actionOnly = key == kSelectorKey;
        if (!actionOnly) {
            const ItemSpec* itemDef = mgr->schema.FindSpec(key);
            actionOnly = itemDef && itemDef->actionOnly;
        }
        // ResolveItemValue prefers values over the host state, so a stored position would hide
        // every later position from the host. Action-only items are reported without being stored
        // either.
        if (!IsPositionKey(key) && !actionOnly) {
            if (!mgr->values.isObject()) mgr->values = Json::Value(Json::objectValue);
            // Read before the assignment, which creates the member. A new key goes to the end of
            // the order, so existing rows keep their places.
            const bool existed = mgr->values.isMember(key);
            mgr->values[key] = value;
            if (!existed) mgr->valueKeyOrder.push_back(key);
        }
        text = ToCompactJson(value);
        s = mgr->sink;
        dependent = mgr->schema.IsShowWhenKey(key);
        // A value such as {"action":"setVisible","visible":true} switches selectorVisible at once,
        // before the sink is told.
        if (key == kSelectorKey && value.isObject() && value["action"].isString() &&
            value["action"].asString() == "setVisible") {
            applyShow = true;
            show = GetSelectorVisible(value);
        }
    }
    if (applyShow) mgr->selectorVisible.Set(show);
    if (s) s->OnValueChanged(key, text);
    // The sink may have deleted the manager during its call, so mgr is used again only while it is
    // still the recorded instance.
    if (dependent && s_instance == mgr) mgr->RaiseRevision();
}

void CLowerThirdSettingsMgr::HideSelector(bool restoreKey) {
    // The local copy keeps the window alive through RestoreKey, even if the sink has the selector
    // destroyed there.
    std::shared_ptr<hui::HUIWindow> window = selectorWindow;
    if (!window || !window->IsVisible()) return;
    HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] hide restore_key=" << (restoreKey ? 1 : 0) << " ";
    if (restoreKey) {
        IHUILowerThirdSettingsSink* s = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex);
            s = sink;
        }
        if (s) s->RestoreKey();
    }
    lastSelectorHideMs = SteadyNowMs();
    selectorHideRecorded = true;
    window->Hide();
}

// Returns a copy, so callers can parse it without holding the mutex.
Json::Value CLowerThirdSettingsMgr::GetSelectorHostState() {
    std::lock_guard<std::mutex> lock(mutex);
    const Json::Value& state = hostState;
    if (!state.isObject() || !state.isMember(kSelectorKey)) return Json::Value();
    return state[kSelectorKey];
}

// Only a weak reference is kept: the field owns its state, and UpdateHostState finds out when it
// is gone.
void CLowerThirdSettingsMgr::RegisterPositionText(const std::string& key,
                                                  const std::shared_ptr<hui::State<std::string>>& state) {
    if (key.empty() || !state) return;
    std::lock_guard<std::mutex> lock(mutex);
    positionTextStates[key] = state;
}

void CLowerThirdSettingsMgr::OnWndHandleDestroyed(unsigned long windowId) {
    if (!selectorWindow || selectorWindow->GetNativeId() != windowId) return;
    HUI_LOG(logging::LOG_INFO) << "[LowerThird][Selector] OnWndHandleDestroyed id=" << windowId << " ";
    std::weak_ptr<int> alive = alive_;
    // Releasing the window is put off to a later task, because this call comes from the window
    // itself. By then ShowSelector may have opened another one, so the id is compared again before
    // the reset.
    hui::Environment::Instance().PostTask([this, alive, windowId] {
        if (alive.expired() || s_instance != this) return;
        if (!selectorWindow || selectorWindow->GetNativeId() != windowId) return;
        selectorWindow.reset();
    });
}

void CLowerThirdSettingsMgr::OnWndActivateChanged(unsigned long windowId, int state) {
    if (state != 0 || !selectorWindow || selectorWindow->GetNativeId() != windowId) return;
    // A window that reports itself active by now stays open.
    if (selectorWindow->IsActive()) return;
    HideSelector(false);
}

void CLowerThirdSettingsMgr::OnWndCloseWorthyEvent(unsigned long windowId) {
    if (!selectorWindow || selectorWindow->GetNativeId() != windowId) return;
    HideSelector(false);
}

// The order matters: the hide time is tested before DestroySelectorNow clears it. After a hide at
// 1000 ms a click at 1249 is ignored and one at 1250 opens the popup.
void CLowerThirdSettingsMgr::ShowSelector(const std::string& key) {
    const std::string anchor = anchorId.Get();
    if (anchor.empty()) {
        HUI_LOG(logging::LOG_WARNING) << "[LowerThird][Selector] swap click ignored: empty anchor id ";
        return;
    }
    // The click that hid the popup (outside it, on the swap button) must not open it again.
    if (selectorHideRecorded && SteadyNowMs() - lastSelectorHideMs < 250) return;
    DestroySelectorNow();

    const Json::Value state = GetSelectorHostState();
    // Equals the 72 + 20 added below, so an empty list gives the height without a grid. Otherwise
    // the grid is sized for half the template count, rounded up: 5 and 6 templates both give 3.
    float height = 92;
    if (state.isObject() && state["templates"].isArray() && state["templates"].size() > 0)
        height = PopupGridHeight((state["templates"].size() + 1) / 2) + 72 + 20;

    hui::HUIWindow::WindowData data;
    data.styleFlags = 0x10100;
    data.width = 400;
    data.height = height;
    data.anchorElementId = anchor;
    IHUILowerThirdSettingsSink* s = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        s = sink;
    }
    // Called on the copied pointer after the mutex is released, so the sink may call back into the
    // manager.
    if (s) data.parentNativeWindow = s->GetParentWindow();
    selectorWindow = hui::HUIWindow::Create(data);
    if (!selectorWindow) {
        HUI_LOG(logging::LOG_ERROR) << "[LowerThird][Selector] show aborted: HUIWindow::Create failed ";
        return;
    }
    if (auto item = FindPublishedItem(key)) selectorWindow->SetTitle(item->dialogTitle);
    selectorWindow->SetContent(BuildSelectorContent(key, height));
    // Content and event sink are in place before Show, so events raised by showing already reach
    // the manager.
    selectorWindow->SetEventSink(this);
    selectorWindow->Show();
}

hui::View CLowerThirdSettingsMgr::BuildSelectorContent(const std::string& key, float height) {
    const std::optional<ClientItem> item = FindPublishedItem(key);
    LowerThirdSelectorData data = ParseLowerThirdSelectorData(GetSelectorHostState());
    // The published item's value is used only when the host state yields neither a current
    // template nor a list; without such an item the empty data stands.
    if (data.current.identifier.empty() && data.templates.empty() && item)
        data = ParseLowerThirdSelectorData(item->value);
    auto close = [] {
        // Looks the manager up when it runs instead of capturing this, so a content that outlives
        // the manager does nothing.
        if (CLowerThirdSettingsMgr* mgr = Instance()) mgr->HideSelector(true);
    };
    hui::View content = BuildLowerThirdPopup(item, data, close);
    content.height(height);
    return content;
}
