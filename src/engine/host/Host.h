#pragma once

// A host owns a run and connects it to the world: it gives it a screen, input and time, and has it drawn. The game
// never learns which one it runs in. Make a host, have the game load its first scene, then run frames.

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace pindra::engine {

class Host {
public:
    static constexpr glm::ivec2 DefaultSize{540, 960};

    void SetFocused(bool isFocused) { _engine.SetFocused(isFocused); }

    // From pixels counted from the top left of the whole picture, to those of the `Screen`.
    Vec2 ToScreen(Vec2 picturePoint) const;
    glm::ivec2 ToPicture(Vec2 screenPoint) const;

protected:
    explicit Host(const RunOptions& options) : _engine(options) {}

    // A phone's game goes to the background before it ends, and does its saving then.
    ~Host() { SetFocused(false); }

    void RunFrame(Seconds realDelta) { _engine.RunFrame(realDelta); }

    // A picture from 9:16 to 9:21 is filled. Of any other, the game gets the largest such part, in the middle.
    void SetPictureSize(glm::ivec2 size);
    glm::ivec2 PictureSize() const { return _pictureSize; }
    const Viewport& Column() const { return _column; }

private:
    Engine _engine;
    glm::ivec2 _pictureSize{0};
    Viewport _column;
};

} // namespace pindra::engine
