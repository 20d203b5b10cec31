// A store's receipt, which the game takes apart for the analytics vendors. Whatever it holds, the parts come back,
// empty where they are missing, and nothing is thrown.

#include "Fuzzing.h"
#include "monetisation/store/Receipt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pindra;
    const monetisation::ReceiptPayload payload = monetisation::GetPayloadData(fuzz::Text(data, size));
    fuzz::Check(payload.signature.size() <= size && payload.json.size() <= size, "the parts come from the receipt");
    return 0;
}
