#pragma once

// How the SDK's modules come to exist: each has a hook that adds its installer or binds its service. The program calls
// the two phases around the creation of the `Vossel` component, and both before that component's first frame.
namespace pindra::sdk::LoadHooks {

// Builds the container, so it throws `StartupError` when the settings are unusable.
void BeforeFirstScene();
void AfterFirstScene();

} // namespace pindra::sdk::LoadHooks
