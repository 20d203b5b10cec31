#pragma once

namespace pindra::scenes {

// Sets the publisher SDK going; it starts with the first frame. Throws `StartupError` when its settings are unusable.
void StartSdk();

} // namespace pindra::scenes
