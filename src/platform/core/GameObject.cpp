/*
 * Keeps the scene objects' side of the engine: lookup over its object list, attaching components
 * and calling them by name, and the cached flag saying whether an object is active in its
 * hierarchy. A change of own flag or of parent ends in RefreshActive, which combines the object's
 * flag with the parent's cached one and carries a change down to the children. Components are
 * activated at once, or the object is queued while the engine is building. Destruction is only
 * marked here.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace sk {

GameObject::GameObject(std::string name, int sceneId)
    : name_(std::move(name)), sceneId_(sceneId), transform_(this) {}

// The engine unlinks a doomed hierarchy from its surviving parent before deleting it.
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    GameObject* object = Engine::Current().NewObject(name);
    if (parent) object->transform_.SetParent(parent, false);
    return object;
}

// For "a/b/c" a parentless active object must be named "a", and its transform is then asked for
// "b/c". A root without an active match does not end the search, so another root of the same name
// still gets its turn.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    const auto slash = nameOrPath.find('/');
    for (GameObject* object : Engine::Current().AllObjects()) {
        if (!object->activeInHierarchy_ || object->destroyPending_) continue;
        if (slash == std::string::npos) {
            if (object->name_ == nameOrPath) return object;
        } else if (!object->transform_.Parent() && object->name_ == nameOrPath.substr(0, slash)) {
            Transform* found = object->transform_.Find(nameOrPath.substr(slash + 1));
            if (found && found->Owner()->activeInHierarchy_) return found->Owner();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* object : Engine::Current().AllObjects())
        if (object->activeInHierarchy_ && !object->destroyPending_ && object->tag_ == tag) return object;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    for (GameObject* object : Engine::Current().AllObjects())
        if (object->activeInHierarchy_ && !object->destroyPending_ && object->tag_ == tag)
            found.push_back(object);
    return found;
}

GameObject* GameObject::Root() {
    Transform* t = &transform_;
    while (t->Parent()) t = t->Parent();
    return t->Owner();
}

// Reads the flag of the topmost ancestor, the one DontDestroyOnLoad sets, so an object moved under
// another root follows that root.
bool GameObject::SurvivesSceneChange() const {
    const Transform* t = &transform_;
    while (t->Parent()) t = t->Parent();
    return t->Owner()->survivesSceneChange_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::OnParentChanged() {
    RefreshActive();
}

// Needs the parent's cached flag to be up to date, which is why an object stores its own result
// before its children are visited.
void GameObject::RefreshActive() {
    const Transform* parent = transform_.Parent();
    const bool nowActive = activeSelf_ && (!parent || parent->Owner()->activeInHierarchy_);
    // An unchanged result stops the walk. Setting a child active under an inactive parent changes
    // only activeSelf_; its components wait until the parent's own refresh reaches it.
    if (nowActive == activeInHierarchy_) return;
    activeInHierarchy_ = nowActive;
    Engine& engine = Engine::Current();
    engine.BeginActivation();
    if (nowActive) {
        if (engine.Building()) {
            engine.QueueActivation(this);
        } else {
            // Indexed, with the size read again each round: a hook that adds a component may
            // reallocate the vector, which would invalidate iterators.
            for (size_t i = 0; i < components_.size(); ++i) engine.ActivateComponent(*components_[i]);
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            engine.DeactivateComponent(*components_[i]);
            engine.StopRoutinesOf(components_[i].get());
        }
    }
    // Copy: a hook may re-parent a child.
    const std::vector<Transform*> children = transform_.Children();
    for (Transform* child : children) child->Owner()->RefreshActive();
    engine.EndActivation();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    SK_ASSERT(!destroyPending_, "a component was added to an object that is being destroyed");
    Component* raw = component.get();
    SK_ASSERT(!raw->owner_, "a component was attached to a second object");
    // Owner and list entry are set before the engine sees the component, so activation hooks can
    // already reach the object and its other components.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    Engine& engine = Engine::Current();
    engine.Adopt(raw);
    // On an inactive object the component is only adopted; RefreshActive activates it with the
    // rest later.
    if (!activeInHierarchy_) return;
    if (engine.Building())
        engine.QueueActivation(this);
    else
        engine.ActivateComponent(*raw);
}

void GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
    bool received = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyPending_ || !c.Methods().Has(method)) continue;
        received = true;
        c.CallMethod(method, arg);
    }
    if (!received) log::Error("SendMessage: no component on '{}' has a method '{}'", name_, method);
}

void Destroy(GameObject* object) {
    if (object) Engine::Current().MarkForDestroy(object);
}
void Destroy(Component* component) {
    if (component) Engine::Current().MarkForDestroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) object->Root()->survivesSceneChange_ = true;
}

GameObject* Instantiate(const Template& templ, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    if (!templ) {
        log::Error("Instantiate: template '{}' has no builder", templ.name);
        return nullptr;
    }
    // Held until the return, so it spans creating, posing and building the object.
    Engine::BuildScope scope;
    GameObject* root = GameObject::Create(templ.name, parent);
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    templ.build(*root);
    return root;
}

}  // namespace sk
