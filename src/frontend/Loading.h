// The loading scene's hand-over: a short countdown on the loading bar, then the scene named by
// `levelname` loads in the background and replaces this one the moment it is ready.
//   Loading::levelname = "FlightSelection"; sk::SceneManager::LoadScene("Loading");
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/gui/Text.h"
#include "platform/render/Material.h"

class Loading : public sk::Component {
public:
    struct Statics {
        std::optional<std::string> levelname;
    };
    static Statics statics;
    // Unset when a run starts; kept after use, so entering "Loading" again reopens the last target.
    static inline std::optional<std::string>& levelname = statics.levelname;
    // Leaves the present scene for `scene` through the loading screen.
    static void Open(const std::string& scene);

    // The countdown falls at the pace of one step of twice a 60 Hz frame per 0.05 s wait, measured in
    // game time so the bar takes 1.5 s at any frame rate.
    static constexpr float kFallPerSecond = (2.0f / 60.0f) / 0.05f;

    sk::Ref<sk::ui::Text> _loadingText;
    bool loadGame = false;
    std::shared_ptr<sk::Material> _movementShader;  // its "_Progress" follows fVal
    float fVal = 1.0f;

    void Start() override;
    void Update() override;

private:
    sk::Routine SetLoadingDemo();
    sk::Routine Check();
};
inline Loading::Statics Loading::statics;
