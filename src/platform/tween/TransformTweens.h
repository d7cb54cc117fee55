// Drivers for position, scale and rotation runs.
#pragma once
#include <glm/glm.hpp>

#include "platform/tween/TweenDriver.h"

namespace sk {

class Transform;

// The axes a request names ("x", "y", "z" or a whole "position") and their numbers.
struct AxisSet {
    glm::bvec3 given{false};
    glm::vec3 values{0.0f};
};

enum class VectorChannel { Position, LocalPosition, LocalScale, EulerAngles, LocalEulerAngles };
enum class VectorGoal {
    To,        // from where it stands to the given values
    From,      // placed at the given values at the request, back to where it stood then
    Multiply,  // to where it stands times the given factors
    Add,       // to where it stands plus the given amounts
};

// Interpolates a position, a scale or Euler angles between two points.
class VectorTween : public TweenDriver {
public:
    VectorTween(VectorChannel channel, VectorGoal goal, const AxisSet& axes);
    void Request(GameObject& target) override;
    void Begin(GameObject& target) override;
    void Apply(GameObject& target, float p, Ease ease) override;

private:
    glm::vec3 Read(const Transform& t) const;
    void Write(Transform& t, const glm::vec3& value) const;
    bool IsRotation() const;

    VectorChannel channel_;
    VectorGoal goal_;
    AxisSet axes_;
    glm::vec3 start_{0.0f};
    glm::vec3 end_{0.0f};
};

// Move-by and move-add: displaces along the object's own axes. It adds each step's change to wherever the
// object is, so it combines with anything else that moves the object (a turn bends the path).
class RelativeMove : public TweenDriver {
public:
    explicit RelativeMove(const glm::vec3& amount) : amount_(amount) {}
    void Begin(GameObject& /*target*/) override { applied_ = glm::vec3(0.0f); }
    void Apply(GameObject& target, float p, Ease ease) override;

private:
    glm::vec3 amount_;
    glm::vec3 applied_{0.0f};
};

// Rotate-add: turns by Euler angles (degrees) about the object's own axes, step by step like RelativeMove.
class RelativeTurn : public TweenDriver {
public:
    explicit RelativeTurn(const glm::vec3& degrees) : degrees_(degrees) {}
    void Begin(GameObject& /*target*/) override { applied_ = glm::vec3(0.0f); }
    void Apply(GameObject& target, float p, Ease ease) override;

private:
    glm::vec3 degrees_;
    glm::vec3 applied_{0.0f};
};

// Punch-scale: the given axes of the local scale swing by the punch shape and end at the start scale.
// The run's easing curve is not used: the punch is its own shape.
class PunchScaleTween : public TweenDriver {
public:
    explicit PunchScaleTween(const AxisSet& amplitude) : amplitude_(amplitude) {}
    void Begin(GameObject& target) override;
    void Apply(GameObject& target, float p, Ease ease) override;

private:
    AxisSet amplitude_;
    glm::vec3 start_{1.0f};
};

}  // namespace sk
