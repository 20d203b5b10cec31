/*
 * Looks up currency symbols in a table drawn from the locales that ICU has available. The table is
 * built on the first lookup, which bears the cost of walking them, and is only read after that.
 */
#include "framework/text/CurrencyCodeMapper.h"

#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <array>
#include <map>
#include <span>

namespace pindra::framework::CurrencyCodeMapper {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

std::string ToUtf8(const UChar* text, int length) {
    std::string result;
    return icu::UnicodeString(text, length).toUTF8String(result);
}

void AddCurrencyOf(const icu::Locale& culture, Table& table) {
    // A locale of a language alone, such as "en", names no country whose currency could be asked
    // for.
    if (*culture.getCountry() == '\0')
        return;

    UErrorCode status = U_ZERO_ERROR;
    // Room for the three letters of a code and the closing null, which `ucurr_getName` relies on,
    // as it is given no length.
    std::array<UChar, 4> code{};
    const int codeLength = ucurr_forLocale(culture.getName(), code.data(), code.size(), &status);
    if (U_FAILURE(status) || codeLength == 0)
        return;

    const std::string key = ToUtf8(code.data(), codeLength);
    // The first locale with a currency decides its symbol, so the result depends on the order in
    // which ICU lists them.
    if (table.contains(key))
        return;
    int length = 0;
    const UChar* symbol = ucurr_getName(code.data(), culture.getName(), UCURR_SYMBOL_NAME, nullptr, &length, &status);
    if (U_SUCCESS(status))
        table.emplace(key, ToUtf8(symbol, length));
}

Table BuildTable() {
    int count = 0;
    const icu::Locale* cultures = icu::Locale::getAvailableLocales(count);
    Table table;
    for (const icu::Locale& culture : std::span(cultures, count))
        AddCurrencyOf(culture, table);
    return table;
}

} // namespace

std::string GetSymbol(std::string_view code) {
    static const Table SymbolsByCode = BuildTable();
    const auto entry = SymbolsByCode.find(code);
    return entry == SymbolsByCode.end() ? std::string(code) : entry->second;
}

} // namespace pindra::framework::CurrencyCodeMapper
