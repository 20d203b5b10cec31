#pragma once

// A node of the scene tree: a name, a transform, components and children, all of which it owns. Nothing is freed
// before the flush that ends the frame, so a plain pointer or reference is good until then; keep a `Ref` for longer.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pindra::engine {

// Builds a subtree into the empty object that it is given. No hook of that subtree runs until it has returned.
using Template = std::function<void(SceneObject&)>;

enum class Inactive { Skip, Include };
enum class Keep { LocalPose, WorldPose };

class SceneObject final : public Trackable {
public:
    // Objects are made by `CreateChild` and `Instantiate`, or at the top of a scene through `Scenes`.
    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // From 0 to 31; see Layers.h.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    // At the end of the frame, with everything beneath it. Until then it lives and runs as before.
    void Destroy();
    bool IsDestroyPending() const { return _isCondemned; }

    SceneObject& CreateChild(std::string name);
    SceneObject& Instantiate(std::string name, const Template& build);

    // Null at the top of a scene, and null moves the object there.
    SceneObject* Parent() const;
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    bool IsWithin(const SceneObject& ancestorOrSelf) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    SceneObject* FindChild(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index); // Clamped.

    // On an active object outside a template the component is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // In the lookups `T` may be a base class or an interface. They give null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* const match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    // Throws `AbsentError` instead.
    template <class T>
    T& RequireComponent() const {
        if (T* const match = GetComponent<T>())
            return *match;
        throw AbsentError(typeid(T));
    }

    // On this object or the nearest one above it.
    template <class T>
    T* GetComponentInParent() const {
        T* const match = GetComponent<T>();
        return match || !_parent ? match : _parent->GetComponentInParent<T>();
    }

    // On this object or beneath it, depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = GetComponent<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            if ((*child)->_isActiveSelf || inactive == Inactive::Include)
                match = (*child)->GetComponentInChildren<T>(inactive);
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        ForEachComponent(inactive, [&](Component& component) {
            if (T* const match = dynamic_cast<T*>(&component))
                matches.push_back(match);
        });
        return matches;
    }

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }

    // The transform, relative to the parent...
    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // ...and in the world. `Scale` ignores the skew that a turned child of a stretched parent has.
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const; // An axis of scale 0 gives 0.

private:
    friend class Component;
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    void ForEachComponent(Inactive inactive, const std::function<void(Component&)>& visit) const;
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void InvalidatePose();

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _isPoseStale = true;
    bool _isPoseWatched = false; // A component of it may want to hear of changes; see `Component::WatchPose`.

    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isBeingBuilt = false;
    bool _isScene = false;
    bool _isCondemned = false;
};

} // namespace pindra::engine
