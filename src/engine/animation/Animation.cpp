/*
 * Advances the playing clips each frame by game time and poses objects through their `sample`
 * functions. `Play` picks the clip and stops its rivals, and `OnFrame` stops clips that have run
 * out.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pindra::engine {

void Animation::Play(std::string_view name, PlayMode mode) {
    const auto played = std::ranges::find_if(_tracks, [&](const Track& track) { return track.state.name == name; });
    if (played == _tracks.end())
        throw std::invalid_argument(fmt::format("the animation has no clip \"{}\"", name));

    if (!played->isPlaying)
        played->time = 0s;
    for (Track& track : _tracks) {
        // One assignment starts the chosen clip and stops the others it reaches. Without
        // `StopAll`, other layers are left as they are.
        if (mode == PlayMode::StopAll || track.state.layer == played->state.layer)
            track.isPlaying = &track == &*played;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(_tracks,
                               [&](const Track& track) { return track.isPlaying && track.state.name == name; });
}

// By index, as a clip may add others.
void Animation::OnFrame() {
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        auto& [state, time, isPlaying] = _tracks[i];
        if (!isPlaying)
            continue;
        time += Time::Delta();
        // A clip without duration counts as one full pass, which avoids dividing by zero. At 0.6s,
        // a clip of 0.5s has made 1.2 passes: looping, it is sampled at 0.2, otherwise it stops at
        // 1.
        const double passes = state.duration > 0s ? time / state.duration : 1;
        isPlaying = state.isLooping || passes < 1;
        if (state.sample)
            state.sample(isPlaying ? static_cast<float>(std::fmod(passes, 1)) : 1);
    }
}

} // namespace pindra::engine
