// A behaviour attached to a scene object. The engine calls the hooks below at fixed moments of the frame
// (see Engine.h for the order). Components name their by-name methods in Methods().
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace sk {

class GameObject;
class Transform;
class Collider;
class Engine;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* GetGameObject() const { return owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // The class name as logs show it.
    std::string ClassName() const;

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}

    // Methods callable by name.
    virtual const MethodTable& Methods() const;
    // Calls a method by name; an unknown name is logged as an error and returns false.
    bool CallMethod(const std::string& name, const MethodArg& arg = {});

    // Delayed and repeating calls of this component's own methods, in scaled game time.
    void Invoke(const std::string& method, float delaySeconds);
    void InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

    // Waiting routines; they end with the object's deactivation or destruction.
    uint64_t StartRoutine(Routine routine);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableApplied_ = false;  // OnEnable has run and OnDisable has not
    bool destroyPending_ = false;
};

}  // namespace sk
