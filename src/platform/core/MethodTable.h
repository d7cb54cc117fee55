// Methods that may be called by name: delayed calls, host messages, tween callbacks, SendMessage.
// Each component class lists its own in one table:
//   const sk::MethodTable& Methods() const override {
//       static const auto table = sk::MethodTable().Add("After", &MyComponent::After);
//       return table; }
#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>

namespace sk {

class Component;

// The single argument a by-name call may carry.
using MethodArg = std::variant<std::monostate, std::string, float>;

class MethodTable {
public:
    using Entry = std::function<void(Component&, const MethodArg&)>;

    template <class C>
    MethodTable Add(const std::string& name, void (C::*method)()) const {
        return With(name, [method](Component& c, const MethodArg&) { (static_cast<C&>(c).*method)(); });
    }
    template <class C>
    MethodTable Add(const std::string& name, void (C::*method)(const std::string&)) const {
        return With(name,
                    [method](Component& c, const MethodArg& a) { (static_cast<C&>(c).*method)(AsText(a)); });
    }
    template <class C>
    MethodTable Add(const std::string& name, void (C::*method)(std::string)) const {
        return With(name,
                    [method](Component& c, const MethodArg& a) { (static_cast<C&>(c).*method)(AsText(a)); });
    }
    template <class C>
    MethodTable Add(const std::string& name, void (C::*method)(float)) const {
        return With(name,
                    [method](Component& c, const MethodArg& a) { (static_cast<C&>(c).*method)(AsFloat(a)); });
    }
    // Adds every entry of a base class's table.
    MethodTable Inherit(const MethodTable& base) const {
        MethodTable copy = *this;
        for (const auto& [name, entry] : base.entries_) copy.entries_.emplace(name, entry);
        return copy;
    }

    const Entry* Find(const std::string& name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool Has(const std::string& name) const { return entries_.count(name) != 0; }

    static std::string AsText(const MethodArg& a);
    static float AsFloat(const MethodArg& a);

private:
    MethodTable With(const std::string& name, Entry entry) const {
        MethodTable copy = *this;
        copy.entries_[name] = std::move(entry);
        return copy;
    }
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace sk
