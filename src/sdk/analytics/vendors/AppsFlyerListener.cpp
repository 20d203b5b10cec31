/*
 * Turns the conversion JSON from AppsFlyer into event properties and raises an event for data not
 * seen last time. The text is parsed, cleaned and sorted, then hashed and compared with the hash
 * in `Preferences`, which carries the memory from one run to the next.
 */
#include "sdk/analytics/vendors/AppsFlyerListener.h"

#include "engine/assets/JsonField.h"
#include "engine/storage/Preferences.h"
#include "sdk/Vossel.h"
#include "sdk/utility/CSharpUtility.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/crc.hpp>
#include <nlohmann/json.hpp>

#include <map>

namespace pindra::sdk {
namespace {

// Calls itself for the elements of arrays and objects, so nesting is kept. The JSON library types
// a parsed 5 as unsigned and -5 as signed, hence the two integer cases. Null ends in the default
// case as an empty value.
PropertyValue FromJson(const Json& json) {
    switch (json.type()) {
    case Json::value_t::boolean:
        return json.get<bool>();
    case Json::value_t::number_integer:
        return json.get<std::int64_t>();
    case Json::value_t::number_unsigned:
        return json.get<std::uint64_t>();
    case Json::value_t::number_float:
        return json.get<double>();
    case Json::value_t::string:
        return json.get<std::string>();
    case Json::value_t::array: {
        PropertyValue::List elements;
        std::ranges::transform(json, std::back_inserter(elements), FromJson);
        return elements;
    }
    case Json::value_t::object: {
        EventProperties members;
        for (const auto& [key, value] : json.items())
            members.Set(key, FromJson(value));
        return members;
    }
    default:
        return {};
    }
}

EventProperties SortedWithoutAdvertisingIds(const Json& conversion) {
    // The upper-case key makes sorting and removal ignore case, while `Property` keeps the
    // spelling received: "media_source" sorts as "MEDIA_SOURCE" but is passed on unchanged. If two
    // keys differ only in case, the first one met stays.
    std::map<std::string, Property> byUpperCaseKey;
    for (const auto& [key, value] : conversion.items())
        byUpperCaseKey.try_emplace(boost::to_upper_copy(key), Property{key, FromJson(value)});
    byUpperCaseKey.erase("IDFA");
    byUpperCaseKey.erase("ADVERTISING_ID");

    EventProperties sorted;
    for (const auto& [upperCaseKey, property] : byUpperCaseKey)
        sorted.Set(property.key, property.value);
    return sorted;
}

// The hash is stored, so the algorithm and the text that goes into it must stay as they are.
int HashOf(const EventProperties& conversion) {
    boost::crc_32_type crc;
    for (const auto& [key, value] : conversion) {
        // This flag differs between the first start and later ones, so hashing it would make the
        // same conversion look new.
        if (!boost::iequals(key, "is_first_launch")) {
            const std::string pair = fmt::format("[{}, {}]", key, ToText(value));
            crc.process_bytes(pair.data(), pair.size());
        }
    }
    // The checksum is unsigned but `Preferences` holds an int, so large values turn negative:
    // 4294967295 is stored as -1. Equality still works, as both sides are converted alike.
    return static_cast<int>(crc.checksum());
}

} // namespace

std::optional<int> AppsFlyerListener::LastReceivedConversionHash() {
    if (!Preferences::HasKey(ConversionHashKey))
        return std::nullopt;
    return Preferences::GetInt(ConversionHashKey);
}

void AppsFlyerListener::OnConversionDataSuccess(std::string_view conversionData) {
    if (IsBlank(conversionData))
        return;

    EventProperties conversion;
    try {
        if (const Json json = ParseJson(conversionData, "conversion data"); json.is_object())
            conversion = SortedWithoutAdvertisingIds(json);
    } catch (const DataError& error) {
        LogError("Error while parsing AppsFlyer conversion! Conversion: {}; Exception: {}", conversionData,
                 error.what());
    }

    const int hash = HashOf(conversion);
    // An absent hash equals no int, so the first conversion passes. Text that fails to parse or is
    // not an object leaves `conversion` empty and stops here, with the stored hash untouched.
    if (conversion.IsEmpty() || hash == LastReceivedConversionHash())
        return;
    // Stored before the event is raised, so data whose handling is cut short is not raised again
    // at the next start.
    Preferences::SetInt(ConversionHashKey, hash);
    Preferences::Flush();
    OnConversionDataReceived.Raise(*this, conversion);
}

void AppsFlyerListener::DidFinishValidateReceipt(std::string_view) {
    LogInfo("AppsFlyerListener: Receipt validation result: (not logged)");
}

void AppsFlyerListener::DidFinishValidateReceiptWithError(std::string_view) {
    LogInfo("AppsFlyerListener: Receipt validation failed: (not logged)");
}

} // namespace pindra::sdk
