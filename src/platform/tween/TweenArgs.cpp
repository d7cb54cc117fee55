/*
 * Stores tween parameters as typed values under lower-case keys and reads them back by the type an
 * operation wants. Constructors fix which kind a value has; the typed reads look a key up with
 * Find, accept the kinds they can use and otherwise log through WrongKind and answer as if the key
 * were absent. Requests therefore go on with defaults when a parameter is unusable.
 */
#include "platform/tween/TweenArgs.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TextKey.h"

namespace sk {
namespace {

// Merges several lambdas into one callable by inheriting from them and exposing each operator() as
// an overload. std::visit then picks by the stored type, and a kind added to Storage without a
// usable lambda in KindName stops the build.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Deduces the bases from the lambdas in the braces, whose types cannot be written out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

void WrongKind(const std::string& key, const TweenValue& value, const char* wanted) {
    log::Error("tween parameter '{}': expected {}, got {}", key, wanted, value.KindName());
}

}  // namespace

const char* LoopTypeName(LoopType loop) {
    switch (loop) {
        case LoopType::none:
            return "none";
        case LoopType::loop:
            return "loop";
        case LoopType::pingPong:
            return "pingPong";
    }
    return "?";
}

// Compares against LoopTypeName's own output, so the spellings live in one place and "PINGPONG"
// finds pingPong. A new mode must also join the list below, or its name will not be recognised.
std::optional<LoopType> LoopTypeFromName(const std::string& name) {
    const std::string lower = LowerKey(name);
    for (LoopType loop : {LoopType::none, LoopType::loop, LoopType::pingPong})
        if (LowerKey(LoopTypeName(loop)) == lower) return loop;
    return std::nullopt;
}

// ---- values ------------------------------------------------------------------------------------------

TweenValue::TweenValue(const char* text) : value_(std::in_place_type<std::string>, text ? text : "") {}
// The constructors name their variant alternative outright, so the kind is settled by the
// constructor chosen and not by the variant's conversion rules.
TweenValue::TweenValue(std::string text) : value_(std::in_place_type<std::string>, std::move(text)) {}
TweenValue::TweenValue(const glm::vec3& point) : value_(std::in_place_type<glm::vec3>, point) {}
TweenValue::TweenValue(GameObject* object) : value_(std::in_place_type<Ref<GameObject>>, object) {}
TweenValue::TweenValue(const Ref<GameObject>& object) : value_(std::in_place_type<Ref<GameObject>>, object) {}
TweenValue::TweenValue(const Component* component)
    : value_(std::in_place_type<Ref<GameObject>>, component ? component->GetGameObject() : nullptr) {}
// A literal nullptr is stored as an empty object reference, so Target reports it as given but
// null, which differs from a key that was left out.
TweenValue::TweenValue(std::nullptr_t) : value_(std::in_place_type<Ref<GameObject>>) {}
TweenValue::TweenValue(Ease ease) : value_(std::in_place_type<Ease>, ease) {}
TweenValue::TweenValue(LoopType loop) : value_(std::in_place_type<LoopType>, loop) {}

const char* TweenValue::KindName() const {
    return std::visit(Overloaded{
                          [](float) { return "a number"; },
                          [](bool) { return "a flag"; },
                          [](const std::string&) { return "a text"; },
                          [](const glm::vec3&) { return "a point"; },
                          [](const Ref<GameObject>&) { return "a scene object"; },
                          [](Ease) { return "an easing curve"; },
                          [](LoopType) { return "a loop mode"; },
                      },
                      value_);
}

// ---- the set -----------------------------------------------------------------------------------------

TweenArgs::Entry::Entry(const std::string& k, TweenValue v) : key(LowerKey(k)), value(std::move(v)) {}

// Going through Set makes a repeated key replace the earlier one: {"x", 1}, {"X", 2} leaves a
// single entry x = 2.
TweenArgs::TweenArgs(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.key, entry.value);
}

// Building an Entry first lower-cases the key, which keeps every stored key in the form Find
// compares with. A replaced value keeps its place in the list.
TweenArgs& TweenArgs::Set(const std::string& key, TweenValue value) {
    Entry entry(key, std::move(value));
    for (Entry& existing : entries_) {
        if (existing.key == entry.key) {
            existing.value = std::move(entry.value);
            return *this;
        }
    }
    entries_.push_back(std::move(entry));
    return *this;
}

