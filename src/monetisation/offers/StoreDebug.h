#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::monetisation {

class OffersControllerEntry;

// Shows and ends the block that follows a purchase, and the cooldown of each kind of offer.
class StoreDebug final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
    void OnEnable() override { ShowBlockedStatus(); }
    void ShowBlockedStatus() const;

    Ref<Label> _textOffersBlockedStatus;
};

// Its object is a row.
class OfferCooldownDebug final : public DebugPanel {
public:
    OfferCooldownDebug(std::string kindName, Ref<OffersControllerEntry> kind)
        : _kindName(std::move(kindName)), _kind(kind) {}

private:
    void Build(DebugSheet row) override;
    void OnEnable() override { ShowTime(); }
    void ShowTime() const;

    std::string _kindName;
    Ref<OffersControllerEntry> _kind;
    Ref<Label> _textTime;
};

} // namespace pindra::monetisation
