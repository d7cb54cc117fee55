// The radar's list of mission targets, which the level scripts fill at level start and prune as targets
// are reached. The disc, its blips and arrows are drawn from this list.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class RadarDisplay : public sk::Component {
public:
    struct Statics {
        sk::Ref<RadarDisplay> _instance;
    };
    static Statics statics;
    static inline sk::Ref<RadarDisplay>& _instance = statics._instance;

    std::vector<sk::Ref<sk::GameObject>> totalTargets;

    void OnEnable() override {
        if (!_instance) _instance = this;
    }
    void OnDisable() override {
        if (_instance.Get() == this) _instance = nullptr;
    }
};
inline RadarDisplay::Statics RadarDisplay::statics;
