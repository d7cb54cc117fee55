// The host's messages go to "the scene's" view or handler: components of these kinds join their engine's
// registry while they exist, and the bridge asks for the first one on an active object.
#pragma once
#include "platform/core/Engine.h"

namespace host {

template <class T>
class Live {
public:
    Live() { sk::Engine::Current().RegistryOf<T>().Add(static_cast<T*>(this)); }
    ~Live() { sk::Engine::Current().RegistryOf<T>().Remove(static_cast<T*>(this)); }
    Live(const Live&) = delete;
    Live& operator=(const Live&) = delete;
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
