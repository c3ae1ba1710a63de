#pragma once
// The meeting's languages in the demo: a seeded language logic (four
// speaking languages, translation and the advanced page offered, the user
// allowed to change the meeting language for everyone), with every language
// call the library makes printed.
#include <ostream>

#include <fake_host/fake_host.h>

namespace hui_demo {

void SeedLanguages(fake_host::FakeHost& host, std::ostream& out);
// "dialog translation-selector": the meeting asks to switch translation on.
void ShowTranslationSelector();

}  // namespace hui_demo
