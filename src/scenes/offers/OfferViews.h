#pragma once

#include "framework/ui/panels/UIPanel.h"
#include "monetisation/offers/UIOfferViewWrapper.h"
#include "scenes/theme/Node.h"

namespace pindra::scenes {

UIPopup& AddMainDailyOfferPopup(SceneObject& popups);
UIPopup& AddMainPermanentOfferPopup(SceneObject& popups);
UIPopup& AddEnterLevelOfferPopup(SceneObject& popups);

// As wide as a popup's card.
Node<monetisation::UIOfferViewWrapper> AddLoseOffer(SceneObject& parent);

// The main screen's two offer buttons. They share one place, as only one shows at a time.
Node<> AddOfferButtons(SceneObject& parent);

} // namespace pindra::scenes
