/*
 * Ties the economy's controller to the application root and the puzzle's messages. Creation loads
 * the root and subscribes the handlers, `Setup` resolves what the flows need, and `StartApp`
 * chooses the first place the player sees.
 */
#include "economy/app/EconomicsApp.h"

#include "economy/progress/ProgressLevelService.h"
#include "framework/messages/MessageManager.h"
#include "monetisation/ads/BannerAdsService.h"

namespace pindra::economy {

using namespace gameplay;
using namespace monetisation;

namespace {

void OnLevelPause(const MessageGameLevelPause& message) {
    BannerAdsService& banner = ResolveService<BannerAdsService>();
    if (message.isPaused)
        banner.HideBanner();
    else
        banner.ShowBanner(AdsPlacementKey::Banner);
}

} // namespace

void EconomicsApp::OnCreate() {
    _parts.app->Load();
    RegisterService<EconomicsApp>(this);

    RegisterHandler<MessageGameLevelWin>(*this, [this](const auto&) { WinLevel(); });
    RegisterHandler<MessageGameLevelLose>(*this, std::bind_front(&EconomicsApp::OnLevelLose, this));
    RegisterHandler<MessageUseBoosterResponse>(*this, std::bind_front(&EconomicsApp::OnUseBoosterResponse, this));
    RegisterHandler<MessageBoosterIsAvailableOnLevel>(
        *this, std::bind_front(&EconomicsApp::OnBoosterIsAvailableOnLevel, this));
    RegisterHandler<MessageGameLevelPause>(*this, OnLevelPause);
}

void EconomicsApp::OnDestroy() {
    UnRegisterService<EconomicsApp>();
    _parts.app->UnLoad();
}

void EconomicsApp::Setup() {
    _parts.app->Setup();
    // Resolved only after the root is set up. Starting a level uses `_analytics`, so `StartApp`
    // has to come later.
    _analytics = ResolveService<AnalyticsWrapperService>();
}

void EconomicsApp::StartApp() {
    PayUncollectedWinReward();
    // If the setting were 5, level 4 would start at once, even without lives, while level 5 would
    // open the main screen.
    if (LevelNumber() < Config().ProgressLevelConfig.ShowMainScreenOnAppStartFromLeveNumber)
        StartCurrentLevel(true);
    else
        AsyncEnterMainScreen(false).Forget();
}

int EconomicsApp::LevelNumber() {
    return ResolveService<ProgressLevelService>().LevelNumber();
}

} // namespace pindra::economy
