#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <span>

namespace pindra::engine {

class Painter;

// A component that cameras draw while it is enabled. They go by render queue, then by sorting order, then from far to
// near by the object's position, and last by the order in which the components were made.
class Drawable : public Component {
public:
    // In no order. Valid until the next one is enabled or disabled.
    static std::span<Drawable* const> Enabled();

    // Null stands for `Material::Default()`.
    const MaterialPtr& SharedMaterial() const { return _material; }
    void SetSharedMaterial(MaterialPtr material);

    // A material that nothing else uses: the first call copies the shared one and adds " (Instance)" to its name.
    Material& OwnMaterial();

    const Material& CurrentMaterial() const { return _material ? *_material : Material::Default(); }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Multiplies all that it draws.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    // Switch it off for a drawable inside the UI, which then calls `Draw` itself.
    bool IsSeenByCameras() const { return _isSeenByCameras; }
    void SetSeenByCameras(bool isSeen) { _isSeenByCameras = isSeen; }

    std::uint64_t CreationNumber() const { return _creationNumber; }

    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

    // Leaves the painter's transform at that of the object. `tint` multiplies its own.
    void Draw(Painter& painter, Color tint = {}) const;

protected:
    explicit Drawable(MaterialPtr material = nullptr);

    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void Paint(Painter& painter, Color tint) const = 0;

    MaterialPtr _material;
    Color _tint;
    std::uint64_t _creationNumber;
    std::size_t _enabledIndex = 0;
    int _sortingOrder = 0;
    bool _ownsMaterial = false;
    bool _isSeenByCameras = true;
};

} // namespace pindra::engine
