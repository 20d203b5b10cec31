#include "framework/saves/DataSaver.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <charconv>

namespace pindra::framework {
namespace {

// A date-time is packed into 64 bits: its ticks, and above them a mark for a local or a UTC time. Both marks stand
// over UTC ticks; without one the ticks are what a wall clock showed.
constexpr std::uint64_t LocalMark = std::uint64_t{1} << 63;
constexpr std::uint64_t UtcMark = std::uint64_t{1} << 62;
constexpr std::int64_t NoDateTime = -1;

} // namespace

void PrefsDataSaver::ResetData() {
    Preferences::DeleteAll();
}

int PrefsDataSaver::LoadInt(std::string_view key, int noKeyValue) const {
    return Preferences::GetInt(key, noKeyValue);
}

float PrefsDataSaver::LoadFloat(std::string_view key, float noKeyValue) const {
    return Preferences::GetFloat(key, noKeyValue);
}

bool PrefsDataSaver::LoadBool(std::string_view key, bool noKeyValue) const {
    return Preferences::GetInt(key, noKeyValue) != 0;
}

// A number reads as its text, so that a caller does not take its key for a free one.
std::string PrefsDataSaver::LoadString(std::string_view key, std::string_view noKeyValue) const {
    const auto entry = Preferences::All().find(key);
    if (entry == Preferences::All().end())
        return std::string(noKeyValue);
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, entry->second);
}

DateTime PrefsDataSaver::LoadDateTime(std::string_view key, DateTime noKeyValue) const {
    const std::string text = Preferences::GetString(key);
    std::int64_t packed = NoDateTime;
    std::from_chars(text.data(), text.data() + text.size(), packed);
    if (packed == NoDateTime)
        return noKeyValue;

    const auto ticks = static_cast<std::int64_t>(packed & ~(LocalMark | UtcMark));
    return ticks == packed ? DateTime::FromLocalTicks(ticks) : DateTime::FromUtcTicks(ticks);
}

Json PrefsDataSaver::LoadJson(std::string_view key) const {
    if (!Preferences::HasKey(key))
        return nullptr;
    const std::string text = Preferences::GetString(key);
    Json stored = text.empty() ? Json() : ParseJson(text, key);
    if (stored.is_null())
        Log::Error("[DataManager]: couldn't get correct data for serializable from key \"{}\"", key);
    return stored;
}

void PrefsDataSaver::SaveInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    OnSaved();
}

void PrefsDataSaver::SaveFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    OnSaved();
}

void PrefsDataSaver::SaveBool(std::string_view key, bool value) {
    SaveInt(key, value ? 1 : 0);
}

void PrefsDataSaver::SaveString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
    OnSaved();
}

void PrefsDataSaver::SaveDateTime(std::string_view key, DateTime value) {
    SaveString(key, std::to_string(static_cast<std::int64_t>(value.UtcTicks() | LocalMark)));
}

void PrefsExtraSaveCallDataSaver::OnSaved() {
    Preferences::Flush();
}

} // namespace pindra::framework
