/*
 * Appends analytics events as lines of JSON to a journal in the data folder, with at most one
 * earlier journal kept beside it. `Record` builds the whole line first, because its length decides
 * whether the current file must be moved away before the append.
 */
#include "services/analytics/AnalyticsJournal.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/DataFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace pindra::services::AnalyticsJournal {
namespace {

RunLocal<bool> hasFailed;

bool MakeRoom(const std::filesystem::path& file, std::size_t bytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A file that does not exist yet sets `error` and needs no room. Otherwise 1,048,500 bytes and
    // a line of 100 make 1,048,600, over the limit of 1,048,576, so the file is renamed first.
    if (error || size + bytes <= SizeLimit)
        return true;
    std::filesystem::rename(file, DataFolder::Path(PreviousFileName), error);
    return !error;
}

bool Append(const std::filesystem::path& file, std::string_view line) {
    std::ofstream stream(file, std::ios::app | std::ios::binary);
    return static_cast<bool>(stream << line << std::flush);
}

} // namespace

void Record(std::string_view vendor, std::string_view event, const Json& properties) {
    const std::filesystem::path file = DataFolder::Path(FileName);
    const std::string line = JsonText({{"vendor", vendor}, {"event", event}, {"properties", properties}}) + '\n';
    if (MakeRoom(file, line.size()) && Append(file, line))
        return;
    if (!std::exchange(*hasFailed, true))
        Log::Error("Cannot write to {}: analytics events are not recorded", file.native());
}

void Record(std::string_view vendor, std::string_view event) {
    Record(vendor, event, Json::object());
}

} // namespace pindra::services::AnalyticsJournal
