// Arbitrary host records (names, addresses, codes, counts, flags) through the
// seven builders of the security popover, then page 0 clicked: no crash, the
// data-centre sentence carries one link at most, and every address opened
// passes the library's web-link check (which the web-link target fuzzes).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/environment.h>
#include <hUI/mount.h>
#include <hUI/view.h>
#include <hUIModule/hUIModule/hui_safe_link.h>
#include <hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h>
#include <vekbase/run_loop.h>

namespace {

namespace uui = ns_hv_conf_universal_ui;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "security_texts_fuzzer: %s\n", what);
    std::abort();
}

// Reads the input as fields separated by 0x1F; missing fields are empty.
class Fields {
public:
    // The last field is stored even when empty, so empty input gives one empty field and a
    // trailing separator adds one more.
    Fields(const std::uint8_t* data, std::size_t size) {
        std::string cur;
        for (std::size_t i = 0; i < size; ++i) {
            if (data[i] == 0x1F) {
                parts_.push_back(cur);
                cur.clear();
            } else {
                cur += static_cast<char>(data[i]);
            }
        }
        parts_.push_back(cur);
    }
    // Each call uses up one field; past the end next_ stays put and the result is empty.
    std::string Text() { return next_ < parts_.size() ? parts_[next_++] : std::string(); }
    // Takes one field, as Text does, and hashes its bytes in base 31 with unsigned wraparound. It
    // does not parse decimals: "1" gives 49, "12" gives 49 * 31 + 50 = 1569, and an empty field
    // gives 0.
    std::uint32_t Number() {
        const std::string t = Text();
        std::uint32_t v = 0;
        for (unsigned char c : t) v = v * 31 + c;
        return v;
    }

private:
    std::vector<std::string> parts_;
    std::size_t next_ = 0;
};

}  // namespace

// The order of the reads from f is the input format, so adding or moving one changes what saved
// inputs mean for every later field.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 14) return 0;
    // Built on the first input and kept for all later ones, so the records below still hold the
    // previous run's values until they are overwritten.
    static fake_host::FakeHost* host = [] {
        auto* h = new fake_host::FakeHost();
        h->StartLibrary();
        return h;
    }();
    auto& records = host->UniversalUi().MeetingInfo().Data();
    Fields f(data, size);

    auto& enc = records.Encryption();
    enc.sectionShown = 1;
    enc.kind = f.Number() % 6;
    enc.endToEndOn = f.Number() & 1;
    enc.canVerify = 1;
    enc.unencryptedPresent = 1;
    enc.unencryptedCount = f.Number();
    enc.learnMoreShown = 1;
    enc.learnMoreUrl = Vek::CStringT<char>(f.Text());
    auto& dc = records.DataCenter();
    dc.kind = f.Number() % 5;
    dc.firstFlag = f.Number() & 1;
    dc.showController = f.Number() & 1;
    dc.hybridSentence = Vek::CStringT<char>(f.Text());
    dc.controllerName = Vek::CStringT<char>(f.Text());
    dc.learnMoreUrl = Vek::CStringT<char>(f.Text());
    dc.text1 = Vek::CStringT<char>(f.Text());
    dc.text3 = Vek::CStringT<char>(f.Text());
    // Names left by the previous input would otherwise pile up in the shared record.
    dc.dataCenterNames.clear();
    // The count is read once, then each name takes a field: a count field of "1" gives 49 % 5 = 4
    // names.
    for (std::uint32_t n = f.Number() % 5; n > 0; --n) dc.dataCenterNames.emplace_back(f.Text());
    dc.learnMoreShown = 1;
    auto& code = records.SecurityCode();
    code.hasCode = 1;
    code.code = Vek::CStringT<char>(f.Text());
    code.seconds = f.Number();
    code.name = Vek::CStringT<char>(f.Text());
    code.twoLines = f.Number() & 1;
    auto& ex = records.Unencrypted();
    ex.listAvailable = 1;
    ex.count = f.Number() % 4;
    ex.livestream = f.Number() & 1;
    ex.entries.clear();
    for (std::uint32_t n = f.Number() % 4; n > 0; --n) {
        // Read before the name, so each entry is a number field and then a text field. The low
        // three bits become the flags: "5" is 53, which sets bits 1 and 4 but not 2.
        const std::uint32_t media = f.Number();
        ex.entries.push_back(uui::UnencryptedEntry{0, Vek::CStringT<char>(f.Text()), media & 1, media & 2, media & 4, 0});
    }
    auto& deepfake = records.Deepfake();
    deepfake.sectionShown = 1;
    deepfake.exceptionsPresent = 1;
    // Keeps the low 16 bits, so 65536 becomes 0.
    deepfake.exceptionCount = static_cast<std::uint16_t>(f.Number());

    MeetingEncryptionManager* mgr = GetMeetingEncryptionManager();
    if (!mgr) Fail("no encryption manager");
    // The records must be filled by now, so that the manager works from this input's values.
    mgr->Show(1);
    mgr->RefreshEncryptionInfo();
    std::size_t links = 0;
    for (const auto& segment : hui::ParseLinkMarkup(mgr->dataCenterLinkText.Get())) links += segment.isLink ? 1 : 0;
    if (links > 1) Fail("more than one link in the data-centre sentence");

    auto& env = hui::Environment::Instance();
    // The environment is shared between runs; clearing it leaves only calls made from here on for
    // the address check.
    env.ClearCalls();
    if (mgr->Window() && mgr->Window()->Content()) {
        std::vector<hui::Node*> found = mgr->Window()->Content()->FindAll([](const hui::Node& n) { return n.Kind() == "Link"; });
        for (hui::Node* link : found) {
            // Only the first link is clicked, since the other pointers in found may not outlive
            // the popover.
            link->ClickLink(0);
            break;  // a click closes the popover
        }
    }
    // Runs whatever the click posted, so that a deferred open is recorded before the check.
    Vek::RunLoop::Main().RunUntilIdle();
    for (const auto& call : env.CallsNamed("OpenUrlWithDefaultBrowser"))
        if (call.args.empty() || !IsSafeWebLink(call.args[0])) Fail("opened an address that is not a safe web link");
    mgr->Close();
    // Drains what closing posted, so no task from this input runs during the next one.
    Vek::RunLoop::Main().RunUntilIdle();
    // The host lives for the process: what it heard would grow with every run.
    host->ForgetCalls();
    return 0;
}
