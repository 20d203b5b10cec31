#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::gameplay {

// Writes the frame rate into the label on its object.
class FPSDisplay final : public Component {
public:
    struct Options {
        Seconds updateInterval = 0.5s; // In game time.
        bool showMedian = false;

        // The share of the average by which the median may move at an update.
        float medianLearnrate = 0.05f;
    };

    explicit FPSDisplay(const Options& options) : _options(options), _timeLeft(options.updateInterval) {}

    float CurrentFPS() const { return _currentFPS; }
    float FPSMedian() const { return _median; }
    float FPSAverage() const { return _average; }
    void ResetMedianAndAverage() { _median = _average = 0; }

private:
    void OnFrame() override;
    void Refresh();

    Options _options;
    Seconds _timeLeft;
    float _rateSum = 0;
    int _frames = 0;
    float _currentFPS = 0;
    float _median = 0;
    float _average = 0;
};

} // namespace pindra::gameplay
