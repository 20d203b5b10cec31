#pragma once

#include "engine/render/ParticleSystem.h"

#include <vector>

namespace pindra::gameplay {

// One part of the ice on a screw.
class IcePeace final : public Component {
public:
    struct Parts {
        Ref<ParticleSystem> ps;
        Ref<Drawable> whole;
        std::vector<Ref<Drawable>> shards;
    };

    explicit IcePeace(Parts parts) : _parts(std::move(parts)) {}

    void ChangeLevel(int layer);
    void Break();

private:
    void OnCreate() override;

    Parts _parts;
};

// The picture of the ice on a screw, which breaks off part by part.
class ScrewIce final : public Component {
public:
    explicit ScrewIce(std::vector<Ref<IcePeace>> icePeaces) : _icePeaces(std::move(icePeaces)) {}

    void Initialization(int partCount, int layer);
    void PreviewInit(int partCount, int layer) { Initialization(partCount, layer); }

    // Breaks the next part, whatever the counts.
    void SetPartCount(int /*currentPartCount*/, int /*totalPartCount*/) { BreakNext(); }

private:
    void OnEnable() override;
    void BreakNext();

    std::vector<Ref<IcePeace>> _icePeaces;
    std::size_t _next = 0;
};

} // namespace pindra::gameplay
