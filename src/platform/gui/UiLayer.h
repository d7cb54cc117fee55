// The layer every UI object lives on, and the helpers scene builders use to make UI objects.
//
// Canvases are drawn by the UI module through their own orthographic cameras, which see only this layer.
// The renderer's cameras draw every layer by default; UI objects carry no meshes, so a 3-D camera that
// still includes layer 5 draws nothing of the UI. A scene's main camera should exclude it all the same
// (ExcludeUiLayer), so a mesh placed on the UI layer shows only through a UI camera.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace sk {
class Camera;
class GameObject;
class Transform;
}  // namespace sk

namespace sk::ui {

inline constexpr int kLayer = 5;
inline constexpr uint32_t kLayerMask = 1u << kLayer;

// Clears the UI layer's bit in a 3-D camera's culling mask.
void ExcludeUiLayer(Camera& camera);

// A UI object: on the UI layer, with a RectTransform (anchored at the parent's centre, 100 x 100).
GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
// A UI object pinned to one anchor point of `parent` (none: a root): the point `pivot` of its rectangle
// sits `position` away from the anchor, and the rectangle is `size` big.
GameObject* CreatePlaced(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 pivot,
                         glm::vec2 position, glm::vec2 size);
// A UI object stretched over the whole of `parent`.
GameObject* CreateFilling(const std::string& name, GameObject* parent);

}  // namespace sk::ui
