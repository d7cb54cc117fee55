// The menu page: the plane picture bobs, the sky strip scrolls without end, the coins show, the menu
// music plays; arriving here marks that the next flight uses the menu's choice of plane and level.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"

class Menu : public sk::Component {
public:
    struct Statics {
        sk::Ref<Menu> _instance;
        bool cameFromMenu = false;
    };
    static Statics statics;
    static inline sk::Ref<Menu>& _instance = statics._instance;
    static inline bool& cameFromMenu = statics.cameFromMenu;

    sk::Ref<sk::GameObject> aeroplane;
    sk::Ref<sk::ui::Text> scoreVal;
    sk::Ref<sk::GameObject> skyBG;
    float bgLerpTime = 40.0f;
    int finalPos = -3840;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void MoveBG();

    const sk::MethodTable& Methods() const override;
};
inline Menu::Statics Menu::statics;
