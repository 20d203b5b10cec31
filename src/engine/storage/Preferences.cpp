/*
 * Keeps the preferences in a map in memory, which every getter reads, and takes only what changed
 * to the file. Setters and deletes note the key they touched; `Flush` hands the noted keys and the
 * map to `PreferenceFile::Write` and forgets them only once that has succeeded. After a failure
 * the same keys go out with a later try, at most once a second from `EndFrame`. `Open` must come
 * first, since without a file changes only pile up. Callbacks that wait for saving run from
 * `Flush`, when no key is noted and no transaction is open.
 */
#include "engine/storage/Preferences.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceFile.h"

#include <algorithm>
#include <set>

namespace pindra::engine::Preferences {
namespace {

constexpr Seconds RetryInterval = 1s;

// How long saving may fail for a cause that may pass (another program's lock, a full disk) before the player is told.
constexpr Seconds PassingFailureGrace = 5s;

// `changedKeys` and `changedKeySet` hold the same keys and must be filled and emptied together.
struct State {
    std::optional<PreferenceFile> file;
    PreferenceMap values;
    std::vector<std::string> changedKeys;

    // The same keys, to look them up in a frame that changes many.
    std::set<std::string, std::less<>> changedKeySet;
    int openTransactions = 0;

    // In real time. Set while writing fails.
    std::optional<Seconds> nextRetry;
    // When the present run of failures began, not the latest of them: it keeps the log to one line
    // and starts the grace period.
    std::optional<Seconds> failingSince;
    bool isSaving = true;
    Event<bool> savingChanged;

    Event<const std::vector<std::string>&> flushed;

