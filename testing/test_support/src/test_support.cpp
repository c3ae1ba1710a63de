/*
 * Shared helpers for UI tests that look up texts, search a mounted node tree, read back what a
 * fake host recorded and measure heap use. Lookups for a single node return null when nothing
 * matches, so callers check the result before using it.
 */
#include <test_support/test_support.h>

#include <test_support/find.h>

#include <hUIModule/hResString.h>

#if defined(__SANITIZE_ADDRESS__)
#define HUI_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HUI_TEST_ASAN 1
#endif
#endif
#ifdef HUI_TEST_ASAN
// The sanitizer runtime's count (its header is not installed with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace test_support {

std::string Res(const std::string& key) { return hResString::LoadResString(key); }

std::uint64_t Bits(std::initializer_list<int> bits) {
    std::uint64_t w = 0;
    // The 64-bit one keeps shifts past bit 31 defined, and positions must lie in 0..63. {0, 3}
    // gives 9, and repeating a position changes nothing.
    for (int b : bits) w |= std::uint64_t{1} << b;
    return w;
}

std::string Str(const hui::Node* n, const hui::Prop<std::string>& key) {
    // Two different placeholders let a failed comparison tell a missing node from a node without
    // the property.
    return n ? n->PropOr(key, "<none>") : "<no node>";
}

std::vector<hui::Node*> OfKind(hui::Node* root, const std::string& kind) {
    // Picks the one-argument overload, which builds a matcher, so this does not recurse.
    const NodeMatcher matcher = OfKind(kind);
    return root->FindAll([&](const hui::Node& n) { return matcher.Matches(n); });
}

hui::Node* IconButton(hui::MountedTree& tree, const std::string& icon) {
    const auto all = Tree(tree).All(OfKind("IconButton") && Has(hui::props::kIcon, icon));
    return all.empty() ? nullptr : all[0];
}

std::vector<std::string> ShownTexts(hui::Node* root, const std::string& kind) {
    std::vector<std::string> out;
    for (hui::Node* n : OfKind(root, kind))
        if (n->IsShown()) out.push_back(n->Text());
    return out;
}

hui::Node* ControlNear(hui::MountedTree& tree, const std::string& text, const std::string& kind) {
    // Climbs from the text and takes the first ancestor that finds the kind, so the closest
    // control wins. A missing text skips the loop and gives null.
    for (hui::Node* n = tree.FindByText(text); n; n = n->Parent())
        if (hui::Node* c = n->FindByKind(kind)) return c;
    return nullptr;
}

hui::Node* RadioOf(hui::MountedTree& tree, const std::string& label) {
    const auto all = Tree(tree).All(OfKind("RadioButton") && WithText(label));
    return all.empty() ? nullptr : all[0];
}

UpdateWrites AutoUpdateWrites(fake_host::FakeHost& host) {
    UpdateWrites out;
    // Anything other than AU2 is labelled Channel, so a new kind of write would need its own case
    // here.
    for (const auto& w : host.AutoUpdate().Writes())
        out.emplace_back(w.what == fake_host::AutoUpdateService::Write::What::AU2 ? "AU2" : "Channel", w.value);
    return out;
}

void ClearOutputs(fake_host::FakeHost& host) {
    // Three separate records, and a test that counts outputs needs all of them emptied.
    host.ClearPolicyWrites();
    host.SettingEvents().Clear();
    host.AutoUpdate().ClearWrites();
}

// Meant for comparing two readings. The sanitizer replaces the allocator, so its own count is used
// there instead of malloc's.
std::size_t AllocatedBytes() {
#ifdef HUI_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace test_support
