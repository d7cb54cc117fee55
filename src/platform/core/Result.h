// The one shape of fallible creation: a value, or one line saying why there is none.
//   sk::Result<std::unique_ptr<Window>> window = Window::Create(settings);
//   if (!window) return sk::Fail(window.Error());
//   Use(std::move(*window));
// Exceptions stay inside readers that unwind deep recursion (data files); anything that crosses a
// subsystem's boundary returns a Result.
#pragma once
#include <string>
#include <utility>
#include <variant>

#include "platform/core/Assert.h"

namespace sk {

// The error half, so `return sk::Fail("why");` converts to any Result<T>.
struct Failure {
    std::string message;
};
inline Failure Fail(std::string message) {
    return Failure{std::move(message)};
}

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure.message)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() {
        SK_ASSERT(Ok(), "Value() of a failed Result");
        return std::get<0>(state_);
    }
    const T& Value() const {
        SK_ASSERT(Ok(), "Value() of a failed Result");
        return std::get<0>(state_);
    }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    const std::string& Error() const {
        SK_ASSERT(!Ok(), "Error() of a successful Result");
        return std::get<1>(state_);
    }

private:
    std::variant<T, std::string> state_;
};

// For operations that make nothing but can fail (writing a file).
struct Done {};
using Status = Result<Done>;
inline Status Success() {
    return Done{};
}

}  // namespace sk
