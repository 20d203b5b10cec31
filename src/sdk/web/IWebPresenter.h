#pragma once

#include "engine/core/Event.h"

#include <string>

namespace pindra::sdk {

class IWebPresenter {
public:
    virtual ~IWebPresenter() = default;
    virtual void Show(const std::string& url) = 0;
};

// A presenter that covers the game with the page.
class IWebView {
public:
    virtual ~IWebView() = default;

    Event<> OnShowed;
    Event<> OnClosed;
};

} // namespace pindra::sdk
