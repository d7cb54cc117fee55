// Object templates ("prefabs"): a named builder function that fills a fresh root object.
// Copying a template runs its builder, so every copy is built the same way.
#pragma once
#include <functional>
#include <string>

namespace sk {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace sk
