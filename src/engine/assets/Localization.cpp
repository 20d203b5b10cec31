/*
 * Looks up player-facing texts by term in a map that Load fills from text/en.json. Lookups return
 * references into that map or into a set of missing terms, so Load must run first, and running it
 * again would invalidate references handed out earlier.
 */
#include "engine/assets/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <map>
#include <set>

namespace pindra::engine {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

RunLocal<Texts> texts;
// Doubles as the record of what was logged and as storage for the returned text; adding to a set
// leaves references to its other elements valid.
RunLocal<std::set<std::string, std::less<>>> missingTerms;

} // namespace

const std::string& Localization::Text(std::string_view term) {
    if (const auto entry = texts->find(term); entry != texts->end())
        return entry->second;
    if (const auto known = missingTerms->find(term); known != missingTerms->end())
        return *known;
    Log::Error("text/en.json has no term \"{}\"", term);
    return *missingTerms->emplace(term).first;
}

bool Localization::HasTerm(std::string_view term) {
    return texts->contains(term);
}

std::string Localization::FormatWith(std::string_view term, fmt::format_args arguments) {
    try {
        // A missing term comes back as itself and is then used as the format string.
        return fmt::vformat(Text(term), arguments);
    } catch (const fmt::format_error& error) {
        Log::Error("text/en.json: {}: {}", term, error.what());
        return Text(term);
    }
}

void Localization::Load() {
    *texts = ReadJsonFile<Texts>(Assets::Path("text/en.json"));
}

Json LocalizedString::WriteJson() const {
    return term;
}

} // namespace pindra::engine
