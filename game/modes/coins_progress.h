#pragma once
// The free ride's coin counter: "collected/total" for the map's coins. Offline only; hidden
// while a trial is being started on the map.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class CoinsProgress : public Component {
public:
    static inline CoinsProgress* Instance = nullptr;

    void RefreshCoinsProgress();
    Text* CounterText() const { return text_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Ref<Text> text_;
};

}  // namespace crumple
