/*
 * Turns typed phone commands into calls on the fake host and on the phone setting model, so that
 * dialogs can be opened and fed with answers. The dispatcher picks a handler by the first word,
 * and the handler checks its words before it changes anything. False means the words were not
 * understood, while a well-formed command with nothing to act on prints a message and returns
 * true. Country and block answers go through the fake services, whereas a forward target is
 * written straight into the model and then published.
 */
#include "demo_phone_dialogs.h"
#include "demo_input.h"

#include <charconv>

#include <hUI/print_escape.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>

namespace hui_demo {

namespace {

using Country = halvo_sipcall_app::VekCallHandlingPhoneNumberCountry;

// The whole word must be a number: for "12x" parsing stops at the x, before end, and the result is
// false. An empty word, a leading plus sign or a value too large for long long fails as well.
bool ParseNumber(const std::string& s, long long& out) {
    const auto* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// NAME:CODE:ISO, each part may be empty (a missing part stays unset).
bool ParseCountry(const std::string& word, Country& out) {
    // Exactly two colons are required. For "France:33:FR" first is 6 and second is 9, which gives
    // "France", "33" and "FR"; "A:B" and "A:B:C:D" are refused, with out left as it was.
    const auto first = word.find(':');
    const auto second = first == std::string::npos ? std::string::npos : word.find(':', first + 1);
    if (second == std::string::npos || word.find(':', second + 1) != std::string::npos) return false;
    const std::string name = word.substr(0, first);
    const std::string code = word.substr(first + 1, second - first - 1);
    const std::string iso = word.substr(second + 1);
    out = Country{};
    if (!name.empty()) out.name = Vek::CStringT<char>(name);
    if (!code.empty()) out.countryCode = Vek::CStringT<char>(code);
    if (!iso.empty()) out.isoCode = Vek::CStringT<char>(iso);
    return true;
}

// countries NAME:CODE:ISO ...: what the host answers every country request with, from now on.
bool Countries(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    std::vector<Country> countries;
    // Word 0 is the command itself. One bad word rejects the whole command before the fake is
    // touched, and no further words give an empty country list.
    for (std::size_t i = 1; i < w.size(); ++i) {
        Country c;
        if (!ParseCountry(w[i], c)) return false;
        countries.push_back(c);
    }
    auto& api = host.PTApp().SIPCall().CallHandling();
    // The list is captured by copy, because the answer serves requests that arrive after this
    // function has returned.
    api.SetCannedAnswer("RequestAllCountries", [countries](auto& l, const fake_host::CallHandlingRequest& r) {
        l.OnRequestAllCountriesDone(r.id, 0, {}, countries);
    });
    // The list the page shows now, as a late answer would set it.
    api.PostToListeners([countries](auto& l) { l.OnRequestAllCountriesDone("demo-countries", 0, {}, countries); });
    out << "  " << countries.size() << (countries.size() == 1 ? " country" : " countries") << " on the account\n";
    return true;
}

// numbers rule CODE MIN MAX | numbers fail OPERATION on|off
bool Numbers(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    auto& numbers = host.PTApp().SIPCall().PhoneNumber();
    if (w.size() == 5 && w[1] == "rule") {
        long long lo = 0, hi = 0;
        // The bounds are checked before the casts below, where a negative number would turn into a
        // huge size. 10 10 is a valid rule for one fixed length, 11 10 is not.
        if (!ParseNumber(w[3], lo) || !ParseNumber(w[4], hi) || lo < 0 || hi < lo || hi > 64) return false;
        numbers.SetRule(w[2] == "default" ? std::string() : w[2],
                        {static_cast<std::size_t>(lo), static_cast<std::size_t>(hi)});
        out << "  numbers of " << hui::EscapeForPrint(w[2]) << ": " << lo << " to " << hi << " digits\n";
        return true;
    }
    if (w.size() == 4 && w[1] == "fail" && (w[3] == "on" || w[3] == "off") &&
        (w[2] == "ParsePhoneNumber" || w[2] == "IsValidPhoneNumber" || w[2] == "FormatE164Number")) {
        numbers.SetFails(w[2], w[3] == "on");
        out << "  " << w[2] << (w[3] == "on" ? " fails" : " works") << "\n";
        return true;
    }
    return false;
}

// answer block CODE: the block service's answer to its latest save.
bool AnswerBlock(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    long long code = 0;
    // The range check comes before the narrowing cast: 2147483648 fits long long but not int32_t,
    // so it is refused.
    if (w.size() != 3 || !ParseNumber(w[2], code) || code < INT32_MIN || code > INT32_MAX) return false;
    auto& block = host.PTApp().SIPCall().Block();
    if (block.Saves().empty()) {
        out << "  no block-rule save to answer\n";
        return true;
    }
    block.PostSaveResult(static_cast<std::int32_t>(code), block.LastSaveId());
    out << "  answered " << block.LastSaveId().str() << " with " << code << "\n";
    return true;
}

// forward TYPE ID TEXT: the target a forward dialog would choose for the
// routing type's forward action (an extension id, a contact id or a number),
// written into the block with its text, and published; the row's Save sends it.
bool Forward(const std::vector<std::string>& w, const std::string& rest, std::ostream& out) {
    long long type = 0;
    if (w.size() < 4 || !ParseNumber(w[1], type) || type < 1 || type > 4) return false;
    auto* model = CPhoneSettingDataModel::GetInstance();
    const auto routing = static_cast<halvo_sipcall_app::RoutingType>(type);
    auto& block = model->GetRoutingTypeData(routing);
    const Vek::CStringT<char> id(w[2]);
    // The text may hold several words, so it is taken from the unsplit line, past "forward", TYPE
    // and ID.
    const std::string text = After(rest, 3);
    // The action already selected for this routing type decides which field takes the id. With any
    // other action the function returns from the switch, before the block is changed or published.
    switch (block.GetSelectedRoutingAction()) {
        case halvo_sipcall_app::kRoutingActionForwardToExtension: block.extensionId.Set(id); break;
        case halvo_sipcall_app::kRoutingActionForwardToExternalContact: block.externalExtensionId.Set(id); break;
        case halvo_sipcall_app::kRoutingActionForwardToExternalNumber:
            block.externalPhoneNumber.Set(id);
            block.externalPhoneNumberDesc.Set(text);
            break;
        default: out << "  routing " << type << " does not forward\n"; return true;
    }
    block.forwardText.Set(text);
    block.saveForwardExtensionVisible.Set(true);
    // Publishing comes last so that it covers the id, the text and the visible flag set above.
    model->SyncRoutingTypeData(routing);
    out << "  routing " << type << " forwards to \"" << hui::EscapeForPrint(text) << "\"\n";
    return true;
}

}  // namespace

void OpenPhoneDialog(DemoHost& host, const std::string& rest, std::ostream& out) {
    const auto w = Words(rest);
    long long type = -1, routing = 0;
    if (w.empty() || w.size() > 2 || !ParseNumber(w[0], type) || type < 0 || type > 11 ||
        (w.size() == 2 && (!ParseNumber(w[1], routing) || routing < 0 || routing > 4))) {
        out << "  dialog phone TYPE [ROUTING]: TYPE 0 to 11, ROUTING 0 to 4\n";
        return;
    }
    auto* model = CPhoneSettingDataModel::GetInstance();
    model->NotifyPopupDialog(static_cast<hui::DialogType>(type),
                             DialogData{1, static_cast<std::uint32_t>(routing)});
    // Pending work runs before the lookup, so that a window opened by it can be found below.
    host.RunPending();
    auto window = model->DialogWindow(static_cast<hui::DialogType>(type));
    if (!window || !window->Content()) {
        out << "  (no window)\n";
        return;
    }
    out << "window " << window->GetNativeId() << " \"" << hui::EscapeForPrint(window->GetTitle()) << "\":\n"
        << window->Content()->Print();
}

// "answer" alone does not claim the command, since "answer add" belongs to the greeting commands.
bool IsPhoneDialogCommand(const std::vector<std::string>& w) {
    return !w.empty() && (w[0] == "countries" || w[0] == "numbers" || w[0] == "forward" ||
                          (w[0] == "answer" && w.size() > 1 && w[1] == "block"));
}

// Call this only after IsPhoneDialogCommand has accepted w: w[0] is read without a size check, and
// whatever matches none of the three names is handled as "answer block".
bool RunPhoneDialogCommand(DemoHost& host, const std::vector<std::string>& w, const std::string& rest,
                           std::ostream& out) {
    if (w[0] == "countries") return Countries(host, w, out);
    if (w[0] == "forward") return Forward(w, rest, out);
    if (w[0] == "numbers") return Numbers(host, w, out);
    return AnswerBlock(host, w, out);
}

void PrintPhoneDialogHelp(std::ostream& out) {
    out << "  phone countries NAME:CODE:ISO ...  the account's countries (every country request gets them)\n"
           "  phone numbers rule CODE|default MIN MAX | numbers fail OPERATION on|off\n"
           "  phone answer block CODE       the block service's answer to the latest rule save\n"
           "  phone forward TYPE ID TEXT    the forward target a forward dialog chooses for routing TYPE\n";
}

}  // namespace hui_demo
