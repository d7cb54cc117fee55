// The host's messages go to "the scene's" view or handler: components of these kinds join their engine's
// registry while they exist, and the bridge asks for the first one on an active object.
#pragma once
#include "platform/core/Engine.h"

namespace host {

// The derived class joins from its own constructor (`Join(this)`), once it is a T; the pointer kept then is
// the one that leaves, so nothing is cast while the object is half made or half gone.
template <class T>
class Live {
public:
    Live(const Live&) = delete;
    Live& operator=(const Live&) = delete;

protected:
    Live() = default;
    ~Live() {
        if (self_) sk::Engine::Current().RegistryOf<T>().Remove(self_);
    }
    void Join(T* self) {
        self_ = self;
        sk::Engine::Current().RegistryOf<T>().Add(self);
    }

private:
    T* self_ = nullptr;
};

template <class T>
T* FirstLive() {
    for (T* item : sk::Engine::Current().RegistryOf<T>().All())
        if (item->GetGameObject() && item->GetGameObject()->ActiveInHierarchy()) return item;
    return nullptr;
}

template <class T>
const std::vector<T*>& AllLive() {
    return sk::Engine::Current().RegistryOf<T>().All();
}

}  // namespace host
