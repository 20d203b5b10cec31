/*
 * Checks the configured lose reasons and looks one up by its id.
 */
#include "economy/lose/LoseConfig.h"

#include "gameplay/core/PuzzleTypes.h"

#include <algorithm>

namespace pindra::economy {

void LoseReasonConfig::Validate(const JsonField& at) const {
    using namespace gameplay::LoseReasonId;
    at["ReasonId"].RequireOneOf({OutOfSlots, Bomb, NoMovesShutter, NoMovesFrozen, NoMovesRope});
    at["UIViewObject"].Require(ContentType != UIContentType::ViewObject || !UIViewObject.empty(), "a template's name");
}

const LoseReasonConfig& LoseConfig::GetLoseReasonConfig(std::string_view reasonId) const {
    // Static, so that the returned reference outlives the call. A found entry is returned by
    // reference too, and stays valid only while the vector is unchanged. Among duplicates the
    // first wins.
    static const LoseReasonConfig Empty;
    const auto reason = std::ranges::find(LoseReasonConfigs, reasonId, &LoseReasonConfig::ReasonId);
    return reason == LoseReasonConfigs.end() ? Empty : *reason;
}

} // namespace pindra::economy
