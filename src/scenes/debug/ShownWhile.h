#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::scenes {

// Keeps an object active while a condition holds. It sits on an object above it.
class ShownWhile final : public Component {
public:
    // Gives a column of `parent` that shows only then.
    static DebugSheet AddColumn(DebugSheet parent, std::function<bool()> condition) {
        const DebugSheet column = parent.AddColumn();
        Add(column.Object(), std::move(condition));
        return column;
    }

    static void Add(SceneObject& content, std::function<bool()> condition) {
        content.SetActive(false);
        content.Parent()->AddComponent<ShownWhile>(content, std::move(condition));
    }

    ShownWhile(Ref<SceneObject> content, std::function<bool()> condition)
        : _content(content), _condition(std::move(condition)) {}

private:
    void OnFrame() override { _content->SetActive(_condition()); }

    Ref<SceneObject> _content;
    std::function<bool()> _condition;
};

} // namespace pindra::scenes
