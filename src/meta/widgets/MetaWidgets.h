#pragma once

#include "engine/assets/Localization.h"
#include "engine/ui/Label.h"
#include "framework/Basics.h"

namespace pindra::meta {

// Covers the way into the meta game, and names the level that opens it, until the player is there.
class UIWidgetMetaBlocker final : public Component {
public:
    struct Parts {
        Ref<SceneObject> blocker;
        Ref<Label> textBlocker;
        LocalizedString blockerText; // "{0}" stands for the level.
    };

    explicit UIWidgetMetaBlocker(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnEnable() override { StartRoutine(AsyncSetup()); }

    Task<> AsyncSetup();
    void UpdateView() const;

    Parts _parts;
};

// A badge with the number of buildings that the player can complete. A visit to the meta screen puts it away.
class UIWidgetMetaNotificator final : public Component {
public:
    UIWidgetMetaNotificator(Ref<SceneObject> notificator, Ref<Label> text) : _notificator(notificator), _text(text) {}

private:
    void OnEnable() override { StartRoutine(AsyncSetup()); }

    Task<> AsyncSetup();
    void UpdateView() const;

    Ref<SceneObject> _notificator;
    Ref<Label> _text;
};

// The hint to hold the build button: at once for a player who never has, else after a while without building.
class UIWidgetMetaTutorial final : public Component {
public:
    explicit UIWidgetMetaTutorial(Ref<SceneObject> tutorialView) : _tutorialView(tutorialView) {}

private:
    void OnEnable() override;

    void ShowWithDelay();

    Ref<SceneObject> _tutorialView;
    TaskHandle _delay;
};

} // namespace pindra::meta
