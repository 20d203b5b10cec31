/*
 * Joins the purchase flow, the special offers and the popups that tell of them. Load hands the
 * catalogue to both controllers and subscribes to the outcome messages; UnLoad undoes the
 * subscription and the offers. A purchase runs between opening and closing the loading popup,
 * while its outcome comes separately, as a message type that becomes a toast.
 */
#include "monetisation/store/StoreService.h"

#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "engine/async/Wait.h"
#include "framework/ui/UI.h"
#include "framework/ui/UIMessagePopup.h"

namespace pindra::monetisation {

using namespace economy;

void StoreService::Load(IDateTimeService& dateTimeService, const SaveLoadService& saveLoadService,
                        ProgressLevelService& progressLevelService) {
    _purchasesController.Setup(StoreConfig(), _offersController);
    _messages = _purchasesController.EventCanShowMessagePopup.Subscribe(
        [this](PurchaseResultMessageType messageType) { ShowMessagePopup(messageType); });
    _offersController.Initialize(StoreConfig(), dateTimeService, *saveLoadService.GetSaveModel<SaveModelOffers>(),
                                 progressLevelService);
}

void StoreService::UnLoad() {
    // The callback holds this service, so it is cut off here; outcomes that come later open no
    // toast until Load subscribes again.
    _messages.End();
    _offersController.DeInitialize();
}

const StoreConfig& StoreService::StoreConfig() const {
    return EconomicsConfig::Current().StoreConfig;
}

const UIStoreConfig& StoreService::UIStoreConfig() const {
    return ResolveService<EconomicsApp>().UIStoreConfig();
}

// The strings are taken by value because a coroutine keeps such parameters alive while it is
// suspended; references could outlive the caller's strings.
Task<> StoreService::AsyncMakePurchase(std::string productId, std::string purchasePlace) {
    UI::Instance()->OpenPopup(PopupName::LoadingPopup);
    co_await _purchasesController.AsyncMakePurchase(std::move(productId), std::move(purchasePlace));
    UI::Instance()->ClosePopup(PopupName::LoadingPopup);
}

void StoreService::MakePurchase(std::string productId, std::string purchasePlace) {
    // Nobody awaits this task, so the caller learns of the outcome only through the messages.
    AsyncMakePurchase(std::move(productId), std::move(purchasePlace)).Forget();
}

// A purchase that arrives while the game starts, finished at last or left by a kill, waits for the loading screens to
// go, so that the player sees what it says.
Task<> StoreService::AsyncShowMessagePopup(PurchaseResultMessageType messageType) const {
    const auto isLoading = [] {
        // Read anew on each pass of the loop below, as the screen changes while the task waits.
        const std::string_view screen = UI::Instance()->CurrentScreenId();
        return screen == ScreenName::PreLoadingScreen || screen == ScreenName::LoadingScreen;
    };
    // With no loading screen up, the loop is skipped and the toast opens without waiting a frame.
    while (isLoading())
        co_await NextFrame();

    // The toast closes its own popup through the callback once it has been shown.
    const UIMessagePopup::UIContext toast{
        .MessageText = UIStoreConfig().GetPopupMessage(messageType),
        .OnCompletedShow = [] { UI::Instance()->ClosePopup(PopupName::MessagePopup); },
    };
    UI::Instance()->OpenPopup(PopupName::MessagePopup, toast);
}

} // namespace pindra::monetisation
