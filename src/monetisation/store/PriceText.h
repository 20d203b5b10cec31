#pragma once

#include "engine/render/text/Font.h"
#include "framework/Basics.h"

#include <string>
#include <string_view>

namespace pindra::monetisation::PriceText {

// "$4.99". Where the font cannot draw the currency's symbol, its code stands instead.
std::string GetPriceWithCurrency(double price, std::string_view isoCurrencyCode, const Font& font);

// The price of which this one is `discount` percent, which must be above 0. Just short of a whole number, it is that.
std::string GetPriceBeforeDiscount(double price, std::string_view isoCurrencyCode, int discount, const Font& font);

} // namespace pindra::monetisation::PriceText
