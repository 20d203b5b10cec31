/*
 * Starts the SDK: it registers the privacy window's builder, creates the persistent `Vossel`
 * object between the two load hooks, and adds the debug tools when `IsDebug` holds.
 */
#include "scenes/sdk/SdkScene.h"

#include "engine/scene/Scenes.h"
#include "scenes/sdk/PrivacyWindowTemplate.h"
#include "scenes/sdk/SdkDebugTools.h"
#include "sdk/Vossel.h"
#include "sdk/debug/VosselDebug.h"
#include "sdk/settings/Settings.h"
#include "sdk/startup/LoadHooks.h"

namespace pindra::scenes {

void StartSdk() {
    // Comes first, so that the builder is in place before the hooks and the SDK's object run.
    sdk::Settings::Instance().privacyPolicy.privacyPolicyWindowTemplate = BuildPrivacyWindow;

    sdk::LoadHooks::BeforeFirstScene();
    Scenes::Persistent().CreateChild("VosselSDK").AddComponent<sdk::Vossel>();
    sdk::LoadHooks::AfterFirstScene();

    if (sdk::VosselDebug::IsDebug())
        Scenes::Persistent().Instantiate("VosselDebug", BuildSdkDebugTools);
}

} // namespace pindra::scenes
