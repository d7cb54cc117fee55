// The mission radar: the level scripts list their targets in `totalTargets`; every UI pass splits them
// into near and far by distance from the plane, and while the run is played draws each near target as a
// blip around the disc (placed by bearing and distance, with its own picture for boosts and stars) and
// each far target as an arrow on the rim that points toward it.
//
//   RadarDisplay::_instance->totalTargets.push_back(ring);   // a level script at its start
//
// `mapScaleNear` and `size` are in the layout's reference pixels; the pass scales them with the canvas,
// so the blips keep their place on the disc at any window size.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Rect.h"

namespace sk {
class Camera;
class Texture;
namespace ui {
class Image;
}
}  // namespace sk

class RadarDisplay : public sk::Component {
public:
    struct Statics {
        sk::Ref<RadarDisplay> _instance;
    };
    static Statics statics;
    static inline sk::Ref<RadarDisplay>& _instance = statics._instance;

    sk::Camera* uiCamera = nullptr;
    std::shared_ptr<sk::Texture> textureNear, textureFar, starTexture, boostTexture;
    glm::vec2 size{128.0f, 128.0f};
    std::vector<sk::Ref<sk::GameObject>> targetNear, targetFar;
    std::vector<sk::Ref<sk::GameObject>> totalTargets;
    float mapScaleNear = 1.0f;
    float mapScaleFar = 1.0f;
    float temp = 0.0f;
    float temp1 = 0.0f;
    sk::ui::Image* radarTexture = nullptr;
    sk::ui::Image* radar1Texture = nullptr;
    sk::Ref<sk::GameObject> centerObject;
    float maxDifference = 0.0f;
    float offsetY = 0.0f;
    float offsetX = 0.0f;
    sk::ui::Image* farTextureForWidth = nullptr;

    glm::vec2 UIPointToScreenPoint(glm::vec3 world) const;

    // Sorts every listed target into the near or the far list, keeping each list's order.
    void Split();
    // One pass: the split, then (only while the run is played) the blips and the arrows.
    void OnGUI() override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    enum class Side { Near, Far };
    void Draw();
    void Reindex();
    bool PruneDead();

    // Which list each listed object sits in, so a pass costs one look-up per target.
    std::unordered_map<const sk::GameObject*, Side> sides_;
};
inline RadarDisplay::Statics RadarDisplay::statics;
