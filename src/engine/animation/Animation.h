#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace pindra::engine {

struct AnimationState {
    std::string name;
    Seconds duration{};
    bool isLooping = false;

    // Poses the objects for a progress from 0 to 1.
    std::function<void(float)> sample;

    // Clips of different layers can play side by side.
    int layer = 0;
};

enum class PlayMode { StopSameLayer, StopAll };

// Plays clips by name, in game time, where an `Animator` and its transitions would be too much.
class Animation final : public Component {
public:
    void AddState(AnimationState state) { _tracks.push_back({std::move(state)}); }
    int StateCount() const { return static_cast<int>(_tracks.size()); }
    const AnimationState& StateAt(int index) const { return _tracks.at(index).state; }

    // A clip that is playing already plays on. Throws `std::invalid_argument` for an unknown name.
    void Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    bool IsPlaying(std::string_view name) const;

private:
    struct Track {
        AnimationState state;
        Seconds time{};
        bool isPlaying = false;
    };

    void OnFrame() override;

    std::deque<Track> _tracks;
};

} // namespace pindra::engine
