#include "hUIModule/hUIModule/hui_outside_json.h"

#include <exception>
#include <memory>

#include <json/reader.h>
#include <json/value.h>

namespace hui_json {

bool ReadOutsideJson(const std::string& text, Json::Value& out) {
    if (text.size() > kMaxOutsideJsonBytes) return false;
    // JsonCpp reports some malformed input (nesting beyond its own stack
    // limit) by throwing; any throw counts as text it cannot parse.
    try {
        Json::CharReaderBuilder builder;
        // The default reader keeps the last of two equal keys and ignores
        // text after the value: a document would act other than it reads.
        builder["rejectDupKeys"] = true;
        builder["failIfExtra"] = true;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string ignored;
        return reader->parse(text.data(), text.data() + text.size(), &out, &ignored);
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
}

}  // namespace hui_json
