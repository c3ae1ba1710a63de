#pragma once
// Helpers the add-greeting dialog's sources share.
#include <cstddef>
#include <string>
#include <utility>

namespace add_greeting_detail {

std::string Res(const std::string& key);
// Every occurrence of token replaced by value, as plain text.
std::string Fill(std::string text, const std::string& token, const std::string& value);
// The position pattern ("%1$d of %2$d") filled with a position and a count.
std::string Position(const std::string& pattern, std::size_t position, std::size_t count);

// The one handler this dialog keeps on a state: a new one replaces it.
template <class S, class F>
void Handle(S& state, F&& fn) {
    state.SetUpdate(nullptr);
    state.SetUpdate(std::forward<F>(fn));
}

}  // namespace add_greeting_detail
