#pragma once

// Each of these writes the label on its own object.

#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::sdk {

class AppVersionComponent final : public Component {
    void OnStart() override;
};

class SdkVersionComponent final : public Component {
    void OnStart() override;
};

class EngineVersionComponent final : public Component {
    void OnStart() override;
};

class FpsCounter final : public Component {
public:
    // In real time.
    explicit FpsCounter(Seconds refreshRate = 1s) : _refreshRate(refreshRate) {}

private:
    void OnFrame() override;

    Seconds _refreshRate;
    Seconds _nextRefresh{};
};

// Shows the log that `VosselDebug` keeps.
class VosselConsole final : public Component {
public:
    void CleanConsole();

private:
    void OnEnable() override;
    void Refresh();
};

} // namespace pindra::sdk
