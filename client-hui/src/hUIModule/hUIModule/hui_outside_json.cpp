#include "hUIModule/hUIModule/hui_outside_json.h"

#include <exception>
#include <memory>

#include <json/reader.h>
#include <json/value.h>

namespace hui_json {

namespace {

std::unique_ptr<Json::CharReader> NewStrictReader() {
    Json::CharReaderBuilder builder;
    // The default reader keeps the last of two equal keys and ignores
    // text after the value: a document would act other than it reads.
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    // Comments are accepted but never read back: not kept in the tree.
    builder["collectComments"] = false;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

}  // namespace

bool ReadOutsideJson(const std::string& text, Json::Value& out) {
    if (text.size() > kMaxOutsideJsonBytes) return false;
    // JsonCpp reports some malformed input (nesting beyond its own stack
    // limit) by throwing; any throw counts as text it cannot parse.
    try {
        // Building a reader fills a settings tree; one per thread is kept (a
        // reader holds state while it parses and restarts it on each parse).
        thread_local const std::unique_ptr<Json::CharReader> reader = NewStrictReader();
        if (!reader) return false;
        return reader->parse(text.data(), text.data() + text.size(), &out, nullptr);
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
}

}  // namespace hui_json
