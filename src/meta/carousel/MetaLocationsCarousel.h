#pragma once

// The 3D stage of the meta screen. It shows one location at a time, slides between them, and relays what the location's
// view reports. Between visits nothing of it is active, and only the templates of the essential locations are kept.

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "meta/carousel/MetaLocationViewWrapper.h"
#include "meta/view/MetaLocationBackground.h"

#include <filesystem>
#include <map>
#include <set>

namespace pindra::meta {

// A location's file, and the number of buildings that it must hold to match its costs.
struct LocationAsset {
    static LocationAsset Of(const MetaLocationEntryConfig& location) {
        return {location.LocationAssetReference, location.Weights.size()};
    }

    std::string file;
    std::size_t buildingCount = 0;

    auto operator<=>(const LocationAsset&) const = default;
};

class MetaLocationsCarousel final : public Component {
public:
    struct Parts {
        Ref<SceneObject> locationsContainer;
        Template locationPlaceholder; // Builds a `MetaLocationViewWrapper`.
        Template lockedLocation;
        Template finishBuildingEffect;
        Ref<MetaLocationBackground> background;
        Ref<SceneObject> environment; // Holds the camera and the sky.
        Ref<Camera> locationsCamera;
        bool isHandleMainCameraOnEnterMode = true;

        // Gives the template of a `MetaLocationView` with that many buildings, or throws.
        std::function<Template(const std::filesystem::path&, std::size_t buildingCount)> loadLocation;
    };

    Event<const LocationAsset&, const Template&> EventLocationAssetLoaded;

    // A portion of currency, which may be 0, and whether it completed the location.
    Event<int, bool> EventFilledLocationCost;

    // Where the fill of the current building stands, in screen pixels, and what that building still lacks.
    Event<Vec2, int> EventLocationBuildingCounterUpdated;

    // The buildings of the location that is looked at have arrived, later than the location itself.
    Event<> EventLocationShown;

    explicit MetaLocationsCarousel(Parts parts) : _parts(std::move(parts)) {}

    bool IsActive() const { return _isActive; }
    bool IsSwitching() const { return _slide.IsRunning(); }

    // Whether the buildings of the location that is looked at are there, rather than a spinner or nothing.
    bool IsLocationShown() const { return CurrentView() != nullptr; }

    // One that fails to load is logged, and tried again when it is next shown.
    void PreLoadEssentialLocations(const std::vector<const MetaLocationEntryConfig*>& locations);

    void Enter();
    void Exit();

    // In place of whatever shows. Its buildings grow in.
    void ShowLocation(const MetaLocationEntryConfig& location, int filledCost, bool isLocationLocked);

    // `direction` is 1 for a location that comes from the right and -1 for one from the left.
    void SwitchToLocation(const MetaLocationEntryConfig& location, int direction, int filledCost, bool isLocationLocked,
                          bool isLocationUnlockedFromContinue);

    // For the location that is looked at. The first two do nothing until its template has arrived.
    void SpendCurrency(int maxCurrencyCanSpend, Ref<FlyInstancer_02> flyInstancer);
    void SpendCurrencyEnd();
    void SetFilledCost(bool isLocationLocked, int filledCost);

    // For the views. The counter follows the location that is looked at, not the one that slides out.
    void FilledLocationCost(int filledCost, bool isCompleted) {
        EventFilledLocationCost.Raise(filledCost, isCompleted);
    }
    void UpdateLocationBuildingCounter(const MetaLocationView& view, Vec3 worldPosition, int counter);
    void LocationViewArrived(const MetaLocationViewWrapper& placeholder);
    Vec2 WorldToScreen(Vec3 world) const { return _parts.locationsCamera->WorldToScreenPoint(world); }

private:
    MetaLocationView* CurrentView() const { return _currentPlaceholder ? _currentPlaceholder->View() : nullptr; }

    void AddPlaceholder(const MetaLocationEntryConfig& location, int filledCost, bool isLocationLocked, float xOffset);
    void RemovePlaceholders();
    void InsertLocationAsset(MetaLocationViewWrapper& placeholder, const LocationAsset& asset);
    Task<> AsyncLoadLocationAsset(LocationAsset asset);
    void ExpectShaders(const Template& location);
    Task<> AsyncSlide(Ref<SceneObject> previous, float distance, Seconds duration);
    void TryEnableMainCamera(bool isEnabled);

    Parts _parts;
    std::map<LocationAsset, Template> _cachedAssets;
    std::set<LocationAsset> _essentialAssets;
    std::set<LocationAsset> _loadingAssets;
    Ref<MetaLocationViewWrapper> _currentPlaceholder;
    Ref<Camera> _mainCamera;
    TaskHandle _slide;
    bool _isActive = false;
};

} // namespace pindra::meta
