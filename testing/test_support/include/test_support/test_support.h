#pragma once
// Helpers the tests share: finding nodes as a user sees them, the host's
// outputs as texts compared whole, resource texts. New tests find through
// the matchers of test_support/find.h; the finders here are built on them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>

namespace test_support {

// The text a localisation key loads.
std::string Res(const std::string& key);

// A word with the given bits set.
std::uint64_t Bits(std::initializer_list<int> bits);

// A node's text property, "<none>" without it, "<no node>" for a null node.
std::string Str(const hui::Node* n, const hui::Prop<std::string>& key);

// The nodes of a kind under root, in tree order.
std::vector<hui::Node*> OfKind(hui::Node* root, const std::string& kind);

// The first icon button showing the icon.
hui::Node* IconButton(hui::MountedTree& tree, const std::string& icon);

// Shown texts of a kind, in tree order.
std::vector<std::string> ShownTexts(hui::Node* root, const std::string& kind = "Text");

// The nearest control of a kind around a text: from the text up to the first
// ancestor that holds such a control.
hui::Node* ControlNear(hui::MountedTree& tree, const std::string& text, const std::string& kind);

// The radio button with that label.
hui::Node* RadioOf(hui::MountedTree& tree, const std::string& label);

// (policy id, value as text) of the stored writes, in order.
using PolicyWrites = fake_host::NumberedTexts;
// (event number, payload as text) of the events sent, in order.
using Events = fake_host::NumberedTexts;
// ("AU2" or "Channel", value) of the auto-update writes, in order.
using UpdateWrites = std::vector<std::pair<std::string, std::string>>;

UpdateWrites AutoUpdateWrites(fake_host::FakeHost& host);

// Forgets the policy writes, settings events and auto-update writes so far.
void ClearOutputs(fake_host::FakeHost& host);

// Bytes the program holds on the heap now (the sanitizer's count in a
// sanitizer build, the C library's otherwise).
std::size_t AllocatedBytes();

}  // namespace test_support
