/*
 * Sets what the fake host's directory searches find. The words are parsed into records first, and
 * those become the canned answer for later searches. If a search of that kind was already sent,
 * the same records are also posted as its answer, so an open dialog need not search again. The run
 * function then processes the pending work before it returns.
 */
#include "demo_phone_search.h"

#include "demo_host.h"

#include <hUI/print_escape.h>
#include <host/sip_call_records.h>

namespace hui_demo {

namespace {

using Text = Vek::CStringT<char>;

// Splits A:B[:C] into its parts; underscores read as blanks. Empty parts are kept.
std::vector<std::string> Parts(const std::string& word) {
    // Starting with one empty part keeps out.back() valid and makes an empty word a single empty
    // part. "7:Ann_Lee:101" gives "7", "Ann Lee" and "101".
    std::vector<std::string> out(1);
    for (char c : word) {
        if (c == ':') {
            out.emplace_back();
        } else {
            out.back() += c == '_' ? ' ' : c;
        }
    }
    return out;
}

bool Extensions(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    halvo_sipcall_app::VekCallHandlingExtensionInfo info;
    // Words 0 and 1 are "search extension". A word with an empty id, or without two or three
    // parts, ends the command before the fake is changed; with no further words, searches find
    // nothing.
    for (std::size_t i = 2; i < w.size(); ++i) {
        const auto p = Parts(w[i]);
        if (p.size() < 2 || p.size() > 3 || p[0].empty()) return false;
        halvo_sipcall_app::VekCallHandlingExtensionRecord r;
        r.id = Text(p[0]);
        r.name = Text(p[1]);
        if (p.size() == 3 && !p[2].empty()) r.extensionNumber = Text(p[2]);
        info.extensions.push_back(r);
    }
    auto& api = host.PTApp().SIPCall().CallHandling();
    api.SetCannedAnswer("SearchExtensionInfo", [info](auto& l, const fake_host::CallHandlingRequest& r) {
        l.OnSearchExtensionInfoDone(r.id, 0, {}, info);
    });
    // The search already sent gets them too, as a late answer would.
    const auto sent = api.RequestsNamed("SearchExtensionInfo");
    // The answer carries the id of the last request in the list; without a request there is
    // nothing to answer now.
    if (!sent.empty())
        api.PostToListeners([info, id = sent.back().id](auto& l) { l.OnSearchExtensionInfoDone(id, 0, {}, info); });
    out << "  extension searches find " << info.extensions.size() << "\n";
    return true;
}

bool Contacts(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    std::vector<halvo_sipcall_app::VekCallHandlingExternalExtensionInfoEx> contacts;
    for (std::size_t i = 2; i < w.size(); ++i) {
        const auto p = Parts(w[i]);
        if (p.size() < 2 || p[0].empty()) return false;
        halvo_sipcall_app::VekCallHandlingExternalExtensionInfoEx c;
        c.id = Text(p[0]);
        c.displayName = Text(p[1]);
        // A contact may have several numbers, unlike an extension: "c1:Bo:555:556" yields 555 and
        // 556, and "c1:Bo" yields none.
        for (std::size_t n = 2; n < p.size(); ++n) c.phoneNumbers.push_back(Text(p[n]));
        contacts.push_back(c);
    }
    auto& api = host.PTApp().SIPCall().CallHandling();
    api.SetCannedAnswer("SearchExternalExtensionInfoEx", [contacts](auto& l, const fake_host::CallHandlingRequest& r) {
        l.OnSearchExternalExtensionInfoExDone(r.id, 0, {}, contacts);
    });
    const auto sent = api.RequestsNamed("SearchExternalExtensionInfoEx");
    if (!sent.empty())
        api.PostToListeners(
            [contacts, id = sent.back().id](auto& l) { l.OnSearchExternalExtensionInfoExDone(id, 0, {}, contacts); });
    out << "  contact searches find " << contacts.size() << "\n";
    return true;
}

}  // namespace

bool IsPhoneSearchCommand(const std::vector<std::string>& w) {
    return w.size() >= 2 && w[0] == "search" && (w[1] == "extension" || w[1] == "contact");
}

// Needs words that IsPhoneSearchCommand accepted, because w[1] is read unchecked and anything but
// "extension" is run as a contact search. Pending work is run even when the words were refused.
bool RunPhoneSearchCommand(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    const bool ok = w[1] == "extension" ? Extensions(host, w, out) : Contacts(host, w, out);
    host.RunPending();
    return ok;
}

void PrintPhoneSearchHelp(std::ostream& out) {
    out << "  phone search extension ID:NAME:NUMBER ...  what extension searches find (_ reads as a blank)\n"
           "  phone search contact ID:NAME[:NUMBER] ...  what contact searches find\n";
}

}  // namespace hui_demo
