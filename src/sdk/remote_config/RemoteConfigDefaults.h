#pragma once

#include "services/remote_config/ConfigValue.h"

#include <boost/describe.hpp>

#include <array>

namespace pindra::sdk {

// An asset of its own; see `SingletonScriptableObject`.
struct RemoteConfigDefaults {
    struct KeyValue {
        std::string key;
        std::string value;

        static constexpr std::array RequiredFields{"key"};
        BOOST_DESCRIBE_CLASS(KeyValue, (), (key, value), (), ())
    };

    std::vector<KeyValue> pairs;

    // A repeated key is an error, and keeps its first value.
    services::ConfigValues GetDefaults() const;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigDefaults, (), (pairs))

} // namespace pindra::sdk
