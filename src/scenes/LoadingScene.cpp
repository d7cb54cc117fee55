// The loading screen: a bar that fills while its countdown runs, a spinning icon with counting dots over
// a backdrop that fades in, a propeller turning beside the bar; then the next scene loads in the
// background.
#include "art/MenuArt.h"
#include "frontend/LoadRotater.h"
#include "frontend/Loading.h"
#include "frontend/LoadingBar.h"
#include "scenes/HudArt.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "ui/UIAnimation.h"

namespace scenes {
namespace {

const glm::vec2 kCentre(0.5f, 0.5f);

std::shared_ptr<sk::Material> LoadingBarFill(sk::GameObject* canvas) {
    sk::GameObject* frame = ui::Rect("LoadingBar", canvas, kCentre, {0.0f, -170.0f}, {720.0f, 44.0f});
    ui::AddImage(frame, art::Panel(180, 22, 10, {0.05f, 0.08f, 0.14f, 0.9f}, {0.9f, 0.9f, 1.0f, 0.9f}))
        ->raycastTarget = false;
    sk::GameObject* fillObject = ui::Rect("LoadingBarFill", frame, kCentre, {0.0f, 0.0f}, {700.0f, 26.0f});
    auto* fill =
        ui::AddImage(fillObject, art::Glow(128, 8, {0.2f, 0.8f, 1.0f, 1.0f}, {0.3f, 1.0f, 0.6f, 1.0f}));
    fill->type = sk::ui::Image::Type::Filled;
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;
    auto material = sk::Material::Create(sk::ShaderKind::Unlit);
    material->SetFloat("_Progress", 1.0f);
    auto* bar = frame->AddComponent<LoadingBar>();
    bar->material = material;
    bar->fill = fill;
    return material;
}

}  // namespace

void BuildLoading() {
    sk::GameObject* canvas = ui::Canvas("LoadingCanvas");
    ui::AddImage(ui::Fill("LoadingSky", canvas), ::art::MenuSky(256, 160), {0.55f, 0.6f, 0.75f, 1.0f})
        ->raycastTarget = false;
    sk::GameObject* backdrop = ui::Rect("LoadingBackdrop", canvas, kCentre, {0.0f, 20.0f}, {520.0f, 420.0f});
    ui::AddImage(backdrop, art::Panel(130, 105, 24, {0.04f, 0.08f, 0.18f, 0.7f}, {0.95f, 0.8f, 0.3f, 0.8f}))
        ->raycastTarget = false;
    sk::ui::Text* title = ui::AddLabel(
        ui::Rect("LoadingTitle", canvas, kCentre, {0.0f, 180.0f}, {700.0f, 80.0f}), "loading.title", 48);
    sk::GameObject* icon = ui::Rect("LoadingIcon", canvas, kCentre, {0.0f, 30.0f}, {160.0f, 160.0f});
    ui::AddImage(icon, ::art::Spinner(128, {1.0f, 0.95f, 0.7f, 1.0f}))->raycastTarget = false;
    sk::ui::Text* dots =
        ui::AddValueLabel(ui::Rect("LoadingDots", canvas, kCentre, {0.0f, -90.0f}, {400.0f, 60.0f}), 36);

    auto* spinner = icon->AddComponent<loadRotater>();
    spinner->bg = backdrop;
    spinner->loadingTxt = dots;

    auto* loading = sk::GameObject::Create("Loading")->AddComponent<::Loading>();
    loading->_loadingText = title;
    loading->_movementShader = LoadingBarFill(canvas);

    // A flip-book on a UI image, each picture shown through a fresh readable copy: a screen that is up for
    // a moment can afford the GPU round trip each copy costs.
    sk::GameObject* propeller =
        ui::Rect("LoadingPropeller", canvas, kCentre, {-400.0f, -170.0f}, {56.0f, 56.0f});
    ui::AddImage(propeller, art::Propeller(64, 0.0f, {0.95f, 0.9f, 0.7f, 1.0f}))->raycastTarget = false;
    auto* spin = propeller->AddComponent<UIAnimation>();
    spin->_loading = art::PropellerTurn(64, {0.95f, 0.9f, 0.7f, 1.0f});
    spin->delay = 0.05f;
    spin->loop = true;
    spin->fromStart = true;
}

}  // namespace scenes
