#pragma once

#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"

namespace pindra::gameplay {

// The picture of a bomb, with the number of moves that are left.
class ScrewBomb final : public Component {
public:
    struct Parts {
        Ref<SceneObject> bombRoot;
        Ref<TextMesh> text;
        Ref<Drawable> sr;
        Template blast;
    };

    explicit ScrewBomb(Parts parts) : _parts(std::move(parts)) {}

    void Initialization(int steps, int layer);
    void PreviewInit(int steps, int layer) { Initialization(steps, layer); }
    void SetBombStepsCount(int steps);
    void BombExplosion();

private:
    Parts _parts;
};

} // namespace pindra::gameplay
