#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "services/OutsideService.h"

#include <string>

namespace pindra::services {

struct WebToolbar {
    Color background;
    Color buttonText = Color::Black();
    std::string doneButtonText;
};

// One page over the game. It removes itself when the player closes it.
class WebView : public Component {
public:
    virtual void ShowToolbar(const WebToolbar& toolbar) = 0;
    virtual void SetZoomEnabled(bool isEnabled) = 0;

    // In screen pixels.
    virtual void SetFrame(Rect frame) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Show() = 0;

    Event<> OnShouldClose;

    // With a status code and a message. The view stays open.
    Event<int, const std::string&> OnPageErrorReceived;
};

class IWebBrowser : public OutsideService<IWebBrowser> {
public:
    static std::unique_ptr<IWebBrowser> CreateStandIn();

    virtual WebView& AddWebView(SceneObject& owner) = 0;
};

} // namespace pindra::services
