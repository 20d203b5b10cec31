/*
 * Reports Facebook as initialized one frame after `Init` and accepts the remaining settings
 * without effect. `IsInitialized` stays false until that frame.
 */
#include "engine/async/Wait.h"
#include "services/analytics/IFacebook.h"

namespace pindra::services {
namespace {

// Facebook is started but sent no events, so there is nothing to record.
class FacebookStandIn final : public IFacebook {
public:
    void Init(std::function<void()> onComplete) override {
        CallAfter(NextFrame(), *this, [this, onComplete = std::move(onComplete)] {
            // Set before the callback runs, so that code in `onComplete` which asks
            // `IsInitialized` already gets true.
            _isInitialized = true;
            onComplete();
        });
    }

    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override {}
    void SetDataProcessingOptions(std::string_view, int, int) override {}
    void SetAdvertiserTrackingEnabled(bool) override {}
    void SetAdvertiserIdCollectionEnabled(bool) override {}

private:
    bool _isInitialized = false;
};

} // namespace

std::unique_ptr<IFacebook> IFacebook::CreateStandIn() {
    return std::make_unique<FacebookStandIn>();
}

} // namespace pindra::services
