#pragma once

#include "economy/boosters/UIWidgetGameBoosterEntry.h"
#include "engine/scene/SceneObject.h"

namespace pindra::economy {

// The booster bar. It is built anew for each level, when it is enabled.
class UIWidgetGameBoosters final : public Component {
public:
    struct Parts {
        Template viewObjectBoosterEntry; // Puts a `UIWidgetGameBoosterEntry` on the object.
        Ref<SceneObject> parentBoosters;
    };

    explicit UIWidgetGameBoosters(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuildEntries();
    auto EntriesOf(std::string_view boosterId) const;
    void LockInGame(std::string_view boosterId, bool isLocked) const;

    Parts _parts;
    std::vector<Ref<UIWidgetGameBoosterEntry>> _cachedBoosterWidgets;
};

// Keeps boosters out of sight on the first levels.
class UIWidgetShowBoostersContentByLevelNumber final : public Component {
public:
    explicit UIWidgetShowBoostersContentByLevelNumber(Ref<SceneObject> boostersContent)
        : _boostersContent(boostersContent) {}

private:
    void OnEnable() override;

    Ref<SceneObject> _boostersContent;
};

} // namespace pindra::economy
