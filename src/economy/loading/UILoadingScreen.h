#pragma once

#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

// Covers the loading of a level, with what suits the screen that the player came from.
class UILoadingScreen final : public Component, public IDataConsumer {
public:
    struct UIContext {
        std::string PreviousScreenName;
    };

    struct ContextByScreenName {
        void Hide() const { SetActive(false); }
        void TryShow(std::string_view screenName) const;
        void SetActive(bool isActive) const;

        std::string previousScreenName;
        std::vector<Ref<SceneObject>> contentList;
    };

    struct Parts {
        std::vector<ContextByScreenName> contentByScreenList;
    };

    explicit UILoadingScreen(Parts parts) : _parts(std::move(parts)) {}

    void SetData(const std::any& data) override;

private:
    Parts _parts;
};

} // namespace pindra::economy
