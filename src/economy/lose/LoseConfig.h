#pragma once

#include "engine/assets/Localization.h"
#include "engine/render/Sprite.h"

#include <boost/describe.hpp>

#include <array>
#include <vector>

namespace pindra::economy {

// How the lose popup shows one reason.
struct LoseReasonConfig {
    enum class UIContentType { None, Icon, ViewObject };
    BOOST_DESCRIBE_NESTED_ENUM(UIContentType, None, Icon, ViewObject)

    static constexpr std::array RequiredFields{"ReasonId"};
    void Validate(const JsonField& at) const;

    std::string ReasonId;
    UIContentType ContentType = UIContentType::None;

    // For `Icon`.
    Sprite Icon;
    LocalizedString Description;

    // For `ViewObject`: the name of a template that the popup knows.
    std::string UIViewObject;
};
BOOST_DESCRIBE_STRUCT(LoseReasonConfig, (), (ReasonId, ContentType, Icon, Description, UIViewObject))

struct LoseConfig {
    // One without an id or content for a reason that is not listed.
    const LoseReasonConfig& GetLoseReasonConfig(std::string_view reasonId) const;

    void Validate(const JsonField& at) const {
        at["CoinsKeepPlayingCost"].Require(CoinsKeepPlayingCost >= 0, "0 or more");
    }

    int CoinsKeepPlayingCost = 100;
    std::vector<LoseReasonConfig> LoseReasonConfigs;
};
BOOST_DESCRIBE_STRUCT(LoseConfig, (), (CoinsKeepPlayingCost, LoseReasonConfigs))

} // namespace pindra::economy
