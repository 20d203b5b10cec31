#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/async/Wait.h"

#include <functional>
#include <memory>

namespace pindra::engine {

enum class AssetStatus { Unloaded, Pending, Loaded, Failed };

// Names an asset that is loaded when asked for and can be let go again. Copies share the load and the asset. Loading
// takes exactly one frame, so that a run stays reproducible.
template <class T>
class AssetReference {
public:
    using Loader = std::function<T(const std::filesystem::path&)>;

    // `name` is as for `Assets::Path`; an absolute path stands for itself.
    AssetReference(std::string name, Loader loader)
        : _state(std::make_shared<State>(std::move(name), std::move(loader))) {}

    explicit AssetReference(std::string name)
        : AssetReference(std::move(name), [](const std::filesystem::path& file) { return ReadJsonFile<T>(file); }) {}

    const std::string& Name() const { return _state->name; }
    AssetStatus Status() const { return _state->status; }
    bool IsPending() const { return Status() == AssetStatus::Pending; }
    bool IsLoaded() const { return Status() == AssetStatus::Loaded; }

    // Null unless loaded. Whoever keeps the pointer keeps the asset, even after a release.
    std::shared_ptr<const T> Asset() const { return _state->asset; }

    // Joins a pending load, or tries again after a failed one. Throws what the loader threw. The load goes on when the
    // task that waits for it is stopped.
    Task<std::shared_ptr<const T>> LoadAsync() const { return Await(_state); }

    // Does nothing while a load is pending.
    void Release() const {
        if (IsPending())
            return;
        _state->asset.reset();
        _state->status = AssetStatus::Unloaded;
    }

    bool operator==(const AssetReference&) const = default;

private:
    struct State {
        std::string name;
        Loader loader;
        AssetStatus status = AssetStatus::Unloaded;
        std::shared_ptr<const T> asset;
        std::exception_ptr error;
    };

    static Task<std::shared_ptr<const T>> Await(std::shared_ptr<State> state) {
        while (state->status != AssetStatus::Loaded) {
            state->status = AssetStatus::Pending;
            CallAfter(EndOfFrame(), Lifetime::Endless(), [state] { Finish(*state); });
            co_await NextFrame();
            Finish(*state);
            if (state->status == AssetStatus::Failed)
                std::rethrow_exception(state->error);
        }
        co_return state->asset;
    }

    static void Finish(State& state) {
        if (state.status != AssetStatus::Pending)
            return;
        try {
            state.asset = std::make_shared<const T>(state.loader(Assets::Path(state.name)));
            state.status = AssetStatus::Loaded;
        } catch (const std::exception&) {
            state.error = std::current_exception();
            state.status = AssetStatus::Failed;
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace pindra::engine