// The pointer leads into the entry vector, so a later Set that adds an entry may leave it
// dangling; read it before changing the set.
const TweenValue* TweenArgs::Find(const std::string& key) const {
    const std::string lower = LowerKey(key);
    for (const Entry& entry : entries_)
        if (entry.key == lower) return &entry.value;
    return nullptr;
}

// Flags do not count as numbers: {"x", true} is logged and read as absent, while Flag does accept
// numbers.
std::optional<float> TweenArgs::Number(const std::string& key) const {
    const TweenValue* value = Find(key);
    if (!value) return std::nullopt;
    if (const float* number = std::get_if<float>(&value->Get())) return *number;
    WrongKind(key, *value, "a number");
    return std::nullopt;
}

float TweenArgs::Number(const std::string& key, float fallback) const {
    return Number(key).value_or(fallback);
}

// Any number other than 0 reads as true, so 1 works as a flag. A text such as "true" does not; it
// is logged and the fallback is used.
bool TweenArgs::Flag(const std::string& key, bool fallback) const {
    const TweenValue* value = Find(key);
    if (!value) return fallback;
    if (const bool* flag = std::get_if<bool>(&value->Get())) return *flag;
    if (const float* number = std::get_if<float>(&value->Get())) return *number != 0.0f;
    WrongKind(key, *value, "a flag");
    return fallback;
}

std::string TweenArgs::Text(const std::string& key) const {
    const TweenValue* value = Find(key);
    if (!value) return {};
    if (const std::string* text = std::get_if<std::string>(&value->Get())) return *text;
    WrongKind(key, *value, "a method name");
    return {};
}

std::optional<glm::vec3> TweenArgs::Point(const std::string& key) const {
    const TweenValue* value = Find(key);
    if (!value) return std::nullopt;
    if (const glm::vec3* point = std::get_if<glm::vec3>(&value->Get())) return *point;
    WrongKind(key, *value, "a point");
    return std::nullopt;
}

std::optional<Ref<GameObject>> TweenArgs::Target(const std::string& key) const {
    const TweenValue* value = Find(key);
    if (!value) return std::nullopt;
    if (const Ref<GameObject>* object = std::get_if<Ref<GameObject>>(&value->Get())) return *object;
    WrongKind(key, *value, "a scene object");
    return std::nullopt;
}

Ease TweenArgs::EaseType() const {
    const TweenValue* value = Find("easetype");
    if (!value) return kDefaultEase;
    std::optional<Ease> ease;
    if (const Ease* given = std::get_if<Ease>(&value->Get())) ease = *given;
    // Only whole numbers are looked up: 2.0 asks for curve 2, while 2.5 leaves `ease` empty and
    // ends in the error below. Unknown names end there too, and the default curve is used.
    if (const float* number = std::get_if<float>(&value->Get()); number && std::floor(*number) == *number)
        ease = EaseFromNumber(static_cast<int>(*number));
    if (const std::string* name = std::get_if<std::string>(&value->Get())) ease = EaseFromName(*name);
    if (ease) return *ease;
    WrongKind("easetype", *value, "an easing curve (0 to 32 or its name)");
    return kDefaultEase;
}

LoopType TweenArgs::Loop() const {
    const TweenValue* value = Find("looptype");
    if (!value) return LoopType::none;
    if (const LoopType* given = std::get_if<LoopType>(&value->Get())) return *given;
    // The exact comparison before the cast keeps values outside the enum from getting through; 1.5
    // or 3 falls to the error and reads as no loop.
    if (const float* number = std::get_if<float>(&value->Get());
        number && (*number == 0.0f || *number == 1.0f || *number == 2.0f))
        return static_cast<LoopType>(static_cast<int>(*number));
    if (const std::string* name = std::get_if<std::string>(&value->Get()))
        if (auto loop = LoopTypeFromName(*name)) return *loop;
    WrongKind("looptype", *value, "a loop mode (none, loop, pingPong or 0 to 2)");
    return LoopType::none;
}

}  // namespace sk
