/*
 * Builds the store's product cards and the offers for popups. Each builder keeps one `CardParts`
 * and passes it through helpers, which add a piece of the card and record in it what the view
 * needs. `Finish` then moves it into a `UIStoreProduct` on the card's root, so it has to come
 * last. The order of the helpers matters as well where one reads what another has set, as
 * `AddPrizeRow` does.
 */
#include "scenes/store/ProductCards.h"

#include "monetisation/store/UIWidgetChangeStateByNoAds.h"
#include "scenes/common/Celebration.h"
#include "scenes/store/Prizes.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace monetisation;

namespace {

using CardParts = UIStoreProduct::Parts;

// A card's picture has a cream window over a coloured foot, which holds the price.
constexpr Insets WindowInsets{.left = 18, .top = 18, .right = 18, .bottom = 152};
// The foot stands 24 above the card's edge and so reaches up to 142, which is 10 short of the
// window's bottom at 152. The sum of the two has to stay below that inset, or the foot runs into
// the window.
constexpr float FootHeight = 118;
constexpr Insets FootMargins{.left = 28, .right = 28, .bottom = 24};

// Three of these take 966 of the 1000 in `StoreRowWidth`, which leaves 34 for the spaces between
// them.
const Vec2 CoinsCardSize{322, 530};
// As wide as the foot of a coins card: 322 less 28 on each side is 266.
const Vec2 BuyButtonSize{266, 108};
constexpr float WideCardHeight = 456;
// The window of a wide card is 456 - 18 - 152 = 286 tall, so the picture leaves 22 of it free.
constexpr float WidePictureSize = 264;
constexpr float StorePrizeSize = 138;

struct Card {
    Node<> root;
    Node<> window;
    Node<> foot;
};

Card AddCard(SceneObject& parent, std::string_view sprite, Vec2 size) {
    const auto root = AddGroup(parent, "Product", size).With<Image>(Sprite(sprite));
    return {root, AddGroup(root, "Window").Fill(WindowInsets),
            AddGroup(root, "Foot").Place(Placement::BottomBand(FootHeight, FootMargins))};
}

ProductCard Finish(const Node<>& root, CardParts parts) {
    return root.Object().AddComponent<UIStoreProduct>(std::move(parts));
}

// The type scales with the button: a height of 108 gives a price of about 52. The button is
// returned as well as recorded, because callers still have to place it and the no-ads card passes
// it to a second widget.
ButtonNode AddBuyButton(SceneObject& parent, CardParts& parts, Vec2 size) {
    const TextButton buy = AddTextButton(parent, "Purchase", {}, {.size = size});
    buy.label->SetStyle(TextStyles::Outlined(size.y * 0.48f, Tones::Green.dark));
    parts.buttonPurchase = buy.button;
    parts.textPrice = buy.label;
    return buy.button;
}

Node<> AddCoinsAmount(SceneObject& parent, CardParts& parts, float height) {
    const auto row =
        AddRow(parent, {.spacing = height * 0.12f, .padding = {.right = height * 0.36f}, .fit = Fit::Both});
    // The dark bar begins a quarter of the height in, so that the coin juts out beyond its left
    // end: at a height of 68 the bar starts at 17. It is added first, to lie behind the coin and
    // the number.
    AddRounded(row, Palette::Ink, height / 2).Fill({height / 4, Sizes::Rim / 2, 0, Sizes::Rim / 2});
    AddIcon(row, "ui/coin", height);
    parts.containerCoins = row;
    parts.textCoinsCount = AddLabel(row, TextStyles::Plain(height * 0.72f, Palette::Gold));
    return row;
}

// The product's picture in turning light, with its coins across the bottom.
Node<> AddHero(SceneObject& parent, CardParts& parts, float size) {
    // What is added later is drawn in front: the rays lie behind the picture, the sparkles and the
    // coins over it.
    const auto hero = AddGroup(parent, "Hero", Vec2(size));
    AddRays(hero, size * 1.15f);
    parts.picture = AddIcon(hero, "store/gift-red", size);
    parts.fxSunList.push_back(AddSparkles(hero, size * 0.7f));
    AddCoinsAmount(hero, parts, size * 0.24f).On(Anchor::Bottom, {0, size * 0.1f});
    return hero;
}

// Whatever a product holds besides the coins of its picture. The row shrinks to fit its parent.
void AddPrizeRow(SceneObject& parent, CardParts& parts, float size) {
    const auto row = AddRow(parent).With<ShrinkToFit>();
    // A card that has something of its own to say about ads sets `containerNoAds` beforehand, and
    // then gets no tile for it.
    if (!parts.containerNoAds) {
        const PrizeTile noAds = AddPrizeTile(row, "store/no-ads", size);
        noAds.amount->SetText(Localization::Text("store.forever"));
        parts.containerNoAds = noAds.root;
    }
    // The flag counts as 0 or 1, so there are three tiles, or four when coins are to be shown
    // among the boosters. It has to be set before this call.
    parts.boosterList = AddPrizes(row, BoosterSlotCount + parts.isShowCoinsInBoosterList, size);

    const PrizeTile lives = AddPrizeTile(row, "ui/life-infinite", size);
    parts.containerLives = lives.root;
    parts.textLives = lives.amount;
}

Node<> AddDiscountBadge(SceneObject& parent, CardParts& parts, float size) {
    const auto badge = AddGroup(parent, "Discount", Vec2(size)).With<Pulse>();
    AddIcon(badge, "store/burst", size);
    badge.Object().SetLocalRotation(RotationZ(-12));
    // The badge and the old price go into the same list, so what the view does with the discount's
    // containers applies to both.
    parts.containersDiscount.emplace_back(badge);
    parts.localizedDiscount = {"store.discount"};
    parts.textDiscount = AddLabel(badge, TextStyles::Outlined(size * 0.26f, Tones::Red.dark)).Width(size * 0.7f);
    return badge;
}

Node<Label> AddOldPrice(SceneObject& parent, CardParts& parts, const TextStyle& style) {
    const auto price = AddLabel(parent, style);
    // The stroke is a child of the price and is anchored to both its sides, 12 wider and 4 thick.
    // It therefore follows the length of the text, and is hidden along with it.
    const auto stroke = AddGroup(price, "Stroke").Place({Anchor::Left, Anchor::Right, Anchor::Centre, {}, {12, 4}});
    stroke.With<Image>(Sprite(), Tones::Red.base).Object().SetLocalRotation(RotationZ(7));
    parts.containersDiscount.emplace_back(price);
    parts.textPriceBeforeDiscount = price;
    return price;
}

// What the builders still need once the common part of a wide card is done.
struct WideCard {
    Card card;
    Node<> hero;
    Node<> goods; // The room beside the picture.
    ButtonNode buy;
};

WideCard AddWideCard(SceneObject& parent, CardParts& parts, std::string_view sprite, const Tone& tone, float width) {
    const Card card = AddCard(parent, sprite, {width, WideCardHeight});
    const auto hero = AddHero(card.window, parts, WidePictureSize).At(Anchor::Left, {Sizes::SmallGap, Sizes::Rim});
    const auto goods = AddGroup(card.window, "Goods");
    // The picture itself begins a small gap in, so the space between it and the goods is a gap
    // less a small gap.
    goods.Fill({.left = WidePictureSize + Sizes::Gap, .right = Sizes::SmallGap});

    const TextStyle titleStyle = TextStyles::Aligned(TextStyles::Outlined(60, tone.dark), TextAlign::Left);
    // On a card 1000 wide the title gets 420, which leaves the rest of the foot to the old price
    // and the button.
    parts.textTitle = AddLabel(card.foot, titleStyle).Width(width * 0.42f).At(Anchor::Left, {Sizes::SmallGap, 0});
    const auto buy = AddBuyButton(card.foot, parts, BuyButtonSize).At(Anchor::Right);
    // The button takes the last 266 of the foot, and the old price ends one and a half small gaps
    // to the left of it.
    AddOldPrice(card.foot, parts, TextStyles::Plain(46, Palette::Navy))
        .At(Anchor::Right, {-BuyButtonSize.x - Sizes::SmallGap * 1.5f, 0});
    AddDiscountBadge(card.root, parts, 150).On(Anchor::TopRight, {-36, -20});
    return {card, hero, goods, buy};
}

} // namespace

