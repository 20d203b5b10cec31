#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace pindra::engine {

void TextInput::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    ShowText();
    ValueChanged.Raise(_text);
}

void TextInput::OnFrame() {
    if (!_isEditing)
        return;

    if (!Input::TypedText().empty())
        Type(Input::TypedText());
    if (Input::WentDown(Key::Backspace))
        EraseLast();

    const bool isTappedAway =
        Input::WentDown() && !Rectangle().LocalRect().Contains(ScreenToLocal(Object(), Input::PointerPosition()));
    if (isTappedAway || Input::WentDown(Key::Enter) || Input::WentDown(Key::Escape))
        EndEditing();
}

void TextInput::OnPointerClick(const PointerEvent&) {
    _isEditing = AcceptsInput();
    ShowText();
}

void TextInput::Type(std::string_view typed) {
    std::string text = _text;
    for (const char c : typed) {
        if (!_options.isWholeNumber || (c >= '0' && c <= '9') || (c == '-' && text.empty()))
            text += c;
    }
    if (text.size() <= _options.maxBytes)
        SetText(std::move(text));
}

void TextInput::EraseLast() {
    const auto isContinuationByte = [](char c) { return (c & 0xc0) == 0x80; };
    std::size_t end = _text.empty() ? 0 : _text.size() - 1;
    while (end > 0 && isContinuationByte(_text[end]))
        --end;
    SetText(_text.substr(0, end));
}

void TextInput::EndEditing() {
    if (!std::exchange(_isEditing, false))
        return;
    ShowText();
    EditEnded.Raise(_text);
}

void TextInput::ShowText() {
    if (_options.label)
        _options.label->SetText(_isEditing ? _text + "|" : _text);
    if (_options.placeholder)
        _options.placeholder->SetActive(_text.empty() && !_isEditing);
}

} // namespace pindra::engine
