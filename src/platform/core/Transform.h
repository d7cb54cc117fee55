// Position, rotation and scale of a scene object, relative to its parent.
// Euler angles are applied roll (z), then pitch (x), then yaw (y), and read back in 0..360.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace sk {

class GameObject;
class Transform;

// Told when a watched transform's world pose or scale may have changed by code: the transform itself, an
// ancestor, or a re-parenting on the way up. `origin` is the transform that was changed, so a watcher can
// tell a change relative to some ancestor from a move of the whole branch.
class TransformWatcher {
public:
    virtual void OnTransformChanged(Transform& watched, const Transform& origin) = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* Owner() const { return owner_; }
    Transform* Parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local pose is.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return children_.at(index); }
    const std::vector<Transform*>& Children() const { return children_; }
    // Finds a descendant by a path of names ("a/b/c").
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;

    glm::vec3 LocalPosition() const { return localPosition_; }
    glm::quat LocalRotation() const { return localRotation_; }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    // Both at once: one change for whoever watches (the physics writes every body back this way each step).
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }

    void Translate(const glm::vec3& delta) { SetPosition(Position() + delta); }
    // Rotates by Euler angles in local space (relative to self).
    void Rotate(const glm::vec3& eulerDegrees);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Bumped whenever code changes this transform or an ancestor is re-parented; physics uses it to
    // notice teleports.
    uint64_t Version() const { return version_; }

    // One watcher per transform (nullptr stops watching). A change walks down only into branches that
    // hold a watched transform, so unwatched scenery costs nothing.
    void SetWatcher(TransformWatcher* watcher);
    TransformWatcher* Watcher() const { return watcher_; }

private:
    friend class Engine;
    void Changed();
    void Notify(const Transform& origin);
    void CountWatched(long delta);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t version_ = 0;
    TransformWatcher* watcher_ = nullptr;
    long watchedInBranch_ = 0;  // watched transforms here and below
};

// Euler helpers shared by transforms, tweens and game code.
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);  // each angle in [0, 360)
float WrapAngle360(float degrees);
// Normalised linear interpolation the short way round, with t clamped into 0..1.
glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);

}  // namespace sk
