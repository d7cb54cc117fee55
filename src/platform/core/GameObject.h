// A scene object: a name, a tag, a layer, an active flag, a transform and components.
// Objects belong to the scene they were made in, unless marked to survive scene changes.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

namespace sk {

class GameObject : public Object {
public:
    // Creates an active object in the scene being played (or built).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // Finds an active object by name, or by a path of names from a root ("a/b").
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    GameObject* Root();

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) found.push_back(t);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.Children())
            if (T* found = child->Owner()->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->Parent())
            if (T* found = t->Owner()->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls `method` on every component of this object that has it; logs an error when none has.
    void SendMessage(const std::string& method, const MethodArg& arg = {});

    bool SurvivesSceneChange() const;
    bool DestroyPending() const { return destroyPending_; }
    int SceneId() const { return sceneId_; }

    // Internal: the transform tells its object about a new parent.
    void OnParentChanged();

private:
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject* object);
    GameObject(std::string name, int sceneId);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (Transform* child : transform_.Children())
            child->Owner()->CollectInChildren(found, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesSceneChange_ = false;
    bool destroyPending_ = false;
    int sceneId_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destruction takes effect at the end of the frame (the object and its children).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Marks a root object (and so its children) to survive scene changes.
void DontDestroyOnLoad(GameObject* object);
// Copies a template: runs its builder on a fresh object placed at the given pose.
GameObject* Instantiate(const Template& templ, const glm::vec3& position = glm::vec3(0.0f),
                        const glm::quat& rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);

}  // namespace sk
