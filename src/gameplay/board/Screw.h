#pragma once

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace pindra::gameplay {

// The picture of a screw on the board.
class Screw final : public Component {
public:
    struct Parts {
        Ref<SpriteRenderer> screw;
        Ref<SpriteRenderer> stud; // Inactive while the screw is driven home.
        Ref<SpriteRenderer> shadow;
        Ref<SpriteRenderer> cross;
    };

    explicit Screw(const Parts& parts) : _parts(parts) {}

    // Takes a `ColorCode`.
    void SetTint(Color code);

    // Slide the thread out from behind the head, and back.
    void StudShow();
    void StudHide();

private:
    void OnEnable() override;
    void OnKey(Key key);
    Tween MoveStud(float y);

    Parts _parts;
};

} // namespace pindra::gameplay
