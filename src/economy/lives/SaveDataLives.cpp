/*
 * Carries the lives values of older preferences into the versioned record. Each key is copied by
 * itself, so a missing or unreadable time leaves the others unaffected.
 */
#include "economy/lives/SaveDataLives.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/time/JsonDateTime.h"

namespace pindra::economy {

void VersionConverterLivesNullToV0::UpgradeProperties(Json& record) const {
    CopyOlderInt(record, SavesOldKey::LivesKey);
    CopyOlderTime(record, SavesOldKey::NextLiveRefillCompleteTimeKey);
    CopyOlderTime(record, SavesOldKey::LivesInfinityEndTimeKey);
    CopyOlderInt(record, SavesOldKey::LivesInfinityAppliedDurationInSecKey);
}

// A damaged time must not cost the player the other values.
void VersionConverterLivesNullToV0::CopyOlderTime(Json& record, std::string_view key) {
    const std::string text = Preferences::GetString(key);
    if (text.empty())
        return;
    try {
        const auto time = ReadJsonText<JsonDateTime>(text, key, UnknownFields::Ignore);
        // The text is parsed to a time and written again, so only a value that could be read
        // reaches the record. A DataError leaves this key of the record as it was.
        ChangeReactiveValue(record, key, WriteJson(time.ToDateTime()));
    } catch (const DataError& error) {
        Log::Warning("an older preference is not carried over: {}", error.what());
    }
}

} // namespace pindra::economy
