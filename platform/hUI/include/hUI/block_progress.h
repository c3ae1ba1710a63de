#pragma once
// A level meter drawn as blocks. Its value (0 to 1) picks the colours of the
// first colour range that holds it, the default colours outside every range.
#include <string>
#include <utility>
#include <vector>

#include <hUI/bind.h>
#include <hUI/view.h>

namespace hui {

struct BlockProgressColorRange {
    float from = 0.0f;  // inclusive
    float to = 0.0f;    // exclusive
    std::string iconColor;
    std::string strokeColor;
    bool operator==(const BlockProgressColorRange&) const = default;
};

class BlockProgress : public ViewSetters<BlockProgress> {
public:
    explicit BlockProgress(Bind<float> value = 0.0f) : ViewSetters("BlockProgress") { prop("value", std::move(value)); }
    BlockProgress& defaultColors(const std::string& iconColor, const std::string& strokeColor) {
        return prop<std::string>("iconColor", iconColor).prop<std::string>("strokeColor", strokeColor);
    }
    BlockProgress& colorRange(float from, float to, const std::string& iconColor, const std::string& strokeColor) {
        ranges_.push_back({from, to, iconColor, strokeColor});
        return prop<std::vector<BlockProgressColorRange>>("colorRanges", ranges_);
    }

    // The (icon, stroke) colours shown for value.
    static std::pair<std::string, std::string> ColorsFor(float value, const std::vector<BlockProgressColorRange>& ranges,
                                                         const std::string& iconColor, const std::string& strokeColor) {
        for (const auto& r : ranges)
            if (value >= r.from && value < r.to) return {r.iconColor, r.strokeColor};
        return {iconColor, strokeColor};
    }

private:
    std::vector<BlockProgressColorRange> ranges_;
};

}  // namespace hui