// This card has neither a row of prizes nor a discount, so `boosterList` and `containersDiscount`
// reach the view without entries.
ProductCard AddCoinsCard(SceneObject& parent) {
    CardParts parts;
    const Card card = AddCard(parent, "store/card-blue", CoinsCardSize);
    parts.textTitle =
        AddLabel(card.window, TextStyles::Plain(31)).Place(Placement::TopBand(48, Insets::All(Sizes::Rim * 1.5f)));
    parts.picture = AddIcon(card.window, "store/coins-few", 236).At(Anchor::Top, {0, -54});
    AddCoinsAmount(card.window, parts, 68).On(Anchor::Bottom, {0, 46});
    AddBuyButton(card.foot, parts, BuyButtonSize);
    return Finish(card.root, std::move(parts));
}

ProductCard AddBundleCard(SceneObject& parent) {
    CardParts parts;
    const WideCard wide = AddWideCard(parent, parts, "store/card-purple", Tones::Purple, StoreRowWidth);
    // Of the cards here, only the bundle gives its picture a canvas of its own and lists it for
    // the view.
    parts.iconCanvasList.push_back(wide.hero.With<Canvas>());
    AddPrizeRow(wide.goods, parts, StorePrizeSize);
    return Finish(wide.card.root, std::move(parts));
}

