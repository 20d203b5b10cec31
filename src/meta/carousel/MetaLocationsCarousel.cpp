/*
 * Loads location templates on demand, caches them by file and building count, and puts locations
 * on the stage. Showing one adds a placeholder, which takes its template from the cache at once or
 * waits for the event that ends a load. One placeholder is current: spending, the building counter
 * and the arrival event go by it, even while its predecessor still slides out. Enter and Exit
 * bracket a visit, and Exit drops the placeholders and the templates that are not essential.
 */
#include "meta/carousel/MetaLocationsCarousel.h"

#include "engine/assets/AssetReference.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "framework/scene/TransformExtensions.h"
#include "meta/view/MetaStage.h"

namespace pindra::meta {

namespace {

// In world units, between two neighbours.
constexpr float LocationSpacing = 10;

constexpr Seconds SlideTime = 0.3s;
constexpr Seconds UnlockSlideTime = 0.7s;

} // namespace

void MetaLocationsCarousel::PreLoadEssentialLocations(const std::vector<const MetaLocationEntryConfig*>& locations) {
    // Templates of the former set stay cached until the next Exit sorts them out.
    _essentialAssets.clear();
    for (const MetaLocationEntryConfig* location : locations) {
        _essentialAssets.insert(LocationAsset::Of(*location));
        AsyncLoadLocationAsset(LocationAsset::Of(*location)).Forget();
    }
}

Task<> MetaLocationsCarousel::AsyncLoadLocationAsset(LocationAsset asset) {
    // A second request during a load returns at once: the event raised by the first load serves
    // every placeholder that waits for this asset.
    if (_cachedAssets.contains(asset) || !_loadingAssets.insert(asset).second)
        co_return;

    const auto load = std::bind(_parts.loadLocation, std::placeholders::_1, asset.buildingCount);
    std::shared_ptr<const Template> location;
    try {
        location = co_await AssetReference<Template>(asset.file, load).LoadAsync();
    } catch (const std::exception& error) {
        Log::Error("Cannot load the location {}: {}", asset.file, error.what());
    }
    // Reached after success and failure alike. If the asset stayed in the set, the check at the
    // top would refuse each later attempt.
    _loadingAssets.erase(asset);

    // Tested after the wait, because Exit may have run meanwhile: a template that is not essential
    // is then dropped, not cached behind Exit's back.
    if (location && (_isActive || _essentialAssets.contains(asset))) {
        _cachedAssets[asset] = *location;
        if (!_isActive)
            ExpectShaders(*location);
        EventLocationAssetLoaded.Raise(asset, *location);
    }
}

// The first frame of the stage would otherwise wait for the driver to compile what the island and the sky draw with,
// a fifth of a second in software: they are compiled on other threads while another screen shows. A copy of the
// island is built where nothing runs or sees it, and thrown away.
void MetaLocationsCarousel::ExpectShaders(const Template& location) {
    SceneObject& rehearsal = Object().CreateChild("Rehearsal");
    rehearsal.SetActive(false);
    rehearsal.Instantiate("Location", location);
    // Where it stands once shown, since what the island draws depends on what faces the eye.
    if (auto* const placing = _parts.locationsCamera->Object().GetComponent<MetaLocationCamera>())
        placing->AdjustCameraPosition();
    Renderer::Expect(rehearsal, *_parts.locationsCamera);
    Renderer::Expect(*_parts.environment, *_parts.locationsCamera);
    rehearsal.Destroy();
}

void MetaLocationsCarousel::Enter() {
    _isActive = true;
    TryEnableMainCamera(false);
    _parts.environment->SetActive(true);
}

void MetaLocationsCarousel::Exit() {
    _isActive = false;
    RemovePlaceholders();
    // A load still running is not touched here. It finds `_isActive` false when it ends and
    // decides by the same essential set.
    std::erase_if(_cachedAssets, [this](const auto& cached) { return !_essentialAssets.contains(cached.first); });
    _parts.environment->SetActive(false);
    TryEnableMainCamera(true);
}

void MetaLocationsCarousel::TryEnableMainCamera(bool isEnabled) {
    if (!_parts.isHandleMainCameraOnEnterMode)
        return;
    // The camera is looked up once per visit and remembered, so that Exit enables the very one
    // that Enter disabled. It is forgotten afterwards, and the next visit looks again.
    if (!isEnabled && !_mainCamera)
        _mainCamera = Camera::Main();
    if (_mainCamera)
        _mainCamera->SetEnabled(isEnabled);
    if (isEnabled)
        _mainCamera = nullptr;
}

void MetaLocationsCarousel::ShowLocation(const MetaLocationEntryConfig& location, int filledCost,
                                         bool isLocationLocked) {
    RemovePlaceholders();
    AddPlaceholder(location, filledCost, isLocationLocked, 0);
    _parts.background->SetBackground(location.BackgroundMaterial, 0s);
}

void MetaLocationsCarousel::SwitchToLocation(const MetaLocationEntryConfig& location, int direction, int filledCost,
                                             bool isLocationLocked, bool isLocationUnlockedFromContinue) {
    const Seconds duration = isLocationUnlockedFromContinue ? UnlockSlideTime : SlideTime;
    const float offset = static_cast<float>(direction) * LocationSpacing;
    // Taken before AddPlaceholder makes the new placeholder current. There must be a current one,
    // so ShowLocation has to come first.
    SceneObject& previous = _currentPlaceholder->Object();
    AddPlaceholder(location, filledCost, isLocationLocked, offset);
    _parts.background->SetBackground(location.BackgroundMaterial, duration / 1.5);
    // With direction 1 the new location starts at x = 10 and both move by -10: the old one from 0
    // to -10, the new one from 10 to 0. In a slide of 0.3 s the background takes 0.2 s.
    _slide = AsyncSlide(previous, -offset, duration).Start();
}

Task<> MetaLocationsCarousel::AsyncSlide(Ref<SceneObject> previous, float distance, Seconds duration) {
    const auto move = [=](SceneObject& object) {
        return Tweens::LocalMove(object, object.LocalPosition() + Vec3(distance, 0, 0), duration)
            .WithEase(Ease::OutSine);
    };
    // Join runs both moves side by side. The old location is destroyed only after them, and if the
    // slide is stopped earlier, RemovePlaceholders clears it with the container's other children.
    co_await Tweens::Sequence(*previous).Append(move(*previous)).Join(move(_currentPlaceholder->Object()));
    previous->Destroy();
}

void MetaLocationsCarousel::AddPlaceholder(const MetaLocationEntryConfig& location, int filledCost,
                                           bool isLocationLocked, float xOffset) {
    SceneObject& object = _parts.locationsContainer->Instantiate("Placeholder", _parts.locationPlaceholder);
    object.SetLocalPosition({xOffset, 0, 0});

    auto& placeholder = object.RequireComponent<MetaLocationViewWrapper>();
    // Must be set before the template is inserted: a cached one arrives within this call, and
    // LocationViewArrived raises its event only for the current placeholder.
    _currentPlaceholder = placeholder;
    // Setup subscribes to the load event, so it precedes the request for the asset. An offset
    // other than 0 means a slide, in which the buildings stand at once instead of growing in.
    placeholder.Setup(*this, {.location = location,
                              .filledCost = filledCost,
                              .isLocationLocked = isLocationLocked,
                              .isInstantBuildingsShow = xOffset != 0,
                              .finishBuildingEffect = _parts.finishBuildingEffect});
    // Without a file nothing is requested, and an unlocked location keeps showing its waiting
    // object.
    if (!location.LocationAssetReference.empty())
        InsertLocationAsset(placeholder, LocationAsset::Of(location));
    if (isLocationLocked)
        placeholder.InstantiateFromLockedTemplate(_parts.lockedLocation);
}

void MetaLocationsCarousel::RemovePlaceholders() {
    // The slide goes first, since it works on the objects that are removed below.
    _slide.Stop();
    _currentPlaceholder = nullptr;
    TransformExtensions::RemoveAllChildren(_parts.locationsContainer);
}

void MetaLocationsCarousel::InsertLocationAsset(MetaLocationViewWrapper& placeholder, const LocationAsset& asset) {
    if (const auto cached = _cachedAssets.find(asset); cached != _cachedAssets.end())
        placeholder.OnLocationAssetLoaded(cached->second);
    else
        AsyncLoadLocationAsset(asset).Forget();
}

void MetaLocationsCarousel::SpendCurrency(int maxCurrencyCanSpend, Ref<FlyInstancer_02> flyInstancer) {
    if (MetaLocationView* const view = CurrentView())
        view->SpendCurrency(maxCurrencyCanSpend, flyInstancer);
}

void MetaLocationsCarousel::SpendCurrencyEnd() {
    if (MetaLocationView* const view = CurrentView())
        view->SpendCurrencyEnd();
}

// Unlike the spending calls, this also takes effect before the template has arrived, because the
// wrapper keeps the values.
void MetaLocationsCarousel::SetFilledCost(bool isLocationLocked, int filledCost) {
    if (_currentPlaceholder)
        _currentPlaceholder->ResetView(isLocationLocked, filledCost);
}

void MetaLocationsCarousel::UpdateLocationBuildingCounter(const MetaLocationView& view, Vec3 worldPosition,
                                                          int counter) {
    if (&view == CurrentView())
        EventLocationBuildingCounterUpdated.Raise(WorldToScreen(worldPosition), counter);
}

// For a cached template this runs inside ShowLocation or SwitchToLocation, before the background
// is changed or the new slide begins.
void MetaLocationsCarousel::LocationViewArrived(const MetaLocationViewWrapper& placeholder) {
    if (&placeholder == _currentPlaceholder.Get())
        EventLocationShown.Raise();
}

} // namespace pindra::meta
