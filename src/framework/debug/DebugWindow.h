#pragma once

#include "framework/debug/DebugSheet.h"

#include <vector>

namespace pindra::framework {

// A dark window that fills its object: a title, a close button, a strip of tabs and a scrolling page for each tab.
// One page is active at a time, at first the one that was added first.
class DebugWindow final : public Component {
public:
    Event<> CloseClicked;
    Event<int> TabClicked; // After its page has been shown.

    // For an object beneath a canvas. The buttons are named `name` + "Close" and `name` + each tab's title.
    static DebugWindow& Add(SceneObject& object, const std::string& name, std::string_view title);

    DebugWindow(std::string name, DebugSheet strip, SceneObject& body)
        : _name(std::move(name)), _strip(strip.Object()), _body(body) {}

    DebugSheet AddTab(const std::string& title);

    // An index that names no tab is ignored.
    void ShowTab(int index);

private:
    struct Tab {
        Ref<Image> face;
        Ref<SceneObject> page;
    };

    std::string _name;
    Ref<SceneObject> _strip;
    Ref<SceneObject> _body;
    std::vector<Tab> _tabs;
};

} // namespace pindra::framework
