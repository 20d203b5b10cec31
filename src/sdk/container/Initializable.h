#pragma once

#include "engine/core/Event.h"

#include <boost/describe.hpp>

namespace pindra::sdk {

enum class InitializationStatus { None, Success, Failed, Warning };
BOOST_DESCRIBE_ENUM(InitializationStatus, None, Success, Failed, Warning)

// A service that starts an outside SDK and reports how that went, possibly more than once.
class IInitializable : public Trackable {
public:
    // The lower starts first.
    virtual int Priority() const = 0;
    virtual void Initialize(bool isTrackingEnabled) = 0;

    Event<IInitializable&> OnServiceInitializationStart;
    Event<IInitializable&, InitializationStatus> OnServiceInitialized;
};

class AbstractInitializable : public IInitializable {
public:
    // An override calls this first.
    void Initialize(bool /*isTrackingEnabled*/) override { OnServiceInitializationStart.Raise(*this); }

protected:
    void InvokeOnServiceInitialized(InitializationStatus status) { OnServiceInitialized.Raise(*this, status); }
};

// What the interface of a group of services has in common with `ServicesInitializer`. Both inherit it virtually.
class IInitializationResultNotifier {
public:
    virtual ~IInitializationResultNotifier() = default;
    virtual bool IsInitialized() const = 0;

    Event<InitializationStatus> OnInitialized;
};

} // namespace pindra::sdk
