#pragma once

#include <string>
#include <string_view>

namespace pindra::monetisation {

// What a vendor needs to validate a purchase.
struct ReceiptPayload {
    std::string signature;
    std::string json;
};

// Whatever is missing or malformed stays empty.
ReceiptPayload GetPayloadData(std::string_view productReceipt);

} // namespace pindra::monetisation
