#include "engine/host/Host.h"

#include "engine/core/Screen.h"

namespace pindra::engine {

Vec2 Host::ToScreen(Vec2 picturePoint) const {
    // The middle of the pixel, so that the first and the last row both lie on the screen.
    return Vec2(picturePoint.x + 0.5f - _column.x, _pictureSize.y - picturePoint.y - 0.5f - _column.y);
}

glm::ivec2 Host::ToPicture(Vec2 screenPoint) const {
    return Vec2(screenPoint.x + _column.x, _pictureSize.y - screenPoint.y - _column.y);
}

void Host::SetPictureSize(glm::ivec2 size) {
    if (size == _pictureSize || size.x <= 0 || size.y <= 0)
        return;
    const int width = std::min(size.x, (size.y * 9 + 15) / 16);
    const int height = std::min(size.y, (size.x * 21 + 8) / 9);
    _pictureSize = size;
    _column = {(size.x - width) / 2, (size.y - height) / 2, width, height};
    Screen::Resize(width, height);
}

} // namespace pindra::engine
