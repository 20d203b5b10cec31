#pragma once

#include "economy/main_screen/UIButtonBottomPanel.h"

#include <array>

namespace pindra::economy {

// The tab bar of the store, the main screen and the meta locations. It shows while one of them is the current screen.
// Once it shows, only a tap on a tab moves the highlight.
class UIMainBottomPanel final : public Component {
public:
    enum Index { IndexStoreScreen, IndexMainScreen, IndexMetaLocationsScreen, TabCount };

    struct Parts {
        Ref<SceneObject> content; // Beneath the bar, and hidden at first.
        std::array<Ref<UIButtonBottomPanel>, TabCount> buttonsGroup;
    };

    explicit UIMainBottomPanel(const Parts& parts) : _parts(parts) {}

    void Select(int index, bool isInstantSelect, bool isInstantUnselect);

private:
    void OnStart() override;
    void OnScreenOpened(const std::string& screenName);

    Parts _parts;
    std::optional<int> _selectedIndex;
};

} // namespace pindra::economy
