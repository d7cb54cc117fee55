/*
 * Stores poses relative to the parent and works out world values on demand by walking up the
 * parents, so no world value is cached. World setters convert into the parent's frame and store
 * local values; after a write, Changed() bumps the version and tells watchers. Each transform
 * counts the watchers in its branch, which lets that notification skip unwatched branches.
 * SetParent has to move these counts along with the child links.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"

namespace sk {

float WrapAngle360(float degrees) {
    // fmod keeps the sign: -390 gives -30, which the next line turns into 330.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative such as -1e-6 plus 360 rounds to exactly 360 in a float; this brings it back
    // to 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // b and -b are the same rotation; a negative dot product means b as given lies the long way
    // round.
    const glm::quat to = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + to * t);
}

glm::quat QuatFromEuler(const glm::vec3& d) {
    const glm::quat qx = glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
    // The rightmost factor acts first. EulerFromQuat takes its formulas from this very product, so
    // the two must change together.
    return qy * qx * qz;
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
    // m = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the value just past 1, where asin would return NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinPitch);
    float y, z;
    if (std::abs(sinPitch) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near a pitch of 90 or -90 degrees, yaw and roll turn about the same axis and cannot be
        // told apart. Roll is set to 0 and yaw takes the whole turn: pitch 90, yaw 30, roll 10
        // reads back as yaw 20.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapAngle360(glm::degrees(x)), WrapAngle360(glm::degrees(y)), WrapAngle360(glm::degrees(z))};
}

// Only this transform's version moves; descendants learn of the change through their watchers, not
// through Version().
void Transform::Changed() {
    ++version_;
    if (watchedInBranch_) Notify(*this);
}

void Transform::Notify(const Transform& origin) {
    if (watcher_) watcher_->OnTransformChanged(*this, origin);
    // A watcher must not add or remove children of the transforms being walked, since that would
    // change the list under this loop.
    for (Transform* child : children_)
        if (child->watchedInBranch_) child->Notify(origin);
}

void Transform::CountWatched(long delta) {
    for (Transform* t = this; t; t = t->parent_) t->watchedInBranch_ += delta;
}

void Transform::SetWatcher(TransformWatcher* watcher) {
    // Only going from no watcher to one, or back, changes the counts; swapping one watcher for
    // another must not count twice.
    if ((watcher_ != nullptr) != (watcher != nullptr)) CountWatched(watcher ? 1 : -1);
    watcher_ = watcher;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world pose has to be read before the links change, as it is computed through the old
    // parent.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    const long watched = watchedInBranch_;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // The whole branch leaves the old ancestors' counts and joins the new ones; this
        // transform's own count stays as it is.
        if (watched) parent_->CountWatched(-watched);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (watched) parent_->CountWatched(watched);
    }
    if (worldPositionStays) {
        // With the world pose kept, watchers hear three changes, and the scale is right only at
        // the last.
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        // The floor avoids dividing by zero and the sign restores mirroring: world scale 6 under a
        // parent of -2 gives 6 / 2 * -1 = -3.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    }
    Changed();
    owner_->OnParentChanged();
}

Transform* Transform::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_->Name() != head) continue;
        if (slash == std::string::npos) return child;
        // When the rest of the path is missing here, the search goes on to later siblings of the
        // same name.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at the transform itself, so it counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Changed();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    Changed();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Changed();
}
glm::vec3 Transform::LocalEulerAngles() const {
    return EulerFromQuat(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(QuatFromEuler(degrees));
}

glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

glm::vec3 Transform::Position() const {
    // Its own rotation and scale do not move its origin, so the parent's matrix is enough.
    return parent_ ? glm::vec3(parent_->LocalToWorld() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}
glm::quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}
glm::vec3 Transform::LossyScale() const {
    // Multiplies per axis and ignores rotation, so under a turned parent with unequal scale it is
    // only an approximation.
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}
void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(p, 1.0f)) : p);
}
void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    localPosition_ = parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(p, 1.0f)) : p;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
    Changed();
}
glm::vec3 Transform::EulerAngles() const {
    return EulerFromQuat(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(QuatFromEuler(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Renormalising a turn by nothing can still move the last bits, so a spinner on a stopped clock would
    // never be still.
    if (eulerDegrees == glm::vec3(0.0f)) return;
    // Multiplying on the right turns about the transform's own axes; RotateAround multiplies on
    // the left for a world axis.
    SetLocalRotation(localRotation_ * QuatFromEuler(eulerDegrees));
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    // The axis must not be zero, as it could not be normalised.
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 forward = target - Position();
    // A target at the transform's own position gives no direction, so the rotation stays.
    if (glm::length(forward) < 1e-6f) return;
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 up = worldUp;
    // With the default up, looking almost straight up or down would make the cross product below
    // vanish, so world z stands in.
    if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    const glm::vec3 right = glm::normalize(glm::cross(up, f));
    const glm::vec3 trueUp = glm::cross(f, right);
    SetRotation(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

}  // namespace sk
