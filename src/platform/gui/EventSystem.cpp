/*
 * Turns the frame's touches into pointer events on game objects. Process matches each touch by
 * finger id with an entry in presses_ and hands it to Began, Moved or Ended, which raycast at the
 * touch position. Began climbs from the hit object to the nearest ancestors with suitable handlers
 * and fixes them as press and drag targets for the rest of that touch. The raycast walks canvases
 * and their graphics against the drawing order, so the first hit is the topmost.
 */
#include "platform/gui/EventSystem.h"

#include <algorithm>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace sk::ui {
namespace {

// Raycast targets in drawing order (parents before children); `blocks` carries the groups above.
void CollectTargets(GameObject& object, bool blocks, std::vector<Graphic*>& out) {
    // An inactive object cuts off its whole subtree.
    if (!object.ActiveInHierarchy()) return;
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        // One non-blocking group switches hits off for everything below it, until a group with
        // ignoreParentGroups starts afresh from its own flag: true above and false here gives
        // false, and an ignoring child group with blocksRaycasts set gives true again.
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
    }
    if (blocks)
        for (Graphic* g : object.GetComponents<Graphic>())
            if (g->raycastTarget && g->IsActiveAndEnabled()) out.push_back(g);
    for (Transform* child : object.GetTransform().Children()) CollectTargets(*child->Owner(), blocks, out);
}

template <class Handler>
std::vector<Handler*> HandlersOn(GameObject& object) {
    // Gathered into a list first, so that no callback runs while Components() is being walked.
    // Disabled handlers are left out, so an object with no others counts as having none.
    std::vector<Handler*> found;
    for (const auto& c : object.Components())
        if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsActiveAndEnabled()) found.push_back(h);
    return found;
}

// Drag handlers are not counted: an object that only drags never becomes the press target.
bool HasAnyHandler(GameObject& object) {
    return !HandlersOn<PointerDownHandler>(object).empty() || !HandlersOn<PointerUpHandler>(object).empty() ||
           !HandlersOn<PointerClickHandler>(object).empty();
}

// The search starts at the object itself, so a hit on a label inside a button finds the button.
GameObject* NearestPressable(GameObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        if (HasAnyHandler(*t->Owner())) return t->Owner();
    return nullptr;
}

// Searched apart from the press target, so a button inside a draggable list can take the press
// while the list takes the drag.
GameObject* NearestDraggable(GameObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        if (!HandlersOn<DragHandler>(*t->Owner()).empty()) return t->Owner();
    return nullptr;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screen) {
    std::vector<RaycastResult> hits;
    std::vector<Canvas*> canvases = Canvas::DrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        Camera* camera = canvas->GetCamera();
        if (!camera) continue;
        const Rect view = camera->PixelRect();
        if (screen.x < view.x || screen.y < view.y || screen.x > view.x + view.width ||
            screen.y > view.y + view.height)
            continue;
        canvas->Refresh();
        std::vector<Graphic*> targets;
        CollectTargets(*canvas->GetGameObject(), true, targets);
        // Children were collected after their parents, so reading backwards puts them in front.
        for (auto g = targets.rbegin(); g != targets.rend(); ++g) {
            const RectTransform* rect = (*g)->GetRectTransform();
            if (rect && rect->ContainsScreenPoint(screen))
                hits.push_back({*g, (*g)->GetGameObject(), canvas});
        }
    }
    return hits;
}

RaycastResult EventSystem::Raycast(glm::vec2 screen) {
    std::vector<RaycastResult> hits = RaycastAll(screen);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Process(const InputState& input) {
    std::set<int> seen;
    for (const Touch& touch : input.touches) {
        seen.insert(touch.fingerId);
        auto it = presses_.find(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::Began:
                if (it != presses_.end()) {  // a new press without the old one's end: close that first
                    Press old = std::move(it->second);
                    presses_.erase(it);
                    Ended(old, touch.position, true);
                }
                Began(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
                if (it != presses_.end()) Moved(it->second, touch.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (it != presses_.end()) {
                    // The entry leaves the map before the handlers run, so IsPressing is already
                    // false inside OnPointerUp and OnPointerClick.
                    Press press = std::move(it->second);
                    presses_.erase(it);
                    Ended(press, touch.position, touch.phase == TouchPhase::Canceled);
                }
                break;
        }
    }
    // A touch that vanished without ending (the window lost the pointer) still releases what it held.
    std::vector<int> lost;
    // The ids are noted first because erasing inside this loop would invalidate its iterator.
    for (const auto& [id, press] : presses_)
        if (!seen.count(id)) lost.push_back(id);
    for (int id : lost) {
        Press press = std::move(presses_.at(id));
        presses_.erase(id);
        // Ended as canceled at the last known position: the pressed object gets its up event but
        // no click.
        Ended(press, press.data.position, true);
    }
}

void EventSystem::Began(int pointerId, glm::vec2 position) {
    const RaycastResult hit = Raycast(position);
    Press press;
    press.data.pointerId = pointerId;
    press.data.position = press.data.pressPosition = position;
    press.data.rawPointerPress = hit.object;
    press.data.pointerCurrentRaycast = hit.object;
    press.data.pressEventCamera = hit.canvas ? hit.canvas->GetCamera() : nullptr;
    GameObject* pressed = NearestPressable(hit.object);
    press.data.pointerPress = pressed;
    press.drag = NearestDraggable(hit.object);
    // Copied out because the next line moves `press` away. The press is stored before the handlers
    // run, so IsPressing is true inside OnPointerDown; a touch that hits nothing is stored too.
    const PointerEventData data = press.data;
    presses_[pointerId] = std::move(press);
    if (pressed)
        for (PointerDownHandler* h : HandlersOn<PointerDownHandler>(*pressed)) h->OnPointerDown(data);
}

void EventSystem::Moved(Press& press, glm::vec2 position) {
    // Taken before the position is overwritten: a move from (10, 10) to (14, 10) gives (4, 0).
    press.data.delta = position - press.data.position;
    press.data.position = position;
    press.data.pointerCurrentRaycast = Raycast(position).object;
    const PointerEventData data = press.data;
    if (GameObject* drag = press.drag.Get())
        for (DragHandler* h : HandlersOn<DragHandler>(*drag)) h->OnDrag(data);
}

void EventSystem::Ended(Press& press, glm::vec2 position, bool canceled) {
    press.data.delta = position - press.data.position;
    press.data.position = position;
    GameObject* over = Raycast(position).object;
    press.data.pointerCurrentRaycast = over;
    const PointerEventData data = press.data;
    GameObject* pressed = press.data.pointerPress.Get();
    // With no press target there is nobody to tell, even if the touch had a drag target.
    if (!pressed) return;
    // The up event comes before the click and is sent even when the pointer has left the object or
    // the touch was canceled.
    for (PointerUpHandler* h : HandlersOn<PointerUpHandler>(*pressed)) h->OnPointerUp(data);
    // A click needs the release over what was pressed: the same handler object answers at that point.
    if (!canceled && pressed->ActiveInHierarchy() && NearestPressable(over) == pressed)
        for (PointerClickHandler* h : HandlersOn<PointerClickHandler>(*pressed)) h->OnPointerClick(data);
}

}  // namespace sk::ui
