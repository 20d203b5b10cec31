#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/mechanics/BombBadge.h"

namespace pindra::gameplay {

// The picture of a bomb, with the number of moves that are left. Under a higher plate it waits, and looks it: its fuse
// is out and its number grey.
class ScrewBomb final : public Component {
public:
    struct Parts {
        Ref<SceneObject> bombRoot;
        Ref<TextMesh> text;
        Ref<SpriteRenderer> sr;
        Template blast;
    };

    explicit ScrewBomb(Parts parts) : _parts(std::move(parts)) {}

    void Initialization(int steps, int layer);
    void PlaceBadge(const BombBadgeSpot& spot);
    void PreviewInit(int steps, int layer) { Initialization(steps, layer); }
    void SetBombStepsCount(int steps);
    void BombExplosion();

    bool IsWaiting() const { return _isWaiting; }
    void SetWaiting(bool isWaiting);

private:
    void ShowSteps();
    void Pop();

    Parts _parts;
    int _steps = 0;
    bool _isWaiting = false;
};

} // namespace pindra::gameplay
