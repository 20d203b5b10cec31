// config/economy.json, with the project's other assets: a clear error or a configuration that checked itself.

#include "Fuzzing.h"
#include "economy/config/EconomicsConfig.h"
#include "engine/assets/Json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pindra::fuzz::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pindra;
    try {
        ReadJsonText<economy::EconomicsConfig>(fuzz::Text(data, size), "config/economy.json");
    } catch (const DataError&) {
    }
    return 0;
}
