// The store page: shows the coin balance each time it is shown.
#pragma once
#include "platform/core/Component.h"
#include "platform/gui/Text.h"

class Store : public sk::Component {
public:
    struct Statics {
        sk::Ref<Store> _instance;
    };
    static Statics statics;
    static inline sk::Ref<Store>& _instance = statics._instance;

    sk::Ref<sk::ui::Text> coinsText;

    void Start() override;
    void OnEnable() override;
    void UpdateCoinText();
    // Only refreshes the label; the coins are not used.
    void AddDumyCoins(int coins);
};
inline Store::Statics Store::statics;
