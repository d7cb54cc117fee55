// The menu page: title, coins, the button column that slides in, and the sky strip with the bobbing plane
// picture on a canvas whose world unit is one reference pixel (the menu's motions are counted in those).
#include "art/MenuArt.h"
#include "frontend/Menu.h"
#include "frontend/MenuManager.h"
#include "frontend/PageHandler.h"
#include "frontend/RatePage.h"
#include "frontend/SimplePopUps.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/UiLayer.h"
#include "platform/render/Camera.h"
#include "scenes/HudArt.h"
#include "scenes/MenuScreens.h"
#include "scenes/UiBuild.h"
#include "ui/ButtonAnims.h"
#include "ui/ClickEventManager.h"
#include "ui/MoveUIBase.h"
#include "ui/ShowWith.h"

namespace scenes {
namespace {

const glm::vec2 kCentre(0.5f, 0.5f);
const glm::vec4 kBlue(0.12f, 0.35f, 0.7f, 0.95f);
const glm::vec4 kGreen(0.15f, 0.6f, 0.25f, 1.0f);

// A canvas drawn by a camera whose view is 800 world units high: a world unit is a reference pixel.
sk::GameObject* PixelCanvas(const std::string& name) {
    sk::GameObject* root = ui::Canvas(name, 0);
    sk::GameObject* cameraObject = sk::GameObject::Create(name + " Camera");
    cameraObject->SetLayer(sk::ui::kLayer);
    cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<sk::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 400.0f;
    camera->clearFlags = sk::CameraClearFlags::Depth;
    camera->cullingMask = sk::ui::kLayerMask;
    camera->depth = 99.0f;
    root->GetComponent<sk::ui::Canvas>()->uiCamera = camera;
    return root;
}

void BuildSky(sk::GameObject* page, Menu& menu) {
    sk::GameObject* canvas = PixelCanvas("MenuSkyCanvas");
    // At local x 0 the strip's left edge meets the screen's; it scrolls 3840 units (three screens) and
    // starts again, so its clouds repeat every 3840 of its 5120 units. It covers the upper half: the
    // backdrop's ground shows below it.
    sk::GameObject* sky = ui::Rect("SkyBG", canvas, kCentre, {0.0f, 0.0f}, {5120.0f, 400.0f}, {0.125f, 0.0f});
    auto* image = ui::AddImage(sky, ::art::MenuSky(1024, 80, 0.75f, true));
    image->raycastTarget = false;
    sk::GameObject* plane = ui::Rect("MenuPlane", canvas, kCentre, {-300.0f, 40.0f}, {380.0f, 190.0f});
    ui::AddImage(plane, ::art::PlanePicture(256, 128, {0.9f, 0.3f, 0.2f, 1.0f}))->raycastTarget = false;
    menu.skyBG = sky;
    menu.aeroplane = plane;
    menu.bgLerpTime = 60.0f;
    page->AddComponent<ShowWith>()->other = canvas;
    canvas->SetActive(false);
}

// The column's buttons wait right of their place and slide in one after another.
sk::ui::Button* ColumnButton(sk::GameObject* column, const std::string& name, const std::string& key, float y,
                             glm::vec4 fill, float delay) {
    sk::ui::Button* button =
        ui::TextButton(name, column, {0.5f, 1.0f}, {0.0f, y}, {360.0f, 84.0f}, key, fill);
    auto* slide = button->GetGameObject()->AddComponent<MoveUIBase>();
    slide->xDir = true;
    slide->addValue = 6;
    slide->time = 0.45f;
    slide->delay = delay;
    slide->revdelay = delay * 0.5f;
    slide->effectType = sk::Ease::easeOutBack;
    return button;
}

}  // namespace

sk::GameObject* BuildMenuPage(sk::GameObject* canvas, PageHandler& pages, MenuManager& overlay) {
    sk::GameObject* page = ui::Fill("MenuPage", canvas);
    auto* menu = page->AddComponent<Menu>();
    BuildSky(page, *menu);

    ui::AddLabel(ui::Rect("MenuTitle", page, {0.5f, 1.0f}, {0.0f, -70.0f}, {900.0f, 100.0f}), "menu.title",
                 72, {1.0f, 0.97f, 0.85f, 1.0f});
    sk::GameObject* coins =
        ui::Rect("MenuCoinsPanel", page, {1.0f, 1.0f}, {-30.0f, -30.0f}, {260.0f, 70.0f}, {1.0f, 1.0f});
    ui::AddImage(coins, art::Panel(65, 18, 8, {0.05f, 0.1f, 0.22f, 0.8f}, {0.95f, 0.8f, 0.3f, 0.95f}))
        ->raycastTarget = false;
    menu->scoreVal = ui::AddValueLabel(ui::Fill("MenuCoins", coins), 36, {1.0f, 0.85f, 0.3f, 1.0f});

    sk::GameObject* column = ui::Rect("MenuButtons", page, {1.0f, 0.5f}, {-250.0f, 0.0f}, {360.0f, 480.0f});
    // "menu start" and "setting" are click names; the menu's buttons press them through the dispatcher.
    ColumnButton(column, "menu start", "menu.start", -40.0f, kGreen, 0.0f)->onClick.AddListener([] {
        ClickEventManager::CheckGUIClick("menu start");
    });
    sk::ui::Button* settings = ColumnButton(column, "setting", "menu.settings", -140.0f, kBlue, 0.08f);
    ui::Bind(settings, &pages, &PageHandler::Open_Settings);
    ui::Bind(settings, &overlay, &MenuManager::OnSettingsClick);
    ui::Bind(ColumnButton(column, "StoreButton", "menu.store", -240.0f, kBlue, 0.16f), &pages,
             &PageHandler::Open_Store);
    ui::Bind(ColumnButton(column, "FreeCoins", "menu.freecoins", -340.0f, {0.8f, 0.5f, 0.1f, 1.0f}, 0.24f),
             &pages, &PageHandler::GiftClick);
    overlay._menuPage = column->AddComponent<ButtonAnims>();
    overlay.scoreVal = menu->scoreVal;

    sk::GameObject* row =
        ui::Rect("MenuExtras", page, {0.0f, 0.0f}, {40.0f, 40.0f}, {700.0f, 70.0f}, {0.0f, 0.0f});
    auto extra = [row](const char* name, const char* key, int slot) {
        return ui::TextButton(name, row, {0.0f, 0.5f}, {110.0f + 230.0f * slot, 0.0f}, {210.0f, 64.0f}, key,
                              {0.1f, 0.2f, 0.4f, 0.85f});
    };
    // The pop-ups register when the scene's build ends, so the buttons look them up when pressed.
    extra("RateButton", "menu.rate", 0)->onClick.AddListener([] {
        if (RatePage::instance) RatePage::instance->Open();
    });
    extra("ShareButton", "menu.share", 1)->onClick.AddListener([] {
        if (SharePage::instance) SharePage::instance->Open();
    });
    extra("GiftButton", "menu.gift", 2)->onClick.AddListener([] {
        if (WelcomeGiftPage::instance) WelcomeGiftPage::instance->Open();
    });
    return page;
}

}  // namespace scenes
