/*
 * Puts the requested type into the error's text, so that a failed `Resolve` names what was
 * missing.
 */
#include "framework/locator/ServiceLocator.h"

#include "engine/core/TypeName.h"

namespace pindra::framework {

ServiceNotFoundError::ServiceNotFoundError(const std::type_info& type)
    : std::logic_error("no service is registered as " + TypeName(type)) {}

} // namespace pindra::framework
