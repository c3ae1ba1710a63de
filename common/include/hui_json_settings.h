#pragma once
// The settings every JsonCpp reader and writer of the library and its hosts
// starts from, each adding its own. A reader accepts comments but keeps none
// on the values it reads, and a writer writes none: in the one-line form a
// kept "// comment" would swallow the rest of the text, so a value read from
// outside and written back would no longer parse. Header-only, so that the
// readers compiled on their own (the demo host's file readers) share it too.
#include <json/reader.h>
#include <json/writer.h>

namespace hui_json {

inline Json::CharReaderBuilder ReaderSettings() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    return builder;
}

// One line, no indentation, no comments.
inline Json::StreamWriterBuilder CompactWriterSettings() {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["commentStyle"] = "None";
    return builder;
}

}  // namespace hui_json
