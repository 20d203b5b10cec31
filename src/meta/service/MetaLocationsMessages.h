/*
 * Empty signals: EnterMeta dispatches the first, ExitMeta the second.
 */
#pragma once

namespace pindra::meta {

struct MessageMetaLocationsEnter {};
struct MessageMetaLocationsExit {};

} // namespace pindra::meta
