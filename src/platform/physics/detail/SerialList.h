// Records kept in creation (serial) order in one flat array: walked every step, changed rarely.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace sk::detail {

// Owns its items through `unique_ptr` in an array sorted by `serial`; Insert and Erase both locate
// their place by the binary search in Find. An item's serial must not change while it is listed,
// or the search misses it.
template <class T>
class SerialList {
public:
    void Insert(std::unique_ptr<T> item) { items_.insert(Find(item->serial), std::move(item)); }
    void Erase(uint64_t serial) {
        auto at = Find(serial);
        // Find gives the first serial not below the one asked for, so the equality test keeps an
        // unknown serial from erasing its neighbour.
        if (at != items_.end() && (*at)->serial == serial) items_.erase(at);
    }
    void Clear() { items_.clear(); }
    size_t Size() const { return items_.size(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    typename std::vector<std::unique_ptr<T>>::iterator Find(uint64_t serial) {
        return std::lower_bound(items_.begin(), items_.end(), serial,
                                [](const std::unique_ptr<T>& item, uint64_t s) { return item->serial < s; });
    }
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace sk::detail
