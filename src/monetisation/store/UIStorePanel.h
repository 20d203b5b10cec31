#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::monetisation {

// The store, beside a screen or a popup. It lays out the catalogue when it first shows.
class UIStorePanel final : public Component {
public:
    struct Parts {
        Ref<SceneObject> parentContent; // Scrolled to the top at a local position of zero.
    };

    explicit UIStorePanel(const Parts& parts) : _parts(parts) {}

private:
    void OnCreate() override;
    void OnEnable() override;

    Parts _parts;
};

} // namespace pindra::monetisation
