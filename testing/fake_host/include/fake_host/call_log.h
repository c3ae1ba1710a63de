#pragma once
// The calls a fake received, each as one text "Name(arg, arg)" in call order,
// so a test compares a whole sequence at once; a listener hears each call as
// it happens (the demo host prints them).
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <vekbase/vek_string.h>

namespace fake_host {

class CallLog {
public:
    template <class... Args>
    void Record(const std::string& name, const Args&... args) {
        std::ostringstream os;
        os << name << "(";
        [[maybe_unused]] const char* sep = "";
        ((os << sep << Text(args), sep = ", "), ...);
        os << ")";
        Add(os.str());
    }
    void Add(std::string call) {
        calls_.push_back(std::move(call));
        if (listener_) listener_(calls_.back());
    }
    void SetListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }
    const std::vector<std::string>& Calls() const { return calls_; }
    // Calls whose text starts with prefix (a name, or "Name(").
    std::vector<std::string> CallsOf(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls_)
            if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
        return out;
    }
    void ClearCalls() { calls_.clear(); }
    void Clear() { calls_.clear(); }

private:
    static std::string Text(bool v) { return v ? "true" : "false"; }
    static std::string Text(const std::string& v) { return "\"" + v + "\""; }
    static std::string Text(const char* v) { return Text(std::string(v ? v : "")); }
    static std::string Text(const Vek::CStringT<char>& v) { return Text(v.str()); }
    static std::string Text(unsigned char v) { return std::to_string(static_cast<unsigned>(v)); }
    template <class T>
    static std::string Text(const std::vector<T>& v) {
        std::string out = "{";
        for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + Text(v[i]);
        return out + "}";
    }
    template <class T>
    static std::string Text(const T& v) {
        std::ostringstream os;
        os << v;
        return os.str();
    }

    std::vector<std::string> calls_;
    std::function<void(const std::string&)> listener_;
};

}  // namespace fake_host
