/*
 * Fits the board, header and footer to the screen, and shows them only while a level is loaded.
 * Loading stores the level's scale and footer height, then runs Fit, which reads both; a change of
 * screen runs Fit again. The layout is reckoned in units that make the screen Width across, then
 * converted to world units for the camera and backdrop.
 */
#include "gameplay/stage/PuzzleStage.h"

#include "engine/core/Screen.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/LevelManager.h"

namespace pindra::gameplay {

void PuzzleStage::OnCreate() {
    GameEvent::LevelLoaded->Subscribe(this, &PuzzleStage::OnLevelLoaded);
    GameEvent::LevelUnload->Subscribe(*this, [this] { SetShown(false); });
    Screen::Changed().Subscribe(this, &PuzzleStage::Fit);
    SetShown(false);
}

void PuzzleStage::OnLevelLoaded(int) {
    _adaptiveScale = LevelManager::GetScaleAdaptive(0);
    _footerHeight = LevelManager::Instance()->CurrentLevel()->Tutorial() ? StageLayout::TutorialHeight : 0;
    Fit();
    // Shown only after fitting, so that the previous level's layout is not seen.
    SetShown(true);
}

void PuzzleStage::SetShown(bool isShown) {
    _parts.camera->SetEnabled(isShown);
    _parts.backdrop->SetActive(isShown);
    _parts.overlay->SetActive(isShown);
}

void PuzzleStage::Fit() {
    using namespace StageLayout;
    // A width of zero would be divided by below.
    if (Screen::Width() <= 0)
        return;

    const float unitsPerPixel = Width / Screen::Size().x;
    const Vec2 screen = Screen::Size() * unitsPerPixel;
    const float top = Screen::SafeArea().max.y * unitsPerPixel - TopReserve;
    const float bottom = Screen::SafeArea().min.y * unitsPerPixel + BoosterBarHeight + BannerHeight;

    // Too little room shrinks everything. Spare room goes above, between and below the header and the board.
    const float needed = HeaderHeight + BoardHeight + _footerHeight;
    const float zoom = std::clamp((top - bottom) / needed, 0.1f, 1.0f);
    // With 10 needed, room for 8 gives zoom 0.8 and nothing spare; room for 12 gives zoom 1 and 2
    // spare.
    const float spare = (top - bottom) / zoom - needed;
    const float belowCentre = BoardHeight / 2 + _footerHeight + 0.45f * spare;
    _parts.header->SetLocalPosition({0, BoardHeight / 2 + HeaderHeight + 0.35f * spare, 0});
    _parts.footer->SetLocalPosition({0, -belowCentre + 0.25f * spare, 0});
    _parts.dressing->SetLocalScale(_adaptiveScale / BoardUnit);

    // Zooming out widens the camera's view instead of scaling the board: a zoom of 0.5 doubles the
    // world each unit covers.
    const float worldPerUnit = _adaptiveScale / BoardUnit / zoom;
    // The board's centre is the origin, and this is how far above it the middle of the screen
    // lies. With a screen 20 high, bottom 3, belowCentre 6 and zoom 1, that is 1 unit.
    const float middle = (screen.y / 2 - bottom - belowCentre * zoom) * worldPerUnit;
    SceneObject& eye = _parts.camera->Object();
    eye.SetLocalPosition({0, middle, eye.LocalPosition().z});
    _parts.camera->Settings().orthographicSize = screen.y / 2 * worldPerUnit;
    _parts.backdrop->SetLocalPosition({0, middle, 0});
    _parts.backdrop->SetLocalScale({screen * worldPerUnit, 1});
}

} // namespace pindra::gameplay
