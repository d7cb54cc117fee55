// A list of listeners that a UI control calls (a button's click, a toggle's or scroll bar's new value).
//   button->onClick.AddListener([this] { Open(); });
#pragma once
#include <functional>
#include <vector>

namespace sk::ui {

template <class... A>
class UiEvent {
public:
    using Listener = std::function<void(A...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    // Listeners added or removed by a listener take effect from the next call.
    void Invoke(A... args) const {
        const std::vector<Listener> current = listeners_;
        for (const Listener& l : current)
            if (l) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace sk::ui
