// Every localisation key the library's sources use has an entry in the
// English strings table, and the table as shipped is what the library reads.
#include <gtest/gtest.h>

#include <Velum/velum.h>
#include <hUIModule/hResString.h>
#include <hUIModule/hui_resource.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The same rules as scripts/add-strings: a literal starting with "LN_", or a
// literal passed to LoadResString (both keys of the two-key form).
std::map<std::string, std::string> SourceKeys() {
    static const std::regex lnLiteral(R"re("(LN_[^"\\\n]*)")re");
    static const std::regex loadCall(R"re(LoadResString\s*\(\s*"([^"\\\n]*)"(?:\s*,\s*"([^"\\\n]*)")?)re");
    std::map<std::string, std::string> keys;  // key -> a file using it
    const fs::path root(HUI_SOURCE_DIR);
    for (const fs::path& dir : {root / "client-hui" / "src", root / "common"}) {
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".hpp" && ext != ".cpp" && ext != ".cc" && ext != ".mm"))
                continue;
            const std::string text = ReadFile(entry.path());
            const std::string file = fs::relative(entry.path(), root).string();
            for (std::sregex_iterator it(text.begin(), text.end(), lnLiteral), end; it != end; ++it)
                keys.emplace((*it)[1].str(), file);
            for (std::sregex_iterator it(text.begin(), text.end(), loadCall), end; it != end; ++it) {
                if ((*it)[1].length()) keys.emplace((*it)[1].str(), file);
                if ((*it)[2].matched && (*it)[2].length()) keys.emplace((*it)[2].str(), file);
            }
        }
    }
    return keys;
}

std::set<std::string> TableKeys(const std::string& table) {
    static const std::regex entry(R"re(^\s*"((?:[^"\\\n]|\\.)*)"\s*=)re", std::regex::multiline);
    std::set<std::string> keys;
    for (std::sregex_iterator it(table.begin(), table.end(), entry), end; it != end; ++it) keys.insert((*it)[1].str());
    return keys;
}

const fs::path kTable = fs::path(HUI_SOURCE_DIR) / "client-hui" / "resources" / "strings" / "en.strings";

TEST(StringTable, EveryKeyUsedHasAnEntry) {
    const std::set<std::string> table = TableKeys(ReadFile(kTable));
    ASSERT_FALSE(table.empty()) << kTable;
    const auto used = SourceKeys();
    ASSERT_FALSE(used.empty());
    for (const auto& [key, file] : used)
        EXPECT_TRUE(table.count(key)) << "\"" << key << "\" (used in " << file
                                      << ") has no entry; run scripts/add-strings";
}

TEST(StringTable, EveryEntryLoadsAndKeepsItsPlaceholders) {
    // The build tree's copy is the folder the library registered.
    ASSERT_TRUE(VHVLocalized::RegisterBundle(HUIClientResource::ResourceDir()));
    static const std::regex placeholder(R"re(%(?:\d+\$)?(?:@|l?d|ld))re");
    for (const std::string& key : TableKeys(ReadFile(kTable))) {
        ASSERT_TRUE(VHVLocalized::Find(key).has_value()) << "entry not read: " << key;
        const std::string text = hResString::LoadResString(key);
        for (std::sregex_iterator it(key.begin(), key.end(), placeholder), end; it != end; ++it)
            EXPECT_NE(text.find(it->str()), std::string::npos) << key << " -> \"" << text << "\" lacks " << it->str();
    }
}

// The statistics page and the meeting's security popover compose their
// figures and their data-centre sentence from these texts; each reads as
// written here, with the placeholders the composing steps fill ("@1" to
// "@3"; "%@" for the host's named controller, "%d" for the core count).
// Every data-centre sentence ends with its full stop, so that the popover's
// "Learn more" after it starts a sentence of its own.
TEST(StringTable, StatisticsAndSecurityTextsReadAsWritten) {
    ASSERT_TRUE(VHVLocalized::RegisterBundle(HUIClientResource::ResourceDir()));
    const std::pair<const char*, const char*> texts[] = {
        {"LN_HUIST_Cores_819462", "Cores: %d"},
        {"LN_High_39041", "High"},
        {"LN_Medium_148704", "Medium"},
        {"LN_HUIST_Send_819462", "(send)"},
        {"LN_HUIST_Receive_819462", "(receive)"},
        {"LN_HUIST_Wired_819462", "Wired"},
        {"Direct", "Direct"},
        {"Cloud", "Cloud"},
        {"LN_HUIST_E2E_819462", " (End-to-End Encryption)"},
        {"LN_Security_Connect_On_Premise_Data_Center_151956", "You are connected to an on-premise data center."},
        {"LN_HUIST_You_Are_Connected_2_819462", "You are connected to @1 via data centers in @2."},
        {"LN_HUIST_You_Are_Connected_3_819462", "You are connected to @1 via data centers in @2 and @3."},
        {"LN_HUIST_You_Are_Connected_33_819462",
         "You are connected to the @1 in @2 via a data center controlled by @3."},
        {"LN_HUIST_You_Are_Connected_22_819462",
         "You are connected to the @1 in @2 via a data center controlled by your Halvo account owner."},
        {"LN_Security_Connect_Controlled_By_Host_435564",
         "You are connected to a data center controlled by the host's account owner."},
        {"LN_Security_Connect_Halvo_On_Premise_Data_Center_151956",
         "You are connected to the Halvo global network via an on-premise data center."},
        {"LN_Security_Connect_Controlled_By_Host_959483", "You are connected to a data center controlled by %@."},
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(hResString::LoadResString(key), text) << key;
}

}  // namespace