    // Until the next flush that succeeds.
    std::vector<std::function<void()>> afterSaved;
    // A callback may call `Flush` or `AfterSaved`, which lead back to `RunAfterSaved`; this makes
    // the inner call return.
    bool isRunningAfterSaved = false;
};

RunLocal<State> state;

// Null for a missing key and for a value of another kind. The pointer leads into the map, so it
// must not be kept across a change.
template <class T>
const T* Find(std::string_view key) {
    const auto entry = state->values.find(key);
    return entry == state->values.end() ? nullptr : std::get_if<T>(&entry->second);
}

// Only the key is noted, and the value is looked up when flushing: a key set three times in a
// frame is written once, with its last value.
void NoteChange(std::string_view key) {
    if (!state->changedKeySet.contains(key)) {
        state->changedKeySet.emplace(key);
        state->changedKeys.emplace_back(key);
    }
}

// An equal value costs no write. The kind counts too: a float 1 over an int 1 is a change.
void Set(std::string_view key, PreferenceValue value) {
    const auto entry = state->values.find(key);
    if (entry != state->values.end() && entry->second == value)
        return;
    state->values.insert_or_assign(std::string(key), std::move(value));
    NoteChange(key);
}

void Load(const std::filesystem::path& file) {
    try {
        state->values = state->file.emplace(file).ReadAll();
    } catch (const PreferenceFile::Error& error) {
        // When `ReadAll` threw, the database is still open here; it is closed before its file is
        // renamed.
        state->file.reset();
        const auto aside = error.isFileAtFault ? Files::MoveAside(file) : std::nullopt;
        if (!aside)
            throw;

        // The log belongs to the damaged file, and may hold the newest progress.
        std::error_code ignored;
        std::filesystem::rename(file.native() + "-wal", aside->native() + "-wal", ignored);
        Log::Error("{} is unreadable ({}); it is kept as {} and the game starts afresh", file.native(), error.what(),
                   aside->filename().native());
        // `values` was never assigned, so the new file and the map both start empty.
        state->file.emplace(file);
    }
}

// Those that a call queues meanwhile wait for what it wrote, and for the rest of their batch.
void RunAfterSaved() {
    if (state->isRunningAfterSaved)
        return;
    state->isRunningAfterSaved = true;
    // Checked again after each batch. If a callback queues another and sets a key, the other stays
    // queued until a flush has written that key.
    while (!state->afterSaved.empty() && state->changedKeys.empty() && state->openTransactions == 0) {
        for (std::function<void()>& then : std::exchange(state->afterSaved, {}))
            Log::Guard("what waited for the preferences to be saved", then);
    }
    state->isRunningAfterSaved = false;
}

// Raises only on a change, so failing again each second tells listeners nothing new.
void SetSaving(bool isSaving) {
    if (std::exchange(state->isSaving, isSaving) != isSaving)
        Log::Guard("a listener of the saving", [&] { state->savingChanged.Raise(isSaving); });
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    // An int beyond 24 bits may be rounded: 16777217 reads as 16777216.
    if (const int* integer = Find<int>(key))
        return static_cast<float>(*integer);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool HasKey(std::string_view key) {
    return state->values.contains(key);
}

// The live map, not a copy: setting or deleting while iterating over it changes it underfoot.
const PreferenceMap& All() {
    return state->values;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    if (const auto entry = state->values.find(key); entry != state->values.end()) {
        // Noted before erasing, because `key` may be a view of the entry's own key, taken from
        // `All`. A noted key without a value is what `Write` deletes.
        NoteChange(key);
        state->values.erase(entry);
    }
}

void DeleteAll() {
    for (const auto& [key, value] : std::exchange(state->values, {}))
        NoteChange(key);
}

bool Flush() {
    // With nothing to write this succeeds even inside a transaction, though `RunAfterSaved` still
    // holds its callbacks back then.
    if (state->changedKeys.empty()) {
        RunAfterSaved();
        return true;
    }
    if (state->openTransactions > 0 || !state->file)
        return false;

    try {
        state->file->Write(state->changedKeys, state->values);
    } catch (const PreferenceFile::Error& error) {
        const Seconds now = Time::RealNow();
        state->nextRetry = now + RetryInterval;
        if (!state->failingSince) {
            state->failingSince = now;
            Log::Error("cannot save the preferences ({}); play goes on and saving is tried again", error.what());
        }
        // A cause that does not pass is reported at once. One that may pass, first met at 10 s, is
        // reported by the first try that fails from 15 s on.
        if (!error.mayPass || now - *state->failingSince >= PassingFailureGrace)
            SetSaving(false);
        return false;
    }

    // Taken out before anyone is called, so that a key set by a listener is noted for the next
    // flush. Were the set not cleared as well, `NoteChange` would skip these keys from now on.
    const std::vector<std::string> keys = std::exchange(state->changedKeys, {});
    state->changedKeySet.clear();
    state->nextRetry.reset();
    if (std::exchange(state->failingSince, std::nullopt))
        Log::Info("the preferences are being saved again");
    SetSaving(true);
    Log::Guard("a listener of the preferences", [&] { state->flushed.Raise(keys); });
    RunAfterSaved();
    return true;
}

void AfterSaved(std::function<void()> then) {
    // Queued before the flush, which then runs it if all is saved, perhaps before this call
    // returns. Otherwise it stays queued.
    state->afterSaved.push_back(std::move(then));
    Flush();
}

Transaction::Transaction() {
    ++state->openTransactions;
}

// With two nested, the inner one leaves the count at 1 and its flush is refused; the outer one
// writes. Leaving by an exception flushes too, as nothing takes the changes back.
Transaction::~Transaction() {
    --state->openTransactions;
    Flush();
}

Event<const std::vector<std::string>&>& Flushed() {
    return state->flushed;
}

bool IsSaving() {
    return state->isSaving;
}

Event<bool>& SavingChanged() {
    return state->savingChanged;
}

PreferenceMap ReadFile(const std::filesystem::path& file) {
    const Json document = ParseJsonFile(file);
    const JsonField root(document, file.native());

    PreferenceMap values;
    for (const auto& [key, field] : root.Members()) {
        field.Require(field.Value().is_number() || field.Value().is_string(), "a number or a string");
        if (field.Value().is_string())
            values.emplace(key, field.AsString());
        else if (field.Value().is_number_integer())
            values.emplace(key, ReadJson<int>(field));
        else
            values.emplace(key, ReadJson<float>(field));
    }
    return values;
}

void Open(const std::filesystem::path& file, const PreferenceMap& initialValues) {
    try {
        Load(file);
    } catch (const PreferenceFile::Error& error) {
        throw StartupError(fmt::format("cannot write to the data folder: {}: {}{}", file.native(), error.what(),
                                       error.mayPass ? ", and it did not pass within a few seconds" : ""));
    }
    // These win over what the file holds. A failure to write them does not stop the start: `Flush`
    // logs it and tries again.
    for (const auto& [key, value] : initialValues)
        Set(key, value);
    Flush();
}

void EndFrame() {
    // Without a failure this flushes every frame. While saving fails it waits out the interval, as
    // each try may hold up the frame for a lock.
    if (!state->nextRetry || Time::RealNow() >= *state->nextRetry)
        Flush();
}

} // namespace pindra::engine::Preferences
