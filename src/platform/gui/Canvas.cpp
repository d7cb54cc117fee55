/*
 * Keeps each root canvas placed and scaled so that it fills its camera's view. Canvases enter a
 * per-engine registry when constructed, and DrawOrder() picks the active roots from it. Refresh()
 * finds or makes the camera, compares the view with what the last layout was made for, and lays
 * the tree out again only on a difference. That makes it cheap to call repeatedly, from
 * RefreshAll() as well as just before drawing.
 */
#include "platform/gui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiLayer.h"
#include "platform/render/Camera.h"

namespace sk::ui {
namespace {
Registry<Canvas>& Live() {
    return Engine::Current().RegistryOf<Canvas>();
}
constexpr float kDefaultOrthographicSize = 5.0f;
constexpr float kUiCameraDepth = 100.0f;
}  // namespace

Canvas::Canvas() {
    Live().Add(this);
}
Canvas::~Canvas() {
    Live().Remove(this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Live().All();
}

std::vector<Canvas*> Canvas::DrawOrder() {
    std::vector<Canvas*> order;
    for (Canvas* c : Live().All())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) order.push_back(c);
    // The sort must be stable, so that canvases with equal sortingOrder keep their registry order.
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return order;
}

void Canvas::RefreshAll() {
    for (Canvas* c : DrawOrder()) c->Refresh();
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, and a disabled canvas above counts too.
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->Owner()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    GameObject* object = GetGameObject();
    object->SetLayer(kLayer);
    // Refresh() gives up without a RectTransform, so one has to exist before it is called.
    if (!object->GetComponent<RectTransform>()) object->AddComponent<RectTransform>();
    Refresh();
}

void Canvas::OnDestroy() {
    // A camera that was assigned from outside is left alone.
    if (ownsCamera_ && uiCamera) Destroy(uiCamera->GetGameObject());
}

// Returns null when the canvas has no camera and is about to be destroyed, so that no new camera
// is left behind; callers must check.
Camera* Canvas::GetCamera() {
    // Also when the camera it made is gone (a scene change took it before the canvas was marked to stay).
    if (!uiCamera && !GetGameObject()->DestroyPending()) MakeCamera();
    return uiCamera.Get();
}

Camera* Canvas::MakeCamera() {
    GameObject* object = GameObject::Create(GetGameObject()->Name() + " Camera");
    object->SetLayer(kLayer);
    // Looking along +z from here, the camera sees the canvas plane at z = 0.
    object->GetTransform().SetPosition({0.0f, 0.0f, -planeDistance});
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kDefaultOrthographicSize;
    camera->clearFlags = CameraClearFlags::Depth;
    camera->cullingMask = kLayerMask;
    camera->depth = kUiCameraDepth;
    uiCamera = camera;
    ownsCamera_ = true;
    if (GetGameObject()->SurvivesSceneChange()) DontDestroyOnLoad(object);
    return camera;
}

void Canvas::Refresh() {
    // The flag stops a nested call while a layout is under way; inner canvases are left to their
    // root.
    if (refreshing_ || !IsRootCanvas()) return;
    Camera* camera = GetCamera();
    auto* root = GetGameObject()->GetComponent<RectTransform>();
    if (!camera || !root) return;
    // The camera it made goes wherever the canvas goes, also across scene changes.
    if (ownsCamera_ && GetGameObject()->SurvivesSceneChange() &&
        !camera->GetGameObject()->SurvivesSceneChange())
        DontDestroyOnLoad(camera->GetGameObject()->Root());

    const Rect pixelRect = camera->PixelRect();
    // At least one pixel each way, since the size is divided by below.
    const glm::vec2 pixels(std::max(pixelRect.width, 1.0f), std::max(pixelRect.height, 1.0f));
    const auto* scaler = GetGameObject()->GetComponent<CanvasScaler>();
    const float factor = scaler && scaler->Enabled() ? scaler->ScaleFactor(pixels) : 1.0f;
    const Transform& view = camera->GetTransform();
    // Keeps the plane just inside the clip range, or the camera would cut the canvas away.
    const float distance =
        std::clamp(planeDistance, camera->nearClipPlane + 1e-3f, camera->farClipPlane - 1e-3f);
    if (refreshed_ && pixels == pixels_ && factor == scaleFactor_ && view.Position() == cameraPosition_ &&
        view.Rotation() == cameraRotation_ && camera->orthographicSize == orthographicSize_ &&
        distance == distance_)
        return;

    refreshing_ = true;
    root->AbsorbTree();
    pixels_ = pixels;
    scaleFactor_ = factor;
    cameraPosition_ = view.Position();
    cameraRotation_ = view.Rotation();
    orthographicSize_ = camera->orthographicSize;
    distance_ = distance;
    refreshed_ = true;

    // The size in canvas units: 1280 x 800 pixels at a factor of 2 give 640 x 400.
    const glm::vec2 size = pixels / factor;
    root->sizeDelta_ = size;
    root->pivot_ = glm::vec2(0.5f);
    root->anchorMin_ = root->anchorMax_ = glm::vec2(0.5f);
    const float viewHeight = camera->orthographic
                                 ? 2.0f * camera->orthographicSize
                                 : 2.0f * distance * std::tan(0.5f * glm::radians(camera->fieldOfView));
    // With an orthographic size of 5 and 800 canvas units of height, this is 10 / 800 = 0.0125.
    const float unit = viewHeight / size.y;  // world units per canvas unit
    Transform& t = GetTransform();
    t.SetPosition(cameraPosition_ + view.Forward() * distance);
    t.SetRotation(cameraRotation_);
    const glm::vec3 parentScale = t.Parent() ? t.Parent()->LossyScale() : glm::vec3(1.0f);
    // Dividing by the parent's scale makes the world scale come out as `unit`; no axis of the
    // parent's scale may be zero.
    t.SetLocalScale(glm::vec3(unit) / parentScale);
    // Has to follow the root's new size and scale, while AbsorbTree() ran before they were
    // touched.
    root->ApplyTree();
    refreshing_ = false;
}

}  // namespace sk::ui
