/*
 * Averages the rates of the frames in each interval, then smooths the results into a running
 * average and a slower median.
 */
#include "gameplay/devtools/FPSDisplay.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace pindra::gameplay {

void FPSDisplay::OnFrame() {
    // While time stands still a frame has no rate.
    if (Time::Delta() <= 0s)
        return;

    _timeLeft -= Time::Delta();
    // Scaled time would distort the rate: a delta of 0.01 s at half speed is 50 FPS, not 100.
    _rateSum += Time::Scale() / Time::DeltaSeconds();
    ++_frames;
    if (_timeLeft <= 0s)
        Refresh();
}

void FPSDisplay::Refresh() {
    _currentFPS = std::exchange(_rateSum, 0) / static_cast<float>(std::exchange(_frames, 0));
    _timeLeft = _options.updateInterval;

    _average += (_currentFPS - _average) * 0.1f;
    const float reach = _average * _options.medianLearnrate;
    // Both start at 0, so the median climbs slowly: a first reading of 60 gives an average of 6
    // and, at 0.05, a median of 0.3.
    _median += std::clamp(_currentFPS - _median, -reach, reach);

    const float shown = _options.showMedian ? _median : _currentFPS;
    Object().RequireComponent<Label>().SetText(fmt::format("{:.2f} FPS ({:.1f} ms)", shown, 1000 / shown));
}

} // namespace pindra::gameplay
