#pragma once

#include <boost/describe.hpp>

namespace pindra::sdk {

// In the order in which they start.
enum class ModuleType { PrivacyPolicy, Att, Analytics, Advertising, WebPresenter };
BOOST_DESCRIBE_ENUM(ModuleType, PrivacyPolicy, Att, Analytics, Advertising, WebPresenter)

} // namespace pindra::sdk
