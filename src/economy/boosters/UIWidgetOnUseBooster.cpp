#include "economy/boosters/UIWidgetOnUseBooster.h"

#include "framework/messages/MessageManager.h"
#include "gameplay/flow/BoosterMessages.h"

namespace pindra::economy {

void UIWidgetOnUseBooster::OnEnable() {
    _isHandledRequest = false;
    _isReceivedResponse = false;
    RegisterHandler<gameplay::MessageUseBoosterRequest>(
        WhileEnabled(), [this](const auto& request) { StartRoutine(AsyncHandleRequest(request.boosterId)); });
    RegisterHandler<gameplay::MessageUseBoosterResponse>(
        WhileEnabled(), [this](const auto& response) { StartRoutine(AsyncHandleResponse(response.boosterId)); });
    DoOnEnable();
}

Task<> UIWidgetOnUseBooster::AsyncHandleRequest(std::string boosterId) {
    co_await EndOfFrame();
    if (!_isReceivedResponse) {
        DoUseBoosterRequest(boosterId);
        _isHandledRequest = true;
    }
}

// The puzzle may hear a request before this widget does, so a response can come first and is remembered for a moment.
Task<> UIWidgetOnUseBooster::AsyncHandleResponse(std::string boosterId) {
    if (_isHandledRequest)
        DoUseBoosterResponse(boosterId);
    _isReceivedResponse = true;

    co_await EndOfFrame();
    co_await EndOfFrame();
    _isHandledRequest = false;
    _isReceivedResponse = false;
}

} // namespace pindra::economy
