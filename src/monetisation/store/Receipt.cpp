/*
 * Digs the signature and the signed JSON out of a store receipt, for validation elsewhere.
 */
#include "monetisation/store/Receipt.h"

#include "engine/assets/JsonField.h"

#include <nlohmann/json.hpp>

namespace pindra::monetisation {

namespace {

constexpr char PayloadKey[] = "Payload";
constexpr char SignatureKey[] = "signature";
constexpr char JsonKey[] = "json";

std::string TextMember(std::string_view objectText, const char* name) {
    try {
        const Json object = ParseJson(objectText, "the receipt");
        return JsonField(object, "the receipt")[name].AsString();
    } catch (const DataError&) {
        return {}; // Not logged: the message might quote the receipt.
    }
}

} // namespace

// The payload is itself JSON held in a string, hence the second round of parsing. Each member is
// read on its own, so a missing signature does not cost the JSON.
ReceiptPayload GetPayloadData(std::string_view productReceipt) {
    const std::string payload = TextMember(productReceipt, PayloadKey);
    return {TextMember(payload, SignatureKey), TextMember(payload, JsonKey)};
}

} // namespace pindra::monetisation
