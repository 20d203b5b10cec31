#include "gameplay/board/Hole.h"

#include "engine/scene/Scenes.h"
#include "framework/logging/VosselLog.h"
#include "gameplay/board/Hinge.h"
#include "gameplay/board/Plate.h"
#include "gameplay/board/Screw.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/ResourceManager.h"
#include "gameplay/mechanics/ScrewBomb.h"
#include "gameplay/mechanics/ScrewIce.h"
#include "gameplay/mechanics/ScrewShutter.h"
#include "gameplay/rope/RopeDescriptor.h"
#include "gameplay/toolbox/BoxController.h"

namespace pindra::gameplay {
namespace {

constexpr Seconds BlastTime = 1s;

template <class Visual>
void Remove(Ref<Visual>& visual) {
    if (visual)
        visual->Object().Destroy();
    visual = nullptr;
}

template <class Visual>
Ref<Visual> Remake(SceneObject& screw, bool isWanted, std::string name, const Template& build) {
    for (const Visual* const old : screw.GetComponentsInChildren<Visual>()) {
        old->Object().SetActive(false);
        old->Object().Destroy();
    }
    return isWanted ? screw.Instantiate(std::move(name), build).GetComponent<Visual>() : nullptr;
}

} // namespace

void Hole::OnCreate() {
    if (HasMechanics())
        AsyncStartMechanics().Forget();
    GameEvent::ScrewMove->Subscribe(this, &Hole::OnScrewMove);
    GameEvent::ScrewMoveWithRope->Subscribe(this, &Hole::OnScrewMoveWithRope);
    GameEvent::KeepPlaying->Subscribe(this, &Hole::OnKeepPlaying);
    SetIsScrew(_settings.colorType != ColorType::None);
}

// A mechanic without its picture stays idle.
Task<> Hole::AsyncStartMechanics() {
    co_await NextFrame();
    if (_settings.enableShutter && _shutter) {
        _shutter->Initialization(_settings.startShutterState, PlateLayer());
        _currentShutterBlockState = _settings.startShutterState;
    }
    if (_settings.enableIce && _ice) {
        _ice->Initialization(_settings.startIceParts, PlateLayer());
        _currentIceParts = _settings.startIceParts;
    }
    if (_settings.enableBomb && _bomb) {
        _bomb->PlaceBadge(ChooseBombBadgeSpot(OtherScrews()));
        _bomb->Initialization(_settings.startBombStepsCount, PlateLayer());
        _currentBombSteps = _settings.startBombStepsCount;
    }
}

// Where the level's other screws are that the mechanics' pictures could be drawn over, in the units of this one: those
// of higher plates are drawn above them.
std::vector<Vec2> Hole::OtherScrews() const {
    std::vector<Vec2> others;
    const LevelDescriptor* const level = Object().GetComponentInParent<LevelDescriptor>();
    if (!level)
        return others;
    for (const Ref<Hole>& other : level->Holes()) {
        if (other && other.Get() != this && other->IsScrew() && other->PlateLayer() <= PlateLayer())
            others.emplace_back(_parts.screw->InverseTransformPoint(other->Object().Position()));
    }
    return others;
}

int Hole::PlateLayer() const {
    const Plate* const plate = Object().GetComponentInParent<Plate>();
    return plate ? plate->LayerNumber() : 0;
}

void Hole::SetIsScrew(bool isScrew) {
    if (isScrew && !std::exchange(_isScrew, isScrew))
        ResumeBombLook();
    _isScrew = isScrew;
    if (_parts.hole)
        _parts.hole->SetActive(!isScrew);
}

void Hole::Rebuild() {
    if (_parts.screwComp && Object().GetComponentInParent<Plate>())
        _parts.screwComp->SetTint(ColorCode(_settings.colorType));
}

void Hole::OnScrewMove(IScrewHole& from, IScrewHole&, bool, bool countAsStep) {
    if (countAsStep)
        OnScrewPress(from);
}

void Hole::OnScrewMoveWithRope(IScrewHole& from, IScrewHole&, TargetFollower*, bool countAsStep) {
    if (countAsStep)
        OnScrewPress(from);
}

void Hole::OnScrewPress(const IScrewHole& from) {
    if (!HasMechanics() || IsCovered())
        return;

    if (_settings.enableShutter)
        SetShutterState(!_currentShutterBlockState);
    if (_settings.enableIce && _currentIceParts >= 1)
        SetIceParts(_currentIceParts - 1);

    // A bomb that has gone off stands at 0, so after a second chance it goes off once more, at -1.
    if (_settings.enableBomb && &from != this && _currentBombSteps >= 0)
        SetBombSteps(_currentBombSteps - 1);
}

// The bomb shows whether the next move counts for it, by the test that decides that, after everything of the frame has
// moved. Cover changes only while plates move, and the frame after they stop; a still board costs nothing, and a hole
// without a bomb, or whose screw has gone, is not called at all.
void Hole::OnLateFrame() {
    if (!_bomb || !IsScrew()) {
        PauseStep(LateFrame);
        return;
    }
    const LevelDescriptor* const level = Object().GetComponentInParent<LevelDescriptor>();
    const bool isMoving = level && level->IsAnyPlateMoving();
    if (std::exchange(_isBombLookDue, isMoving) || isMoving)
        _bomb->SetWaiting(IsCovered());
}

void Hole::SetShutterState(bool isClosed) {
    _currentShutterBlockState = isClosed;
    if (_shutter)
        _shutter->SetState(isClosed);
}

void Hole::SetIceParts(int count) {
    _currentIceParts = count;
    if (_ice)
        _ice->SetPartCount(count, _settings.startIceParts);
}

void Hole::SetBombSteps(int count) {
    _currentBombSteps = count;
    if (_bomb)
        _bomb->SetBombStepsCount(count);
    if (count <= 0)
        BombExplosion();
}

void Hole::BombExplosion() {
    if (!GameManager::GameInProgress() || !IsScrew())
        return;

    VosselLog::Log(">>> Lose by bomb");
    GameManager::SetGameInProgress(false);
    if (_bomb)
        _bomb->BombExplosion();

    // The report is the level's: this hole may fall away with its plate in the meantime.
    const LevelDescriptor* const level = Object().GetComponentInParent<LevelDescriptor>();
    CallAfter(Delay(BlastTime), level ? level->WhilePlayed() : Lifetime(*this),
              [] { BoxController::ReportLoss(LoseReasonId::Bomb); });
}

void Hole::OnKeepPlaying(std::string_view reason) {
    // A bomb that went off stands at 0, and the next move sets it off again: it must not do so unseen.
    if (_settings.enableBomb && _bomb && _currentBombSteps == 0 && IsScrew())
        _bomb->Initialization(_currentBombSteps, PlateLayer());

    // Whatever holds a screw of the top layer goes. A partner there loses its own shutter and ice, and a screw tied to
    // one that stays hidden goes its own way.
    if (reason != LoseReasonId::NoMovesShutter && reason != LoseReasonId::NoMovesFrozen &&
        reason != LoseReasonId::NoMovesRope)
        return;
    if (IsCovered())
        return;
    _settings.enableShutter = _settings.enableIce = false;
    Remove(_shutter);
    Remove(_ice);
    if (const ScrewHold hold = WhatHolds(); IsScrew() && (hold.by == Hold::Cover || hold.by == Hold::Rope))
        CutTheRope();
}

void Hole::LinkWithRope(Hole& linkedHole, RopeDescriptor& rope) {
    _linkedHole = linkedHole;
    linkedHole._linkedHole = this;
    _rope = linkedHole._rope = rope;
    _startOfTheRope = true;
    linkedHole._startOfTheRope = false;
}

bool Hole::LinkedWithRope() const {
    return _linkedHole && (_linkedHole->IsScrew() || _linkedHole->ScrewColor() == ColorType::None);
}

bool Hole::IsCovered() const {
    return !_parts.hingeLink || !_parts.hingeLink->IsHingeOnTopLayer();
}

Hold Hole::OwnHold() const {
    if (IsCovered())
        return Hold::Cover;
    if (ShutterLocked())
        return Hold::Shutter;
    return Frozen() ? Hold::Ice : Hold::None;
}

ScrewHold Hole::WhatHolds() const {
    if (const Hold own = OwnHold(); own != Hold::None)
        return {.by = own};
    if (!LinkedWithRope())
        return {};

    const Hole& partner = *_linkedHole;
    if (partner.ScrewColor() == ColorType::None || !partner.HingeLink())
        return {.by = Hold::Rope, .isPartners = true};
    const Hold partners = partner.OwnHold();
    return {.by = partners, .isPartners = partners != Hold::None};
}

void Hole::CutTheRope() {
    if (_rope)
        _rope->DropRope();
    if (_linkedHole) {
        _linkedHole->_linkedHole = nullptr;
        _linkedHole->_rope = nullptr;
    }
    _linkedHole = nullptr;
    _rope = nullptr;
}

TargetFollower* Hole::GetFollower() const {
    return _rope ? &_rope->GetTargetFollower(_startOfTheRope) : nullptr;
}

void Hole::DropTheRope() {
    if (_rope)
        _rope->DropRopeFromSide(_startOfTheRope);
}

void Hole::ApplyMechanicsSettings() {
    // While the scene is still being built, the manager has not yet made itself known.
    const ResourceManager* resources = ResourceManager::Instance().Get();
    if (!resources)
        resources = Scenes::All().GetComponentInChildren<ResourceManager>();
    if (!resources)
        return;

    _applyLayersForMechanics = false;
    _shutter = Remake<ScrewShutter>(*_parts.screw, _settings.enableShutter, "Shutter", resources->Shutter());
    _ice = Remake<ScrewIce>(*_parts.screw, _settings.enableIce, "Ice", resources->Ice());
    _bomb = Remake<ScrewBomb>(*_parts.screw, _settings.enableBomb, "Bomb", resources->Bomb());
    ResumeBombLook();
}

void Hole::ResumeBombLook() {
    _isBombLookDue = true;
    ResumeStep(LateFrame);
}

void Hole::ApplyLayerOrderInEditor() {
    if (_settings.enableShutter && _shutter)
        _shutter->PreviewInit(_settings.startShutterState, PlateLayer());
    if (_settings.enableIce && _ice)
        _ice->PreviewInit(_settings.startIceParts, PlateLayer());
    if (_settings.enableBomb && _bomb)
        _bomb->PreviewInit(_settings.startBombStepsCount, PlateLayer());
}

void Hole::ResetScale() {
    const LevelDescriptor* const level = Object().GetComponentInParent<LevelDescriptor>();
    const Vec2 parentScale = Object().Parent() ? Vec2(Object().Parent()->LocalScale()) : Vec2(1);
    Object().SetLocalScale(Vec3((level ? level->ScrewsScale() : 1.0f) / parentScale, 1));
    Object().SetRotation(RotationZ(0));
}

} // namespace pindra::gameplay
