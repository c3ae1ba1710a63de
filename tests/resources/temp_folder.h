/*
 * Gives a test its own folder under the system's temporary directory, creates files in it on
 * request and deletes the whole tree on destruction.
 */
#pragma once
// A scratch folder removed with the object.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

class TempFolder {
public:
    TempFolder() {
        // The process id separates test processes running at once and the counter separates
        // objects within one, giving names ending in _0, _1 and so on.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("hui_resources_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string Str() const { return path_.string(); }

    // Writes a file (creating folders on the way); returns its path.
    std::string Write(const std::string& relative, const std::string& content = "x") const {
        std::filesystem::path p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // the path is returned.
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }

private:
    std::filesystem::path path_;
};
