/*
 * Imitates a phone number service with simple rules: a number is valid when its digits, less the
 * calling code, have a length within the limits set for that code. Digits cleans the text, Valid
 * applies the rule, and the parse and format calls build their results only after Valid has
 * accepted the number. A test sets rules with SetRule, forces an operation to fail with SetFails,
 * and reads the recorded calls afterwards.
 */
#include <fake_host/sip_call_fakes.h>

#include <algorithm>
#include <cctype>

namespace fake_host {

// Keeps the digits and a leading plus, dropping spaces, hyphens, dots and brackets: "+1 (555)
// 010-0199" gives "+15550100199". The plus counts only as the first character that is not a space,
// so "(+1" is refused. Any other character, or a plus alone, gives an empty string, which Valid
// takes as invalid.
std::string FakePhoneNumberService::Digits(const std::string& number) {
    std::string out;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        // The cast matters: std::isdigit is undefined for a negative char, which a non-ASCII byte
        // can be.
        if (std::isdigit(static_cast<unsigned char>(c))) out += c;
        else if (c == '+' && out.empty() && i == number.find_first_not_of(' ')) out += c;
        else if (c != ' ' && c != '-' && c != '(' && c != ')' && c != '.') return "";
    }
    return out == "+" ? "" : out;
}

bool FakePhoneNumberService::Valid(const std::string& number, const std::string& countryCode) const {
    std::string digits = Digits(number);
    if (digits.empty()) return false;
    std::string code = countryCode;
    if (!code.empty() && code[0] == '+') code.erase(0, 1);
    // With an empty code the comparison succeeds and only the plus is removed, so the calling
    // code's digits count towards the length.
    if (digits[0] == '+') {
        // A number in international form carries its own calling code.
        if (digits.compare(1, code.size(), code) != 0) return false;
        digits.erase(0, 1 + code.size());
    }
    // Looked up without the plus, so a rule has to be stored under "1", not "+1".
    auto found = rules_.find(code);
    const Rule& rule = found == rules_.end() ? defaultRule_ : found->second;
    return digits.size() >= rule.minDigits && digits.size() <= rule.maxDigits;
}

int FakePhoneNumberService::ParsePhoneNumber(halvo_sipcall_app::ParsedPhoneNumber& out,
                                             const halvo_sipcall_app::Text& number,
                                             const halvo_sipcall_app::Text& countryCode,
                                             const halvo_sipcall_app::Text& extra, int flags) {
    (void)extra, (void)flags;
    // Recorded with the text as given and before any check, so CountNamed includes calls that
    // fail.
    calls_.push_back({"ParsePhoneNumber", number.str(), countryCode.str()});
    // On failure out is left as it was.
    if (Fails("ParsePhoneNumber") || !Valid(number.str(), countryCode.str())) return 0;
    std::string code = countryCode.str();
    if (!code.empty() && code[0] == '+') code.erase(0, 1);
    std::string national = Digits(number.str());
    // Valid has already matched the code, so the plus and the code can be cut by length:
    // "+15550100" with code "1" leaves "5550100".
    if (national[0] == '+') national.erase(0, 1 + code.size());
    out.displayNumber = halvo_sipcall_app::Text(national);
    out.nationalNumber = halvo_sipcall_app::Text(national);
    out.countryCode = halvo_sipcall_app::Text(code);
    out.regionCode = {};
    out.extension = {};
    return 1;
}

bool FakePhoneNumberService::IsValidPhoneNumber(const halvo_sipcall_app::Text& number,
                                                const halvo_sipcall_app::Text& countryCode,
                                                const halvo_sipcall_app::Text& extra) {
    (void)extra;
    calls_.push_back({"IsValidPhoneNumber", number.str(), countryCode.str()});
    return !Fails("IsValidPhoneNumber") && Valid(number.str(), countryCode.str());
}

bool FakePhoneNumberService::FormatE164Number(halvo_sipcall_app::Text& out, const halvo_sipcall_app::Text& number,
                                              const halvo_sipcall_app::Text& countryCode,
                                              const halvo_sipcall_app::Text& extra) {
    (void)extra;
    calls_.push_back({"FormatE164Number", number.str(), countryCode.str()});
    if (Fails("FormatE164Number") || !Valid(number.str(), countryCode.str())) return false;
    std::string digits = Digits(number.str());
    if (digits[0] == '+') {
        out = halvo_sipcall_app::Text(digits);
        return true;
    }
    std::string code = countryCode.str();
    if (!code.empty() && code[0] == '+') code.erase(0, 1);
    // A national number gets the code in front, with nothing trimmed: "555-0100" with "1" gives
    // "+15550100", and a leading zero would stay.
    out = halvo_sipcall_app::Text("+" + code + digits);
    return true;
}

void FakePhoneNumberService::SetRule(const std::string& countryCode, Rule rule) {
    if (countryCode.empty()) defaultRule_ = rule;
    else rules_[countryCode] = rule;
}

void FakePhoneNumberService::SetFails(const std::string& operation, bool fails) {
    // Removing first keeps each name in the list at most once, so one call with false is enough to
    // clear it.
    failing_.erase(std::remove(failing_.begin(), failing_.end(), operation), failing_.end());
    if (fails) failing_.push_back(operation);
}

bool FakePhoneNumberService::Fails(const std::string& operation) const {
    return std::find(failing_.begin(), failing_.end(), operation) != failing_.end();
}

std::size_t FakePhoneNumberService::CountNamed(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

}  // namespace fake_host
