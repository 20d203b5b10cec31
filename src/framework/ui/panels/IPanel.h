#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

#include <any>

namespace pindra::framework {

// A screen or popup as the `UI` root sees it.
class IPanel : public Component {
public:
    Event<IPanel&> OnDestroyInvoke;

    virtual const std::string& Id() const = 0;

    // For a panel's owner; the root does not consult it.
    bool ReleaseOnDestroy() const { return _releaseOnDestroy; }
    void SetReleaseOnDestroy(bool value) { _releaseOnDestroy = value; }

    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;

private:
    bool _releaseOnDestroy = false;
};

// The view beside a panel. It may be handed its context before it was ever created or enabled.
class IDataConsumer {
public:
    virtual ~IDataConsumer() = default;

    // A view acts on its own context type only: `if (const auto* context = std::any_cast<UIContext>(&data))`.
    virtual void SetData(const std::any& data) = 0;
};

// A screen with such a component is discarded once it is hidden, and built anew when it is next opened.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};

} // namespace pindra::framework
