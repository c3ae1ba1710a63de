// Feeds arbitrary drafts to the block-rule request the add-block-rule dialog
// sends. Input: four bytes (match type, the country-code flag, the country
// index, the country-code index), then lines: the typed text, then one
// country per line as NAME|CODE|ISO (a part left out stays unset). Whatever
// the draft, nothing may crash, and a request comes out only when the rules
// of its match type allow one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fake_host/sip_call_fakes.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_blocklist_add_dialog.h>

namespace {

using Country = halvo_sipcall_app::VekCallHandlingPhoneNumberCountry;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "block_rule_fuzzer: %s\n", what);
    std::abort();
}

// Yields one part more than there are separators, so the result is never empty: "" gives one empty
// part and "a||b" gives "a", "", "b". The caller relies on this when it takes lines[0] without a
// check.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(sep, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Strips a single leading plus and no more: "+44" becomes "44", while "++44" becomes "+44".
std::string WithoutOnePlus(const std::string& s) { return !s.empty() && s[0] == '+' ? s.substr(1) : s; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The four header bytes are read unconditionally below, and size - 4 would wrap around for a
    // shorter input.
    if (size < 4) return 0;
    BlockRuleDraft draft;
    draft.matchType = data[0] % 4;
    draft.countryCodeRulesAllowed = (data[1] & 1) != 0;
    // Read as signed bytes, so the indices run from -128 to 127: 0xFF becomes -1. With at most 64
    // countries, both negative and too large indices occur.
    draft.countryIndex = static_cast<std::int8_t>(data[2]);
    draft.countryCodeIndex = static_cast<std::int8_t>(data[3]);
    const auto lines = Split(std::string(reinterpret_cast<const char*>(data + 4), size - 4), '\n');
    draft.inputText = lines[0];
    std::vector<Country> countries;
    for (std::size_t i = 1; i < lines.size() && countries.size() < 64; ++i) {
        const auto parts = Split(lines[i], '|');
        Country c;
        if (parts.size() > 0 && !parts[0].empty()) c.name = Vek::CStringT<char>(parts[0]);
        if (parts.size() > 1 && !parts[1].empty()) c.countryCode = Vek::CStringT<char>(parts[1]);
        if (parts.size() > 2 && !parts[2].empty()) c.isoCode = Vek::CStringT<char>(parts[2]);
        countries.push_back(c);
    }

    fake_host::FakePhoneNumberService numbers;
    halvo_sipcall_app::BlockRuleRequest request;
    if (MakeBlockRuleRequest(draft, countries, &numbers, request) != BlockRuleRefusal::kNone) return 0;

    // A request went out: check it against the rules.
    const bool byCode = draft.matchType == kBlockMatchCountryCode;
    if (byCode && !draft.countryCodeRulesAllowed) Fail("country-code rule sent while not allowed");
    // The country-code index counts from one here: 1 means countries[0], and 0 becomes -1, which
    // the range check below reports. The signed type keeps such values negative instead of
    // wrapping.
    const long long index = byCode ? static_cast<long long>(draft.countryCodeIndex) - 1 : draft.countryIndex;
    if (index < 0 || index >= static_cast<long long>(countries.size())) Fail("request for a country out of range");
    const Country& country = countries[static_cast<std::size_t>(index)];
    // Has to come before the fields are dereferenced here and in the switch.
    if (!country.isoCode || !country.countryCode) Fail("request for an incomplete country");
    if (request.kind != 1 || request.secondKind != 1 || request.matchType != draft.matchType ||
        request.isoCode != *country.isoCode)
        Fail("request fields differ from the draft");
    const std::string value = request.value.str();
    switch (draft.matchType) {
        case kBlockMatchNumber:
            // The formatted text itself is not compared; the value must be non-empty and the fake
            // service must hold the typed text valid for this country code.
            if (value.empty() || !numbers.Valid(draft.inputText, country.countryCode->str()))
                Fail("number sent that the service did not format");
            break;
        case kBlockMatchPrefix: {
            // Code and typed text each lose one plus before they are joined: "+1" and "+212" must
            // give "1212".
            const std::string code = WithoutOnePlus(country.countryCode->str());
            const std::string prefix = WithoutOnePlus(draft.inputText);
            if (code.empty() || prefix.empty() || value != code + prefix) Fail("prefix sent wrongly");
            break;
        }
        case kBlockMatchShortCode:
            if (value != draft.inputText) Fail("short code changed");
            break;
        default:
            // Unlike in the prefix case, the code goes out exactly as listed, so "+44" keeps its
            // plus.
            if (value != country.countryCode->str()) Fail("country code changed");
            break;
    }
    return 0;
}
