#pragma once

#include "engine/assets/Localization.h"
#include "engine/ui/Label.h"
#include "framework/Basics.h"

namespace pindra::economy {

// Writes the level's number each time it is enabled. It does not follow a win, so the won level keeps its name.
class UIWidgetLevelNumber final : public Component {
public:
    // The text has a "{0}" for the number.
    UIWidgetLevelNumber(Ref<Label> textLevel, LocalizedString localizedTextLevel)
        : _textLevel(textLevel), _localizedTextLevel(std::move(localizedTextLevel)) {}

private:
    void OnEnable() override;

    Ref<Label> _textLevel;
    LocalizedString _localizedTextLevel;
};

} // namespace pindra::economy
