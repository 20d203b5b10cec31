/*
 * Builds a modal card from a SystemDialog: a dialog layer with a dark sheet and, on it, a card
 * whose LineLayout stacks the texts and then the buttons. Pressing a button destroys the layer and
 * then runs that choice's callback.
 */
#include "services/dialog/SystemDialog.h"

#include "services/dialog/SystemLook.h"

namespace pindra::services {

using namespace SystemLook;

namespace {

constexpr float CardWidth = 900;
constexpr float CardCorner = 48;
constexpr Color Shade = Color::Black().WithAlpha(0.6f);

void AddChoice(SceneObject& card, SceneObject& dialog, const DialogChoice& choice, bool isFirst) {
    // The callback is copied, because the SystemDialog may be a local variable that is gone by the
    // time of the tap. The pending check lets just the first press count.
    const auto choose = [&dialog, onChosen = choice.onChosen] {
        if (dialog.IsDestroyPending())
            return;
        dialog.Destroy();
        if (onChosen)
            onChosen();
    };
    AddButton(card, Placement::Centred({CardWidth, ButtonHeight}),
              {choice.name, choice.text, isFirst ? Accent : Mist, isFirst ? Paper : Ink, choose});
}

} // namespace

SceneObject& SystemDialog::Show() const {
    return CreateLayer(name, Layer::Dialog, [this](SceneObject& root) {
        AddPanel(root, Placement::Fill(), Shade);
        // The height of 0 is only a start: the layout below fits it to the contents.
        SceneObject& card = AddPanel(root, Placement::Centred({CardWidth, 0}), Paper, CardCorner).Object();
        card.AddComponent<LineLayout>(
            Axis::Vertical,
            LineOptions{.spacing = Gap, .padding = Insets::All(Margin), .fit = Fit::Height, .stretchesChildren = true});

        AddParagraph(card, title, Title);
        for (const std::string& paragraph : paragraphs)
            AddParagraph(card, paragraph, Body);
        if (!note.empty())
            AddParagraph(card, note, Note);
        // The first choice is told by its address, so the loop must go by reference; a copy would
        // match nothing.
        for (const DialogChoice& choice : choices)
            AddChoice(card, root, choice, &choice == &choices.front());
    });
}

} // namespace pindra::services
