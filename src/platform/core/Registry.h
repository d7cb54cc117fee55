// The live components of one kind in one engine (cameras, lights, renderers, canvases...), in the order
// they were made. A component joins in its constructor and leaves in its destructor; each engine holds its
// own, so two runs in one process never see each other's.
#pragma once
#include <algorithm>
#include <vector>

namespace sk {

template <class T>
class Registry {
public:
    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& All() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace sk
