#pragma once
// A file picker with a drop zone: the user clicks it or drops a file on it.
// A chosen file is taken only when it is a regular file whose final extension
// (any case) is one of the filters (no filters: any) and whose size is within
// the limit (0: none); its selection handler then gets the path. Anything else
// selects nothing. A test or the demo host chooses with Node::PickFile.
#include <functional>
#include <string>
#include <vector>

#include <hUI/view.h>

namespace hui {

class FileUploader : public ViewSetters<FileUploader> {
public:
    // The host's picker kinds; 2 picks one file to upload.
    enum PickerType : int { singleFile = 2 };
    explicit FileUploader(int pickerType = singleFile) : ViewSetters("FileUploader") {
        prop(props::kPickerType, pickerType);
    }
    // Extensions without the dot ("mp3").
    FileUploader& filters(std::vector<std::string> extensions) {
        return prop(props::kFilters, std::move(extensions));
    }
    FileUploader& text(Bind<std::string> v) { return prop(props::kText, std::move(v)); }
    // The hint under the text (what may be chosen).
    FileUploader& prompt(Bind<std::string> v) { return prop(props::kPrompt, std::move(v)); }
    // In megabytes (1024 * 1024 bytes).
    FileUploader& sizeLimit(int megabytes) { return prop(props::kSizeLimit, megabytes); }
    FileUploader& onSelect(std::function<void(const std::string&)> fn) {
        return on(events::kSelect, fn ? detail::Handler([fn = std::move(fn)](const any& a) { fn(a.value_or(std::string())); })
                               : detail::Handler());
    }
};

// Whether a path passes a picker's filters: its final extension, any case,
// is one of them; no filters pass every path.
bool FileMatchesFilters(const std::string& path, const std::vector<std::string>& extensions);

}  // namespace hui
