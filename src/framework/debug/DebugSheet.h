#pragma once

// The plain controls that the debug tools are made of. A sheet is a column or a row, and each call appends one control:
//
//     DebugSheet lives = page.AddSection("Lives");
//     Label& count = lives.AddText();
//     DebugSheet row = lives.AddRow("Infinite");
//     row.AddButton("CancelInfinity", "Cancel", [] { ... });
//
// The controls of a row share its width. A `name` is what the play tests press. Texts are final, not terms.

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "framework/Basics.h"

#include <functional>
#include <optional>

namespace pindra::framework {

// Sizes are in canvas units.
namespace DebugLook {

inline constexpr Color Backdrop = Color::Hex(0x141923);
inline constexpr Color Card = Color::Hex(0x232B3A);
inline constexpr Color Face = Color::Hex(0x3C4A66);
inline constexpr Color Accent = Color::Hex(0x2F6FE4);
inline constexpr Color Ink = Color::Hex(0xEEF2F8);
inline constexpr Color Heading = Color::Hex(0x8FB6FF);
inline constexpr Color Success = Color::Hex(0x6FE07A);
inline constexpr Color Warning = Color::Hex(0xFFC94D);
inline constexpr Color Error = Color::Hex(0xFF7A70);

inline constexpr float Gap = 14;
inline constexpr float RowHeight = 84;
inline constexpr TextStyle Text{.size = 34, .color = Ink, .align = TextAlign::Left, .minFitScale = 0.5f};

// Gives the object a rounded background that stops taps.
Image& AddPlate(SceneObject& object, Color color);

} // namespace DebugLook

// A light handle: copy it freely, but do not keep it beyond its object.
class DebugSheet {
public:
    // For an object that has a `LineLayout` or a `GridLayout`.
    explicit DebugSheet(SceneObject& object) : _object(&object) {}

    // As high as its content; it grows about the placement's pivot.
    static DebugSheet CreateColumn(SceneObject& parent, const Placement& placement, float padding = 0);
    static DebugSheet CreateRow(SceneObject& parent, const Placement& placement);

    // Fills the placement with a column that scrolls.
    static DebugSheet CreatePage(SceneObject& parent, const Placement& placement = Placement::Fill());

    SceneObject& Object() const { return *_object; }

    // These go into a column.
    DebugSheet AddSection(std::string_view title) const;
    DebugSheet AddColumn() const;
    DebugSheet AddRow(std::string_view caption = {}) const;
    DebugSheet AddTextRow(std::string_view caption) const; // Lower, with no room for a button.
    Label& AddParagraph(std::string_view text = {}) const;

    // `share` is the control's part of a row's width.
    Label& AddText(std::string_view text = {}, float share = 1) const;
    Image& AddIcon(Sprite sprite, Color tint = {}) const;
    Button& AddButton(std::string name, std::string_view text, std::function<void()> onClick = {}) const;
    Toggle& AddToggle(std::string name, std::string_view text, bool isOn = false) const;
    TextInput& AddField(std::string name, std::string_view placeholder) const;

    // A field named `name` + "Field" and a "Set" button named `name`. Text that is no whole number changes nothing.
    void AddNumberSetter(const std::string& name, std::function<void(int)> onSet) const;

private:
    SceneObject& AddCell(std::string name, float share = 1) const;

    SceneObject* _object;
};

// The caption of a button or a toggle that a sheet has made.
Label& CaptionOf(const Control& control);

// A component that fills the sheet on its own object when it first shows.
class DebugPanel : public Component {
protected:
    virtual void Build(DebugSheet sheet) = 0;

    // For `OnEnable`: shows a number and follows it until the panel is hidden.
    void ShowValue(Label& label, int value, Event<int>& updated) const;

private:
    void OnCreate() final { Build(DebugSheet(Object())); }
};

} // namespace pindra::framework
