#pragma once

#include "engine/assets/JsonField.h"
#include "engine/core/TypeName.h"
#include "framework/Basics.h"

#include <array>
#include <memory>

namespace pindra::economy {

// A field of the configuration that picks one of the `Choices` by its class name, or none with null. They are for
// values that code computes.
template <class Base, std::derived_from<Base>... Choices>
struct ConfigAsset {
    void ReadJson(const JsonField& field) {
        asset.reset();
        if (field.IsNull())
            return;
        const std::array names{TypeName(typeid(Choices))...};
        const std::array assets{std::shared_ptr<Base>(std::make_shared<Choices>())...};
        asset = assets[field.AsChoice(std::vector<std::string_view>(names.begin(), names.end()))];
    }

    std::shared_ptr<Base> asset;
};

} // namespace pindra::economy
