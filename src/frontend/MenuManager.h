// The settings overlay of the menu, played with button groups: "setting" slides the menu's buttons out
// and the overlay in, "MenuBack" brings the menu back. It also keeps the coin label current.
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/gui/Text.h"
#include "ui/ButtonAnims.h"
#include "ui/MoveUIBase.h"

class MenuManager : public sk::Component {
public:
    enum class States { settings = 0, store = 1, packs = 2, main = 3 };

    struct Statics {
        sk::Ref<MenuManager> _instance;
        States _pageState = States::main;
    };
    static Statics statics;
    static inline sk::Ref<MenuManager>& _instance = statics._instance;
    static inline States& _pageState = statics._pageState;

    sk::Ref<ButtonAnims> _settingsPage, _menuPage, _packs, _storePage;
    sk::Ref<MoveUIBase> topDown, flight;
    glm::vec3 flightStartpos{0.0f};
    sk::Ref<sk::ui::Text> scoreVal, starsVal;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void OnSettingsClick();
    void BackButtonClick();
    void After();
    void runActionss();
    void FlightComplete();

    const sk::MethodTable& Methods() const override;
};
inline MenuManager::Statics MenuManager::statics;
