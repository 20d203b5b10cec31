/*
 * Swaps the holes found in the scenes for new ones with the same name, parent and local position,
 * numbering them as it goes. `SetExecute` runs on the plates only once the last hole has been
 * replaced.
 */
#include "gameplay/devtools/ScrewViewObjectChanger.h"

#include "engine/scene/Scenes.h"
#include "gameplay/board/Plate.h"
#include "gameplay/levels/LevelDescriptor.h"

namespace pindra::gameplay {

void ScrewViewObjectChanger::ChangeViewObjects() const {
    for (int number = 0; Hole* const hole : Scenes::All().GetComponentsInChildren<Hole>())
        Replace(*hole, number++);
    for (Plate* const plate : Scenes::All().GetComponentsInChildren<Plate>())
        plate->SetExecute(true);
}

void ScrewViewObjectChanger::Replace(Hole& old, int number) const {
    const Hole::Settings settings{.colorType = old.ScrewColor(),
                                  .screwType = old.ScrewHeadType(),
                                  .screwAbilityType = old.GetSettings().screwAbilityType};
    SceneObject& oldObject = old.Object();
    const SceneObject& object = oldObject.Parent()->Instantiate(oldObject.Name(), [&](SceneObject& root) {
        root.SetLocalPosition(oldObject.LocalPosition());
        _maskViewObject(root, settings, old.PlateLayer(), number);
        root.RequireComponent<Hole>().ResetScale();
    });

    // The new hole is complete before the level exchanges the old one for it.
    Hole& hole = object.RequireComponent<Hole>();
    hole.Rebuild();
    if (LevelDescriptor* const level = object.GetComponentInParent<LevelDescriptor>())
        level->ReplaceHole(old, hole);

    // The template callback and `ReplaceHole` still read the old hole, so it goes last.
    oldObject.SetActive(false);
    oldObject.Destroy();
}

} // namespace pindra::gameplay
