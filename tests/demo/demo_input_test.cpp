/*
 * Checks the demo's bounded file reader, bounded line reader and policy parser against real files,
 * in-memory streams and literal JSON, pinning both results and error wording. The file cases use a
 * temporary folder object that hands out paths and later removes them, while the test itself
 * creates what lies there. File and policy cases are tables run through one loop; the line reader
 * case is a sequence in which a call starts where the one before left the stream.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demo_input.h"
#include "demo_policies.h"

namespace hui_demo {
namespace {

// A fresh folder of its own, removed with what it holds.
class TempDir {
public:
    // mkdtemp overwrites the X's in place, so the name has to be a writable array and not a
    // literal. On failure the path stays empty, which the test asserts on and the destructor
    // checks.
    TempDir() {
        char name[] = "/tmp/hui-demo-input-XXXXXX";
        path_ = ::mkdtemp(name) ? name : "";
    }
    ~TempDir() {
        // Files go first because rmdir removes only an empty folder. unlink does not open its
        // target, so the FIFO cannot block here.
        for (const auto& f : files_) ::unlink(f.c_str());
        if (!path_.empty()) ::rmdir(path_.c_str());
    }
    // Records the path for removal but creates nothing; the caller does that. Returning a copy
    // keeps earlier results valid when the vector grows.
    std::string Add(const std::string& name) {
        files_.push_back(path_ + "/" + name);
        return files_.back();
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::vector<std::string> files_;
};

TEST(DemoInput, ReadsRegularFilesToOneBytePastTheLimitAndRefusesTheRest) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string small = dir.Add("small.json");
    // The unnamed stream closes at the end of the statement, so the bytes are written out before
    // the file is read.
    std::ofstream(small) << "{}";
    const std::string large = dir.Add("large.json");
    std::ofstream(large) << std::string(1000, 'x');
    const std::string fifo = dir.Add("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        std::string path;
        FileRead result;
        std::string textOrError;  // the text read, or what the error says
    };
    // With a limit of 100, the 1000-byte file yields 101 characters: the extra one lets a caller
    // tell an oversized file from one that just fits. The last case expects the escape byte
    // spelled out as backslash, x, 1, b, so a file name cannot send control codes to a terminal.
    const Case cases[] = {
        {small, FileRead::kOk, "{}"},
        {large, FileRead::kOk, std::string(101, 'x')},
        {dir.path(), FileRead::kNotRegular, dir.path() + " is a directory, not a regular file"},
        // Nothing writes to the FIFO: opening it to read would wait for ever.
        {fifo, FileRead::kNotRegular, fifo + " is a FIFO, not a regular file"},
        {"/dev/zero", FileRead::kNotRegular, "/dev/zero is a device, not a regular file"},
        {dir.path() + "/missing", FileRead::kFailed, "cannot read " + dir.path() + "/missing: No such file or directory"},
        {"bad\x1bname", FileRead::kFailed, "cannot read bad\\x1bname: No such file or directory"},
    };
    for (const auto& c : cases) {
        // The old text must be gone after a successful read; appending to it would fail the
        // comparison.
        std::string text = "stale", error;
        EXPECT_EQ(ReadBoundedFile(c.path, 100, &text, &error), c.result) << c.path;
        EXPECT_EQ(c.result == FileRead::kOk ? text : error, c.textOrError) << c.path;
    }
}

TEST(DemoInput, ALineBeyondTheLimitIsSkippedWholeAndReadingGoesOn) {
    std::istringstream in("short\n" + std::string(100, 'x') + "\n0123456789\nlast without newline");
    std::string line;
    // Starts as true so that the first call has to clear it.
    bool tooLong = true;
    ASSERT_TRUE(ReadBoundedLine(in, 10, &line, &tooLong));
    EXPECT_EQ(line, "short");
    EXPECT_FALSE(tooLong);
    // The long line is consumed through its newline and leaves no partial text, so the next call
    // begins at the digits.
    ASSERT_TRUE(ReadBoundedLine(in, 10, &line, &tooLong));
    EXPECT_TRUE(tooLong);
    EXPECT_EQ(line, "");
    ASSERT_TRUE(ReadBoundedLine(in, 10, &line, &tooLong));
    EXPECT_EQ(line, "0123456789");  // exactly the limit
    EXPECT_FALSE(tooLong);
    // The last 20 characters exceed the limit without a newline, yet still count as one line; the
    // call after that reports the end.
    ASSERT_TRUE(ReadBoundedLine(in, 10, &line, &tooLong));
    EXPECT_TRUE(tooLong);  // end of input in a long line
    EXPECT_FALSE(ReadBoundedLine(in, 10, &line, &tooLong));

    std::istringstream shortEnd("quit");
    ASSERT_TRUE(ReadBoundedLine(shortEnd, 10, &line, &tooLong));
    EXPECT_EQ(line, "quit");
    EXPECT_FALSE(ReadBoundedLine(shortEnd, 10, &line, &tooLong));
}

TEST(DemoPolicies, MalformedFilesAreRefusedWithOneMessageAndNothingThrows) {
    struct Case {
        std::string json;
        std::string errorStart;
    };
    // 2147483648 is one more than a signed 32-bit integer holds, as id and as value. "0219"
    // differs from "219" as a key but would give the same number, so the leading zero is refused.
    const Case cases[] = {
        {std::string(1001, '['), "not valid JSON: "},  // beyond the reader's nesting limit
        {std::string(100000, '[') + std::string(100000, ']'), "JSON exceeds the maximum size"},
        {R"({"219": true, "219": false})", "not valid JSON: "},
        {R"({"219": true} {"216": true})", "not valid JSON: "},
        {"", "not valid JSON: "},
        {"[]", "expected an object of policy id -> value"},
        {R"({"2147483648": 1})", "\"2147483648\" is not a policy id"},
        {R"({"-1": 1})", "\"-1\" is not a policy id"},
        {R"({"219": true, "0219": false})", "\"0219\" is not a policy id"},
        {R"({"219": 2147483648})", "219: the value must be true/false, a 32-bit integer or a string"},
    };
    for (const auto& c : cases) {
        std::vector<PolicySeed> seeds;
        std::string error;
        EXPECT_FALSE(ParsePolicies(c.json, &seeds, &error)) << c.json.substr(0, 40);
        // Compares just the start, leaving the detail after "not valid JSON: " free to vary.
        EXPECT_EQ(error.substr(0, c.errorStart.size()), c.errorStart) << c.json.substr(0, 40);
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::vector<PolicySeed> seeds;
    std::string error;
    // The object takes 13 characters, so the padding brings the text to exactly the maximum size,
    // which is still accepted.
    const std::string padded = R"({"219": true})" + std::string(kMaxPolicyFileBytes - 13, ' ');
    ASSERT_TRUE(ParsePolicies(padded, &seeds, &error)) << error;
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_EQ(seeds[0].id, 219);
}

}  // namespace
}  // namespace hui_demo
