/*
 * Puts the type's readable name into the message, such as "Ref<Plate> is absent".
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

namespace pindra::engine {

AbsentError::AbsentError(const std::type_info& handle) : std::logic_error(TypeName(handle) + " is absent") {}

} // namespace pindra::engine
