#pragma once
// One choice of the update-channel radio group of the general page.
#include <string>

#include <hUI/state.h>

struct tagRadioBtnProperty2 {
    hui::State<bool> first{true};
    hui::State<bool> second{true};
    hui::State<int> index{0};         // the value its radio button stands for
    hui::State<std::string> id;       // the host's channel id
    hui::State<std::string> label;    // the text shown

    tagRadioBtnProperty2() = default;
    // Copies carry the values, never the handles: every list entry is a
    // record of its own.
    tagRadioBtnProperty2(const tagRadioBtnProperty2& o)
        : first(o.first.Get()), second(o.second.Get()), index(o.index.Get()), id(o.id.Get()),
          label(o.label.Get()) {}
    tagRadioBtnProperty2& operator=(const tagRadioBtnProperty2& o) {
        if (this != &o) {
            first.Set(o.first.Get());
            second.Set(o.second.Get());
            index.Set(o.index.Get());
            id.Set(o.id.Get());
            label.Set(o.label.Get());
        }
        return *this;
    }

    friend bool operator==(const tagRadioBtnProperty2& a, const tagRadioBtnProperty2& b) {
        return a.first.Get() == b.first.Get() && a.second.Get() == b.second.Get() &&
               a.index.Get() == b.index.Get() && a.id.Get() == b.id.Get() && a.label.Get() == b.label.Get();
    }
};
