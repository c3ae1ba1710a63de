#pragma once
// A row of participant avatars: at most a given number of entries are shown,
// and when the group stands for more people than it shows, a "+N" text
// follows. An entry without an image shows its name.
#include <string>
#include <vector>

#include <hUI/controls.h>

namespace hui {

class AvatarGroup : public ContainerView<AvatarGroup> {
public:
    struct AvatarData {
        std::string imagePath;  // empty: no image
        std::string name;
        friend bool operator==(const AvatarData&, const AvatarData&) = default;
    };

    // count: how many people the group stands for (0: as many as the entries).
    AvatarGroup(Bind<std::vector<AvatarData>> avatars, Bind<int> maxShown = 8, Bind<int> count = 0)
        : ContainerView("AvatarGroup", {}) {
        auto shown = [avatars, maxShown] {
            std::vector<AvatarData> all = avatars.Get();
            const int max = maxShown.Get();
            if (max >= 0 && all.size() > static_cast<std::size_t>(max)) all.resize(static_cast<std::size_t>(max));
            return all;
        };
        add(Loop(TypedListModel<AvatarData>(Bind<std::vector<AvatarData>>(calc(shown))), [](const AvatarData& a) {
            return Avatar(a.imagePath, a.name).prop(props::kShowsName, a.imagePath.empty());
        }));
        auto more = [shown, count] {
            const int people = count.Get();
            const int visible = static_cast<int>(shown().size());
            return people > visible ? "+" + std::to_string(people - visible) : std::string();
        };
        add(Text(Bind<std::string>(calc(more))).visible(Bind<bool>(calc([more] { return !more().empty(); }))));
        prop(props::kMaxShown, std::move(maxShown)).prop(props::kCount, std::move(count));
    }
};

}  // namespace hui
