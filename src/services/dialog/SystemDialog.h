#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace pindra::services {

struct DialogChoice {
    std::string name; // As the play tests press it.
    std::string text;
    std::function<void()> onChosen; // May be empty.
};

// A stand-in's question to the player. The texts are final, not terms.
struct SystemDialog {
    std::string name;
    std::string title;
    std::vector<std::string> paragraphs;

    // Small print, which should say that nothing real happens.
    std::string note;

    // The first is the one that stands out.
    std::vector<DialogChoice> choices;

    // Over everything, until a choice is made: that closes it and is called once.
    SceneObject& Show() const;
};

} // namespace pindra::services
