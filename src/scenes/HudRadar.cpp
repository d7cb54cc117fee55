// The radar disc in the top-right corner: near targets as blips within `maxDifference` world units,
// far ones as arrows on the rim. The plane's forward is up on the disc.
#include "hud/RadarDisplay.h"
#include "scenes/HudArt.h"
#include "scenes/HudParts.h"
#include "scenes/HudSections.h"

namespace scenes {
namespace {

constexpr float kDisc = 200.0f;   // reference pixels
constexpr float kBlip = 20.0f;    // reference pixels
constexpr float kRange = 400.0f;  // world units shown on the disc

}  // namespace

RadarDisplay* BuildRadar(sk::GameObject* playArea) {
    sk::GameObject* disc =
        UiObject("RadarDisc", playArea, {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -130.0f}, {kDisc, kDisc});
    disc->SetTag("NotUi");  // stays round on wide screens
    AddImage(disc, art::RadarDisc(256))->raycastTarget = false;
    // The blips' origin: where a target at the plane's own place is drawn, a blip's size about the centre.
    sk::GameObject* centre =
        UiObject("RadarCentre", disc, {0.5f, 0.5f}, {0.0f, 0.0f}, {-kBlip / 2, -kBlip / 2}, {kBlip, kBlip});
    centre->SetTag("NotUi");
    auto* centreImage = AddImage(centre, art::PlaneSymbol(32, 20));
    centreImage->raycastTarget = false;
    // The arrows' square: the whole disc, each arrow turned about its centre.
    sk::GameObject* rim =
        UiObject("RadarRim", disc, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kDisc, kDisc});
    auto* rimImage = AddImage(rim, nullptr, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    rimImage->raycastTarget = false;

    auto* radar = disc->AddComponent<RadarDisplay>();
    radar->radarTexture = centreImage;
    radar->farTextureForWidth = rimImage;
    radar->textureNear = art::RadarBlip(32, {1.0f, 0.35f, 0.3f, 1.0f});
    radar->starTexture = art::RadarStar(32);
    radar->boostTexture = art::RadarBoost(32);
    radar->textureFar = art::RadarArrow(128);
    radar->size = {kBlip, kBlip};
    radar->maxDifference = kRange;
    radar->mapScaleNear = (kDisc / 2 - kBlip / 2) / kRange;
    // Straight ahead (bearing = heading + 180) is up: 270 for the blips' angle, 180 for the arrows'.
    radar->temp = 270.0f;
    radar->temp1 = 180.0f;
    return radar;
}

}  // namespace scenes
