#include "services/StandInBehaviour.h"

#include "engine/assets/Json.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/DataFolder.h"

#include <cctype>

namespace pindra::services {

// This list gives both the names accepted in the file and the members that are filled, so a new
// setting must be added here too.
BOOST_DESCRIBE_STRUCT(StandInBehaviour, (), (network, store, ads, bidding, consent, firebase, notifications))

namespace {

RunLocal<std::optional<StandInBehaviour>> current;

// "NoFill" becomes "no-fill".
std::string Hyphenated(std::string_view name) {
    std::string text;
    for (const char letter : name) {
        // The check for empty text keeps a hyphen from the front of the name.
        if (std::isupper(letter) && !text.empty())
            text += '-';
        text += static_cast<char>(std::tolower(letter));
    }
    return text;
}

void ReadSetting(const JsonField& field, bool& value) {
    value = field.AsBool();
}

template <DescribedEnum E>
void ReadSetting(const JsonField& field, E& value) {
    // The views passed on below point into these strings, so the array has to outlive the call.
    std::array<std::string, EnumNames<E>.size()> spellings;
    std::ranges::transform(EnumNames<E>, spellings.begin(), Hyphenated);
    // The position of the spelling picks the value: "fetch-fails" is at 1 in `FirebaseBehaviour`,
    // which gives `FetchFails`.
    value = EnumValues<E>[field.AsChoice(std::vector<std::string_view>(spellings.begin(), spellings.end()))];
}

StandInBehaviour Read(const std::filesystem::path& file) {
    StandInBehaviour behaviour;
    // With the error code `exists` doesn't throw, and a file that can't be examined counts as
    // absent, which leaves the defaults.
    if (std::error_code error; !std::filesystem::exists(file, error))
        return behaviour;

    const Json document = ParseJsonFile(file);
    const JsonField root(document, file.native());
    root.RequireObjectOf(JsonMemberNames(behaviour));
    ForEachMember(behaviour, [&](std::string_view name, auto& setting) {
        // A setting left out of the file keeps its default.
        if (root[name].Exists())
            ReadSetting(root[name], setting);
    });
    return behaviour;
}

} // namespace

StandInBehaviour& StandInBehaviour::Current() {
    // If reading throws, nothing is stored, and the next call tries the file again.
    if (!*current)
        *current = Read(DataFolder::Path("services.json"));
    return **current;
}

} // namespace pindra::services
