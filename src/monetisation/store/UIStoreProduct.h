#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "monetisation/store/StoreProductConfig.h"
#include "monetisation/store/UIStorePrize.h"

namespace pindra::monetisation {

class StoreService;

// The card of one product, in the store or in an offer. It shows the catalogue's price until the platform's store
// knows the product, and the store's price from then on. A tap always goes to the purchase flow, which says why a
// product cannot be bought yet. Whether an offer is still for sale, the offer engine decides; its card follows.
class UIStoreProduct : public Component {
public:
    // Just over the canvas of the screens, or that of the popups.
    static constexpr int IconOrderInScreen = 1;
    static constexpr int IconOrderInPopup = 101;

    // Every card has the first three. It may lack any other container, along with the labels in it.
    struct Parts {
        Ref<UIButtonDelayedClick> buttonPurchase;
        Ref<Label> textPrice;
        Ref<Label> textTitle;
        Ref<Image> picture; // Its own sprite stands in for a product that has none.

        std::vector<Ref<SceneObject>> containersDiscount;
        LocalizedString localizedDiscount; // "{0}" is the percentage.
        Ref<Label> textDiscount;
        Ref<Label> textPriceBeforeDiscount;

        Ref<SceneObject> containerNoAds;
        Ref<SceneObject> containerCoins;
        Ref<Label> textCoinsCount;
        Ref<SceneObject> containerLives;
        Ref<Label> textLives;
        Ref<SceneObject> containerBoosters;

        bool isShowCoinsInBoosterList = false; // In the first slot, instead of their container.
        std::vector<Ref<UIStorePrize>> boosterList;

        std::vector<Ref<Canvas>> iconCanvasList;
        std::vector<Ref<ParticleSystem>> fxSunList;
    };

    explicit UIStoreProduct(Parts parts);

    void Setup(const StoreProductConfig& productConfig, std::string_view purchasePlace, bool isInsideScreen);

protected:
    // Once the card both shows and has a product, and has asked the store for its price.
    virtual void DoOnEnable(const StoreProductConfig& /*productConfig*/, bool /*isInsideScreen*/) {}
    virtual void DoOnDisable() {}

private:
    void OnEnable() final;
    void OnDisable() final { DoOnDisable(); }

    void ShowWhetherForSale();
    void ShowDiscount();
    void ShowGoods();
    void ShowPriceBeforeDiscount(double price, std::string_view isoCurrencyCode);
    void Present();
    Task<> AsyncShowLivePrice();
    bool TryShowLivePrice(const StoreService& store);
    void OnClickedPurchase();

    Parts _parts;
    Sprite _defaultPicture;
    std::optional<StoreProductConfig> _product;
    std::string _purchasePlace;
    bool _isInsideScreen = false;
    TaskHandle _livePrice;
};

} // namespace pindra::monetisation
