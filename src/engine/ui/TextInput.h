#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace pindra::engine {

// One line of typed text. A tap begins the editing; Enter, Escape or a tap elsewhere ends it.
class TextInput final : public Control, public IPointerClickHandler {
public:
    struct Options {
        Ref<Label> label;
        Ref<SceneObject> placeholder; // Shows while the text is empty and nobody is typing.
        bool isWholeNumber = false;
        std::size_t maxBytes = 256;
    };

    explicit TextInput(const Options& options) : _options(options) {}

    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    bool IsEditing() const { return _isEditing; }

private:
    void OnCreate() override { ShowText(); }
    void OnDisable() override { EndEditing(); }
    void OnFrame() override;
    void OnPointerClick(const PointerEvent&) override;

    void Type(std::string_view typed);
    void EraseLast();
    void EndEditing();
    void ShowText();

    Options _options;
    std::string _text;
    bool _isEditing = false;
};

} // namespace pindra::engine
