#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/fly/FlyInstancer_02.h"
#include "meta/prototype/Meta_Locations.h"

namespace pindra::meta {

// The prototype's hold button. It builds faster the longer it is held.
class Meta_Button final : public Control, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct Parts {
        Ref<Meta_Locations> locations;
        Ref<SceneObject> progressRestCounter; // In a canvas without a camera.
        Ref<Label> progressRestCounterText;
        Ref<Label> moneyText;
        Ref<FlyInstancer_02> flyInstancer;
        Template finishEffect;
        Ref<Camera> perspectiveCamera;
        float fillSpeed = 1; // Buildings a second, at most.
        int hammerDelay = 5; // Physics steps from one piece to the next.
        int money = 1000;
    };

    explicit Meta_Button(Parts parts) : _parts(std::move(parts)) {}

    // Jumps to a building, with those before it complete. Ignored for one that does not exist.
    void Set(int platformIndex, int buildingIndex, float fill);

private:
    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { _isHeld = false; }
    void OnPhysicsStep() override;
    void OnFrame() override;

    void TakeBuilding();
    void SendPiece();
    void PlaceRestCounter() const;
    Task<> CoFinishBuilding();

    Parts _parts;
    Ref<MetaBuilding> _building;
    int _buildingIndex = 0;
    float _fill = 0;
    float _acceleration = 0;
    int _steps = 0;
    bool _isHeld = false;
    int _spentOnCurrent = 0;
    int _spentOnFinished = 0;
    TaskHandle _finishing;
};

// Values for calling `Set` by hand on the button of its object.
struct MetaButton_Test final : Component {
    void Apply() const { Object().RequireComponent<Meta_Button>().Set(platformIndex, buildingIndex, fill); }

    int platformIndex = 0;
    int buildingIndex = 0;
    float fill = 0;
};

} // namespace pindra::meta
