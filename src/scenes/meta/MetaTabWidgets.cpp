#include "scenes/meta/MetaTabWidgets.h"

#include "economy/main_screen/UIWidgetFlyingTextOnClick.h"
#include "meta/widgets/MetaWidgets.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace meta;

namespace {

void AddBadgeWidget(SceneObject& tab) {
    const auto holder = AddGroup(tab, "Notificator");
    const Badge badge = AddBadge(holder, Tones::Red, 72);
    badge.root.On(Anchor::Top, {88, -26}).Hidden().With<Pulse>(1.15f);
    holder.With<UIWidgetMetaNotificator>(badge.root, badge.text);
}

// It is a button of its own, so that a tap on it does not reach the tab.
void AddBlockerWidget(SceneObject& tab, Insets plate) {
    const auto holder = AddGroup(tab, "Blocker");
    const auto blocker = AddGroup(holder, "MetaBlocker").Hidden().With<RaycastArea>().With<Button>();
    AddRounded(blocker, Lerp(Backdrops::Night.top, Palette::Navy, 0.5f)).Fill(plate);
    AddIcon(blocker, "ui/lock").On(Anchor::Centre, {0, 18});
    const auto level = AddLabel(blocker, TextStyles::Tag).On(Anchor::Centre, {0, -58});

    // Over the lock, rising only as far as the tab's top: a short screen leaves little room above it before Play.
    const auto refusal =
        AddText(AddGroup(blocker, "Refusal", Vec2(0)).On(Anchor::Centre, {0, 18}), "meta.locked", TextStyles::Value);
    blocker.With<economy::UIWidgetFlyingTextOnClick>(refusal.Hidden(), 44.0f);
    holder.With<UIWidgetMetaBlocker>(
        UIWidgetMetaBlocker::Parts{.blocker = blocker, .textBlocker = level, .blockerText = {"meta.blocker"}});
}

} // namespace

void AddMetaTabWidgets(SceneObject& tab, Insets plate) {
    AddBadgeWidget(tab);
    AddBlockerWidget(tab, plate);
}

} // namespace pindra::scenes
