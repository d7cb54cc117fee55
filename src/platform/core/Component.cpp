/*
 * Connects a component to its object and to the current engine. The component itself holds only
 * its owner and state flags; delayed calls and routines are kept in the engine, filed under the
 * component that asked for them. Calls by name are looked up in the table that Methods() returns.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace sk {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

// The flag is stored before the engine is called, because ActivateComponent reads it to decide on
// OnEnable. On an inactive object only the flag changes.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->ActiveInHierarchy()) return;
    if (enabled)
        Engine::Current().ActivateComponent(*this);
    else
        Engine::Current().DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && owner_ && owner_->ActiveInHierarchy();
}

std::string Component::ClassName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    // __cxa_demangle returns a malloc'd buffer, hence std::free; if it fails, the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

// A class that does not override this has no callable names, so CallMethod and the scheduling
// calls refuse each name.
const MethodTable& Component::Methods() const {
    static const MethodTable empty;
    return empty;
}

bool Component::CallMethod(const std::string& name, const MethodArg& arg) {
    const MethodTable::Entry* entry = Methods().Find(name);
    if (!entry) {
        log::Error("{} on '{}' has no method '{}' that can be called by name", ClassName(),
                   owner_ ? owner_->Name() : std::string("?"), name);
        return false;
    }
    (*entry)(*this, arg);
    return true;
}

void Component::Invoke(const std::string& method, float delaySeconds) {
    SK_ASSERT(owner_, "a component outside any object scheduled a call");
    // A repeat of -1 means a single call: RunInvokes reschedules only when the interval is above
    // zero.
    Engine::Current().ScheduleInvoke(this, method, delaySeconds, -1.0f);
}
void Component::InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds) {
    SK_ASSERT(owner_, "a component outside any object scheduled a call");
    Engine::Current().ScheduleInvoke(this, method, delaySeconds, repeatSeconds);
}
void Component::CancelInvoke() {
    // A null method name matches all the calls of this component.
    Engine::Current().CancelInvokes(this, nullptr);
}
void Component::CancelInvoke(const std::string& method) {
    Engine::Current().CancelInvokes(this, &method);
}
bool Component::IsInvoking(const std::string& method) const {
    return Engine::Current().HasInvoke(this, method);
}

uint64_t Component::StartRoutine(Routine routine) {
    SK_ASSERT(owner_, "a component outside any object started a routine");
    return Engine::Current().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(uint64_t id) {
    Engine::Current().StopRoutine(id);
}
void Component::StopAllRoutines() {
    Engine::Current().StopRoutinesOf(this);
}

}  // namespace sk
