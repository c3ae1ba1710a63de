#pragma once
// The rule for greeting files the phone service takes: an MP3 or a WAV file
// by its final extension, in any case.
#include <string>

// "audio/x-mp3", "audio/x-wav", or "" for a file the service does not take.
std::string GreetingContentType(const std::string& fileName);
