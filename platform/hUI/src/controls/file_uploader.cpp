// A file picker: a chosen file is taken only when it passes the filters and
// the size limit, and its selection handler then gets the path.
#include <hUI/control_behavior.h>
#include <hUI/file_uploader.h>
#include <hUI/mount.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace hui {

// The extension is what follows the last dot of the file name: "a.tar.gz" is matched as "gz", and
// a dot in a folder name doesn't count. Filters are compared whole after lower-casing, so they
// must be given without a dot. An empty list accepts a name of any kind, even one with no
// extension.
bool FileMatchesFilters(const std::string& path, const std::vector<std::string>& extensions) {
    if (extensions.empty()) return true;
    const auto slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    const std::string ext = lower(name.substr(dot + 1));
    for (const auto& e : extensions)
        if (!e.empty() && lower(e) == ext) return true;
    return false;
}

}  // namespace hui

namespace {

class FileUploaderBehavior final : public hui::ControlBehavior {
public:
    bool PickFile(hui::Node& node, const std::string& path) const override {
        if (path.empty()) return false;
        if (!hui::FileMatchesFilters(path, node.Get(hui::props::kFilters))) return false;
        std::error_code ec;
        const std::filesystem::path p(path);
        // The error_code overloads report a missing or unreadable path here instead of throwing; a
        // folder is refused too.
        if (!std::filesystem::is_regular_file(p, ec) || ec) return false;
        const std::uintmax_t size = std::filesystem::file_size(p, ec);
        if (ec) return false;
        const int limit = node.Get(hui::props::kSizeLimit);
        // The limit counts units of 1024 * 1024 bytes: with 2, a file of 2097152 bytes passes and
        // one byte more is refused. Zero or less means no limit.
        if (limit > 0 && size > static_cast<std::uintmax_t>(limit) * 1024u * 1024u) return false;
        return node.Fire(hui::events::kSelect, hui::any(path));
    }
};

}  // namespace

HUI_REGISTER_CONTROL("FileUploader", FileUploaderBehavior);
