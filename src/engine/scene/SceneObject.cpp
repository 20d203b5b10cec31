/*
 * Changes the scene tree and keeps ownership, poses and activity in step with it. Objects move
 * between parents through LeaveParent, which hands out the owning pointer, and Adopt, which stores
 * it and sets the back pointer. SetActive, SetParent and a finished Instantiate end in
 * RefreshActive, which recomputes the flags of the subtree before it lets components react.
 * Destruction is only requested here; World carries it out later.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace pindra::engine {

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActive();
}

void SceneObject::Destroy() {
    if (!std::exchange(_isCondemned, true))
        World::Current().Condemn(*this);
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(name)));
    // A new child has no components or children yet, so copying the flag is enough and there is
    // nothing to notify.
    child._isActiveInHierarchy = _isActiveInHierarchy;
    return child;
}

SceneObject& SceneObject::Instantiate(std::string name, const Template& build) {
    SceneObject& root = Adopt(std::make_unique<SceneObject>(std::move(name)));
    root._isScene = !_parent;
    // PropagateActive treats this flag as inactive, so children that the template creates copy an
    // inactive state and their components stay dormant.
    root._isBeingBuilt = true;
    try {
        build(root);
    } catch (...) {
        root.Destroy(); // Half built, so it never wakes.
        throw;
    }
    root._isBeingBuilt = false;
    root.RefreshActive();
    return root;
}

SceneObject* SceneObject::Parent() const {
    return _parent && !_parent->_isScene && !_isScene ? _parent : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent) {
        // Climbs to the enclosing scene, or to the tree's root when the object is itself a scene.
        for (parent = _parent; parent->_parent && !parent->_isScene;)
            parent = parent->_parent;
    }
    if (parent == _parent)
        return;
    // Parents own their children, so a move beneath itself would form a cycle that nothing outside
    // owns.
    if (parent->IsWithin(*this))
        throw std::invalid_argument("\"" + _name + "\" cannot be moved beneath itself");

    // Read while the old parent still applies. Position also brings the cached matrix up to date,
    // so InvalidatePose below takes effect rather than returning early.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    parent->Adopt(LeaveParent());
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // The local scale is the world scale divided by the parent's: world 6 under a parent of 2
        // gives 3. With a zero on one axis there is nothing to divide by, so the local scale stays
        // as it was.
        const Vec3 parentScale = parent->Scale();
        if (parentScale.x * parentScale.y * parentScale.z != 0)
            SetLocalScale(scale / parentScale);
    }

    for (Component* const component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component->_isCreated)
            component->Call(&Component::OnParentChanged);
    }
    RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &SceneObject::_name);
    return child == _children.end() ? nullptr : child->get();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    auto self = LeaveParent();
    // The object has already left the list, so ChildCount is the last valid place: of four
    // siblings three remain, and index 9 becomes 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    for (int i = 0; i < ComponentCount(); ++i) {
        if (_components[i]->_isCreated)
            _components[i]->Call(&Component::OnSiblingIndexChanged);
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    attached.Refresh();
    return attached;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void SceneObject::ForEachComponent(Inactive inactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : _components)
        visit(*component);
    for (const auto& child : _children) {
        if (child->_isActiveSelf || inactive == Inactive::Include)
            child->ForEachComponent(inactive, visit);
    }
}

// The whole subtree changes state before the first hook runs, because hooks are free to rearrange it.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* const component : affected)
        component->Refresh();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && !_isBeingBuilt && (!_parent || _parent->_isActiveInHierarchy);
    // An unchanged flag means that nothing beneath can change either, so the walk stops here and
    // only components whose state flips are collected.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive)
        return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->PropagateActive(affected);
}

} // namespace pindra::engine
