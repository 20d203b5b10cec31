#pragma once

#include "framework/ui/panels/IPanel.h"

namespace pindra::framework {

// The least that a panel can be: it switches its own object on and off.
class PanelExample final : public IPanel, public IDataConsumer {
public:
    explicit PanelExample(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const override { return _id; }
    void SetData(const std::any&) override {}

    Task<> Show() override { co_return Object().SetActive(true); }
    Task<> Hide() override { co_return Object().SetActive(false); }

private:
    void OnDestroy() override { OnDestroyInvoke.Raise(*this); }

    std::string _id;
};

} // namespace pindra::framework
