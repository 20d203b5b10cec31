#pragma once

#include "engine/assets/JsonField.h"

// Where the analytics vendors' stand-ins put the events that the real ones would upload: one line of JSON each, in the
// data folder. Nothing secret may be recorded.
namespace pindra::services::AnalyticsJournal {

inline constexpr std::string_view FileName = "analytics.jsonl";

// Beyond this many bytes the journal replaces the previous one and starts afresh.
inline constexpr std::uintmax_t SizeLimit = 1 << 20;
inline constexpr std::string_view PreviousFileName = "analytics.previous.jsonl";

// An event that cannot be written is lost. Only the first such failure of a run is logged.
void Record(std::string_view vendor, std::string_view event, const Json& properties);
void Record(std::string_view vendor, std::string_view event);

} // namespace pindra::services::AnalyticsJournal