ProductCard AddNoAdsCard(SceneObject& parent) {
    CardParts parts{.isShowCoinsInBoosterList = true};
    const WideCard wide = AddWideCard(parent, parts, "store/card-red", Tones::Red, StoreRowWidth);
    // The note wraps, so its width has to be fixed in advance. The window is 964 wide, and the
    // picture takes 264 of that, which leaves 700 less the gaps on both sides of the goods.
    const float goodsWidth = wide.goods->Size().x;

    const auto column = AddColumn(wide.goods, Sizes::Rim);
    // The note stands in for the tile with the no-ads picture, so it must be assigned before
    // `AddPrizeRow` checks for it.
    parts.containerNoAds =
        AddText(column, "store.no_ads_note", TextStyles::Wrapped(TextStyles::Plain(38))).Width(goodsWidth);
    AddPrizeRow(column, parts, 114);

    // Lies at the right of the foot, where the button is too. The widget below lists the button
    // for the state with ads and this row for the state without them, so the two are meant to
    // alternate.
    const auto owned = AddRow(wide.card.foot).At(Anchor::Right, {-Sizes::SmallGap, 0});
    AddIcon(owned, "ui/check", Sizes::SmallIcon);
    AddText(owned, "store.ads_removed", TextStyles::Outlined(46, Tones::Red.dark));
    wide.card.root.With<UIWidgetChangeStateByNoAds>(UIWidgetChangeStateByNoAds::Parts{
        .contentListHasAds = {wide.buy},
        .contentListNoAds = {owned},
        .alphaGroupList = {wide.goods.With<CanvasGroup>()},
    });
    return Finish(wide.card.root, std::move(parts));
}

ProductCard AddOfferCard(SceneObject& parent, float prizeSize) {
    constexpr float PictureSize = 440;
    CardParts parts;
    const auto card = AddColumn(parent, Sizes::SmallGap).Named("Product");
    parts.textTitle = AddLabel(card, TextStyles::Heading).Width(Sizes::CardContentWidth);

    const auto hero = AddHero(card, parts, PictureSize);
    AddDiscountBadge(hero, parts, 190).On(Anchor::TopRight, {95, -80});

    // The row shrinks to fit its parent, so it gets a box of fixed size. The box is taller than a
    // tile, which is 1.14 times its size: at 100 it has 135 for a tile of 114.
    AddPrizeRow(AddGroup(card, "Goods", {Sizes::CardContentWidth, prizeSize * 1.35f}), parts, prizeSize);
    AddOldPrice(card, parts, TextStyles::Plain(56));
    AddBuyButton(card, parts, Sizes::Button);
    return Finish(card, std::move(parts));
}

// The same layout as the store's wide cards, but as wide as a popup's card and with tiles of the
// caller's size.
ProductCard AddOfferStrip(SceneObject& parent, float prizeSize) {
    CardParts parts;
    const WideCard wide = AddWideCard(parent, parts, "store/card-orange", Tones::Orange, Sizes::CardWidth);
    AddPrizeRow(wide.goods, parts, prizeSize);
    return Finish(wide.card.root, std::move(parts));
}

} // namespace pindra::scenes
