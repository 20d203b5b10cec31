/*
 * Turns a price into text with its currency, and works out the higher price that a discount is
 * shown against. Amounts are held as whole ticks in a double, and are rounded to cents only when
 * written.
 */
#include "monetisation/store/PriceText.h"

#include "framework/text/CurrencyCodeMapper.h"

#include <fmt/format.h>

#include <cmath>

namespace pindra::monetisation::PriceText {

namespace {

// Whole ten-thousandths of the currency's unit, in which decimal prices are exact.
constexpr double TicksPerUnit = 10'000;
// 100 ticks to a cent, so the reach below is 1,500 ticks, or 15 cents.
constexpr double TicksPerCent = TicksPerUnit / 100;
constexpr double RoundUpReachInTicks = 15 * TicksPerCent;

double ToTicks(double price) {
    return std::round(price * TicksPerUnit);
}

std::string Write(double ticks, std::string_view isoCurrencyCode, const Font& font) {
    const std::string symbol = CurrencyCodeMapper::GetSymbol(isoCurrencyCode);
    return fmt::format("{}{:.2f}", font.HasCharacters(symbol) ? symbol : isoCurrencyCode,
                       std::round(ticks / TicksPerCent) / 100);
}

} // namespace

std::string GetPriceWithCurrency(double price, std::string_view isoCurrencyCode, const Font& font) {
    return Write(ToTicks(price), isoCurrencyCode, font);
}

std::string GetPriceBeforeDiscount(double price, std::string_view isoCurrencyCode, int discount, const Font& font) {
    const double old = ToTicks(price) * 100 / discount;
    const double whole = std::ceil(old / TicksPerUnit) * TicksPerUnit;
    // At 4.99 and 50 percent, old is 99,800 ticks, 200 short of 100,000, so 10.00 is written. At
    // 60 percent it is about 83,167, too far from 90,000, and 8.32 is written.
    return Write(whole - old < RoundUpReachInTicks ? whole : old, isoCurrencyCode, font);
}

} // namespace pindra::monetisation::PriceText
