#pragma once

#include "economy/entry/EntryPoint.h"

namespace pindra::economy {

// For a development scene that holds the whole game. It does nothing by itself, and waits for no SDK.
class DebugSingleSceneLoading final : public EntryPoint {
public:
    DebugSingleSceneLoading() : EntryPoint({}) {}

    Task<> StartScene() {
        PindraEntryPoint::SetupSettings();
        co_await CoHandOverToApp();
    }
};

} // namespace pindra::economy
