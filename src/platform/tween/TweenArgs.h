// The parameter set of a tween request: case-insensitive keys to values, written like a small hash.
//   sk::Tween::MoveTo(title, sk::TweenArgs{{"x", 0}, {"time", 2}, {"easetype", sk::Ease::spring},
//                                          {"islocal", true}, {"oncomplete", "AfterSlide"}});
// Numbers may be ints, floats or doubles (all used as float); curves and loop modes may be given as
// sk::Ease / sk::LoopType, as their stored numbers, or by name ("easeOutExpo", "pingPong").
// Set() chains for parameter sets built up step by step.
#pragma once
#include <glm/glm.hpp>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/Easing.h"

namespace sk {

class GameObject;
class Component;

enum class LoopType : int { none = 0, loop = 1, pingPong = 2 };
const char* LoopTypeName(LoopType loop);
std::optional<LoopType> LoopTypeFromName(const std::string& name);

class TweenValue {
public:
    using Storage = std::variant<float, bool, std::string, glm::vec3, Ref<GameObject>, Ease, LoopType>;

    template <class N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>, int> = 0>
    TweenValue(N number) : value_(std::in_place_type<float>, static_cast<float>(number)) {}
    // Only a real bool is a flag: a stray pointer must not turn into `true`.
    template <class B, std::enable_if_t<std::is_same_v<B, bool>, int> = 0>
    TweenValue(B flag) : value_(std::in_place_type<bool>, flag) {}
    TweenValue(const char* text);
    TweenValue(std::string text);
    TweenValue(const glm::vec3& point);
    TweenValue(GameObject* object);
    TweenValue(const Ref<GameObject>& object);
    // A component stands for its object ("oncompletetarget", this).
    TweenValue(const Component* component);
    TweenValue(std::nullptr_t);
    TweenValue(Ease ease);
    TweenValue(LoopType loop);

    const Storage& Get() const { return value_; }
    // The kind of value, for error messages ("number", "text" ...).
    const char* KindName() const;

private:
    Storage value_;
};

class TweenArgs {
public:
    struct Entry {
        Entry(const std::string& key, TweenValue value);
        std::string key;  // lower case
        TweenValue value;
    };

    TweenArgs() = default;
    TweenArgs(std::initializer_list<Entry> entries);

    // Adds or replaces a parameter.
    TweenArgs& Set(const std::string& key, TweenValue value);
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    const TweenValue* Find(const std::string& key) const;
    const std::vector<Entry>& Entries() const { return entries_; }

    // Typed reads. A value of the wrong kind is logged as an error and read as absent.
    std::optional<float> Number(const std::string& key) const;
    float Number(const std::string& key, float fallback) const;
    bool Flag(const std::string& key, bool fallback) const;
    std::string Text(const std::string& key) const;
    std::optional<glm::vec3> Point(const std::string& key) const;
    // Absent: nullopt. Given: the object, which may be null (never set, or destroyed since).
    std::optional<Ref<GameObject>> Target(const std::string& key) const;
    Ease EaseType() const;  // "easetype", default easeOutExpo
    LoopType Loop() const;  // "looptype", default none

private:
    std::vector<Entry> entries_;
};

}  // namespace sk
