#pragma once

// The load hooks of the analytics module and of its vendors.
namespace pindra::sdk {

// Before the first scene.
namespace AnalyticsModuleConfiguration {
void Configure();
}

// After the first scene. Each adds its vendor's installer, which does nothing when the vendor is switched off.
namespace TelvioConfiguration {
void Configure();
}

namespace AppsFlyerAnalyticsConfiguration {
void Configure();
}

namespace FirebaseAnalyticsConfiguration {
void Configure();
}

namespace FacebookAnalyticsConfiguration {
void Configure();
}

namespace GameAnalyticsConfiguration {
void Configure();
}

namespace AppMetricaAnalyticsConfiguration {
void Configure();
}

} // namespace pindra::sdk
