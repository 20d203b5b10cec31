/*
 * Keeps one object per file as a JSON envelope that pairs the value with the name of its type.
 * Write and Read both name the type through TypeName, so an object is given back only to the type
 * it was written as.
 */
#include "framework/prefs/Serializer.h"

#include "engine/core/TypeName.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace pindra::framework::Serializer {
namespace {

namespace fs = std::filesystem;

struct Envelope {
    std::string Type;
    Json Value;
};
BOOST_DESCRIBE_STRUCT(Envelope, (), (Type, Value))

fs::path PathOf(std::string_view filename) {
    return DataFolder::Path(std::string(filename) + ".dat");
}

} // namespace

void detail::Write(std::string_view filename, const std::type_info& type, Json value) {
    const fs::path file = PathOf(filename);
    if (const std::error_code error = Files::Replace(file, WriteJsonText(Envelope{TypeName(type), std::move(value)})))
        throw fs::filesystem_error("cannot write", file, error);
}

std::optional<Json> detail::Read(std::string_view filename, const std::type_info& type) {
    if (!IsFileExist(filename))
        return std::nullopt;
    Envelope envelope = ReadJsonFile<Envelope>(PathOf(filename));
    // Compared before the caller converts the value, since another type with similar members might
    // otherwise be accepted.
    if (envelope.Type != TypeName(type))
        return std::nullopt;
    return std::make_optional<Json>(std::move(envelope.Value));
}

void Delete(std::string_view filename) {
    std::error_code error;
    fs::remove(PathOf(filename), error);
    // Removing a file that does not exist sets no error, so that case stays silent.
    if (error)
        Log::Error("{}: {}", PathOf(filename).native(), error.message());
}

bool IsFileExist(std::string_view filename) {
    std::error_code ignored;
    // With an error code given, exists does not throw for a failed query but returns false.
    return fs::exists(PathOf(filename), ignored);
}

} // namespace pindra::framework::Serializer
