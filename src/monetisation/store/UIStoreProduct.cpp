#include "monetisation/store/UIStoreProduct.h"

#include "economy/haptics/VibrationPlaceId.h"
#include "framework/messages/MessageManager.h"
#include "monetisation/store/PriceText.h"
#include "monetisation/store/StoreService.h"

namespace pindra::monetisation {

namespace {

// Whether the card has that container, and now shows it.
bool Switch(const Ref<SceneObject>& container, bool isShown) {
    if (container)
        container->SetActive(isShown);
    return container && isShown;
}

std::string PurchaseButtonName(const std::string& productId) {
    return "Purchase:" + productId.substr(productId.rfind('.') + 1);
}

std::string GetPurchaseProductPriceText(const services::StoreProduct& product) {
    return PriceText::GetPriceWithCurrency(product.localizedPrice, product.isoCurrencyCode, Font::Get());
}

} // namespace

UIStoreProduct::UIStoreProduct(Parts parts)
    : _parts(std::move(parts)), _defaultPicture(_parts.picture ? _parts.picture->CurrentSprite() : Sprite()) {}

void UIStoreProduct::Setup(const StoreProductConfig& productConfig, std::string_view purchasePlace,
                           bool isInsideScreen) {
    _product = productConfig;
    _purchasePlace = purchasePlace;
    _isInsideScreen = isInsideScreen;
    ShowWhetherForSale();

    _parts.buttonPurchase->Object().SetName(PurchaseButtonName(_product->ProductId));
    _parts.textPrice->SetText(_product->DefaultPriceString);
    _parts.textTitle->SetText(_product->Title.Text());
    if (_parts.picture)
        _parts.picture->SetSprite(_product->Picture ? _product->Picture : _defaultPicture);
    ShowDiscount();
    ShowGoods();

    const int sortingOrder = isInsideScreen ? IconOrderInScreen : IconOrderInPopup;
    for (const Ref<Canvas>& canvas : _parts.iconCanvasList)
        canvas->SetSortingOrder(sortingOrder);
    for (const Ref<ParticleSystem>& effect : _parts.fxSunList)
        effect->SetSortingOrder(sortingOrder);

    // A card that shows already must not go on selling the product that it had.
    if (IsActiveAndEnabled())
        Present();
}

void UIStoreProduct::OnEnable() {
    _parts.buttonPurchase->OnClick.Subscribe(WhileEnabled(), [this] { OnClickedPurchase(); });

    // A card may stay in sight a little after its offer was bought, as an offer popup does behind its toast.
    RegisterHandler<MessagePurchaseCompletedSuccessfully>(WhileEnabled(), [this](const auto&) {
        if (_product)
            ShowWhetherForSale();
    });
    if (_product)
        Present();
}

void UIStoreProduct::ShowWhetherForSale() {
    _parts.buttonPurchase->SetInteractable(
        ResolveService<StoreService>().IsForSale(_product->ProductId, _purchasePlace));
}

void UIStoreProduct::ShowDiscount() {
    const std::optional<int> discount = _product->TryGetDiscount();
    for (const Ref<SceneObject>& container : _parts.containersDiscount)
        container->SetActive(discount.has_value());
    if (discount && _parts.textDiscount)
        _parts.textDiscount->SetText(Localization::Format(_parts.localizedDiscount.term, *discount));
    ShowPriceBeforeDiscount(_product->GetDefaultPriceAsFloat(), StoreProductConfig::DefaultIsoCurrencyCode);
}

void UIStoreProduct::ShowGoods() {
    const std::optional<int> coins = _product->TryGetCoins();
    Switch(_parts.containerNoAds, _product->NoAds);
    Switch(_parts.containerBoosters, !_product->Boosters.empty());

    if (Switch(_parts.containerCoins, coins && !_parts.isShowCoinsInBoosterList))
        _parts.textCoinsCount->SetNumber(*coins);

    if (const auto seconds = _product->TryGetInfinityLives(); Switch(_parts.containerLives, seconds.has_value())) {
        const UILocalizationConfig& suffixes = ResolveService<StoreService>().UIStoreConfig().LocalizationConfig;
        _parts.textLives->SetText(UIUtility::GetDurationTextInStore(std::chrono::seconds(*seconds), suffixes));
    }

    std::span<const Ref<UIStorePrize>> slots = _parts.boosterList;
    if (_parts.isShowCoinsInBoosterList && coins && !slots.empty()) {
        slots.front()->SetupAsCoins(*coins);
        slots.front()->Show(true);
        slots = slots.subspan(1);
    }
    UIStorePrize::ShowBoosters(slots, _product->Boosters);
}

void UIStoreProduct::ShowPriceBeforeDiscount(double price, std::string_view isoCurrencyCode) {
    if (const std::optional<int> discount = _product->TryGetDiscount(); discount && _parts.textPriceBeforeDiscount) {
        _parts.textPriceBeforeDiscount->SetText(
            PriceText::GetPriceBeforeDiscount(price, isoCurrencyCode, *discount, Font::Get()));
    }
}

void UIStoreProduct::Present() {
    _livePrice.Stop();
    _livePrice = StartRoutine(AsyncShowLivePrice());
}

// The store may come up long after the card shows, as it does when the game was started offline, so a card that the
// store does not know yet goes on asking. The hook hears of the card once its first answer is in.
Task<> UIStoreProduct::AsyncShowLivePrice() {
    const Ref<StoreService> store = ResolveService<StoreService>();
    bool isShown = TryShowLivePrice(*store);
    DoOnEnable(*_product, _isInsideScreen);
    while (!isShown) {
        co_await NextFrame();
        isShown = TryShowLivePrice(*store);
    }
}

bool UIStoreProduct::TryShowLivePrice(const StoreService& store) {
    const services::StoreProduct* const live = store.TryGetProductById(_product->ProductId);
    if (!live)
        return false;

    _parts.textPrice->SetText(GetPurchaseProductPriceText(*live));
    ShowPriceBeforeDiscount(live->localizedPrice, live->isoCurrencyCode);
    return true;
}

// Before the store knows the product too, so that the purchase flow can tell the player why it cannot be bought.
void UIStoreProduct::OnClickedPurchase() {
    PlayHaptic(economy::VibrationPlaceId::ClickedPurchase);
    if (_product)
        ResolveService<StoreService>().MakePurchase(_product->ProductId, _purchasePlace);
}

} // namespace pindra::monetisation
