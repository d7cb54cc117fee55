/*
 * Moves, turns and scales a target's Transform from shaped progress. VectorTween blends between
 * two stored triples: a From run fills them and jumps to its start in Request, the other goals
 * fill them in Begin, and Apply only blends, so the capture must come first. The relative runs add
 * just the change since their last step, while the scale punch writes absolute values around the
 * scale read in Begin.
 */
#include "platform/tween/TransformTweens.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace sk {
namespace {

// The signed turn from `from` to `to` the short way round, in (-180, 180].
float ShortTurn(float from, float to) {
    // fmod keeps the sign and leaves less than one full turn, so a single correction is enough:
    // 350 to 10 gives -340, then 20. A half turn comes out as +180 in either direction.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

glm::vec3 Shaped(const glm::vec3& amount, float p, Ease ease) {
    return amount * Evaluate(ease, p);
}

}  // namespace

// ---- VectorTween -------------------------------------------------------------------------------------

VectorTween::VectorTween(VectorChannel channel, VectorGoal goal, const AxisSet& axes)
    : channel_(channel), goal_(goal), axes_(axes) {}

bool VectorTween::IsRotation() const {
    return channel_ == VectorChannel::EulerAngles || channel_ == VectorChannel::LocalEulerAngles;
}

glm::vec3 VectorTween::Read(const Transform& t) const {
    switch (channel_) {
        case VectorChannel::Position:
            return t.Position();
        case VectorChannel::LocalPosition:
            return t.LocalPosition();
        case VectorChannel::LocalScale:
            return t.LocalScale();
        case VectorChannel::EulerAngles:
            return t.EulerAngles();
        case VectorChannel::LocalEulerAngles:
            return t.LocalEulerAngles();
    }
    return glm::vec3(0.0f);
}

void VectorTween::Write(Transform& t, const glm::vec3& value) const {
    // Euler angles read back from a rotation may come out as another triple for the same turn, so a
    // rotation run writes its whole triple (axes not given hold their start values) instead of mixing
    // its axes into a fresh read-back.
    if (IsRotation()) {
        if (channel_ == VectorChannel::EulerAngles)
            t.SetEulerAngles(value);
        else
            t.SetLocalEulerAngles(value);
        return;
    }
    // A fresh read lets axes not given keep what something else wrote to them during the run.
    glm::vec3 current = Read(t);
    for (int i = 0; i < 3; ++i)
        if (axes_.given[i]) current[i] = value[i];
    switch (channel_) {
        case VectorChannel::Position:
            t.SetPosition(current);
            break;
        case VectorChannel::LocalPosition:
            t.SetLocalPosition(current);
            break;
        case VectorChannel::LocalScale:
            t.SetLocalScale(current);
            break;
        default:
            break;
    }
}

void VectorTween::Request(GameObject& target) {
    if (goal_ != VectorGoal::From) return;
    end_ = Read(target.GetTransform());
    start_ = end_;
    for (int i = 0; i < 3; ++i)
        if (axes_.given[i]) start_[i] = axes_.values[i];
    Write(target.GetTransform(), start_);
}

void VectorTween::Begin(GameObject& target) {
    if (goal_ == VectorGoal::From) return;
    start_ = Read(target.GetTransform());
    end_ = start_;
    for (int i = 0; i < 3; ++i) {
        if (!axes_.given[i]) continue;
        const float v = axes_.values[i];
        switch (goal_) {
            case VectorGoal::To:
                // The end may lie outside 0..360: from 350 to 10 it becomes 370, so the blend
                // climbs 20 degrees instead of falling 340.
                end_[i] = IsRotation() ? start_[i] + ShortTurn(start_[i], v) : v;
                break;
            case VectorGoal::Multiply:
                end_[i] = start_[i] * v;
                break;
            case VectorGoal::Add:
                end_[i] = start_[i] + v;
                break;
            case VectorGoal::From:
                break;
        }
    }
}

void VectorTween::Apply(GameObject& target, float p, Ease ease) {
    // mix does not clamp, so a curve that overshoots carries the value past its end and back.
    Write(target.GetTransform(), glm::mix(start_, end_, Evaluate(ease, p)));
}

// ---- relative runs -----------------------------------------------------------------------------------

void RelativeMove::Apply(GameObject& target, float p, Ease ease) {
    const glm::vec3 offset = Shaped(amount_, p, ease);
    // Adding only the difference preserves movement that comes from elsewhere during the run. With
    // an amount of 10, going from shaped progress 0.5 to 0.8 adds 3; an overshooting curve gives a
    // negative change on its way back.
    const glm::vec3 change = offset - applied_;
    applied_ = offset;
    Transform& t = target.GetTransform();
    t.SetPosition(t.Position() + t.TransformDirection(change));
}

void RelativeTurn::Apply(GameObject& target, float p, Ease ease) {
    const glm::vec3 offset = Shaped(degrees_, p, ease);
    const glm::vec3 change = offset - applied_;
    applied_ = offset;
    target.GetTransform().Rotate(change);
}

// ---- punch -------------------------------------------------------------------------------------------

void PunchScaleTween::Begin(GameObject& target) {
    start_ = target.GetTransform().LocalScale();
}

void PunchScaleTween::Apply(GameObject& target, float p, Ease /*ease*/) {
    Transform& t = target.GetTransform();
    // Given axes are worked out from start_, not from the previous step, so nothing accumulates
    // and p = 1 restores them; the others keep their present scale.
    glm::vec3 scale = t.LocalScale();
    for (int i = 0; i < 3; ++i)
        if (amplitude_.given[i]) scale[i] = start_[i] + PunchShape(amplitude_.values[i], p);
    t.SetLocalScale(scale);
}

}  // namespace sk
