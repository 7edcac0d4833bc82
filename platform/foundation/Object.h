#pragma once

#include "platform/foundation/DateTime.h"
#include "platform/foundation/TimeSpan.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

namespace Platform {

class CompositeValue;

// Raised when a boxed value is read as a kind it does not hold.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A boxed value: nothing, a plain value of one of a few kinds, a composite of named values, or a
// reference to any shared object. Copies share references and composites (both immutable here).
class Object {
public:
    enum class Kind { Empty, Boolean, Int32, Int64, Double, String, DateTime, TimeSpan, Composite, Reference };

    Object() = default;
    Object(bool value) : value_(value) {}
    Object(std::int32_t value) : value_(value) {}
    Object(std::int64_t value) : value_(value) {}
    Object(double value) : value_(value) {}
    Object(std::string value) : value_(std::move(value)) {}
    // A null pointer boxes nothing, as a null text would.
    Object(const char* value)
    {
        if (value != nullptr) {
            value_ = std::string(value);
        }
    }
    Object(Platform::DateTime value) : value_(value) {}
    Object(Platform::TimeSpan value) : value_(value) {}
    Object(CompositeValue value);

    // A null pointer boxes nothing: a reference always refers to an object.
    template <class T>
    static Object FromReference(std::shared_ptr<T> reference)
    {
        Object result;
        if (reference) {
            result.value_ = Reference{std::shared_ptr<const void>(std::move(reference)), std::type_index(typeid(T))};
        }
        return result;
    }

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsEmpty() const { return GetKind() == Kind::Empty; }
    static const char* KindName(Kind kind);

    // Is<T>() for bool, int32_t, int64_t, double, std::string, DateTime, TimeSpan, CompositeValue.
    template <class T>
    bool Is() const
    {
        if constexpr (std::is_same_v<T, CompositeValue>) {
            return GetKind() == Kind::Composite;
        } else {
            return std::holds_alternative<T>(value_);
        }
    }
    // Throws InvalidCastError when the value is of another kind (no numeric conversion).
    template <class T>
    const T& As() const
    {
        if constexpr (std::is_same_v<T, CompositeValue>) {
            return AsComposite();
        } else {
            if (const T* value = std::get_if<T>(&value_)) {
                return *value;
            }
            ThrowCast(KindOf<T>());
        }
    }
    const CompositeValue& AsComposite() const;

    // The referenced object when this is a reference to a T, else nullptr.
    template <class T>
    std::shared_ptr<T> AsReference() const
    {
        if (const Reference* reference = std::get_if<Reference>(&value_)) {
            if (reference->type == std::type_index(typeid(T))) {
                return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(reference->pointer));
            }
        }
        return nullptr;
    }

    // Same kind and equal value (references: the same object).
    bool operator==(const Object& other) const;

private:
    struct Reference {
        std::shared_ptr<const void> pointer;
        std::type_index type;
        bool operator==(const Reference& other) const { return pointer == other.pointer; }
    };
    template <class T>
    static constexpr Kind KindOf()
    {
        if constexpr (std::is_same_v<T, bool>) {
            return Kind::Boolean;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return Kind::Int32;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return Kind::Int64;
        } else if constexpr (std::is_same_v<T, double>) {
            return Kind::Double;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Kind::String;
        } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
            return Kind::DateTime;
        } else {
            static_assert(std::is_same_v<T, Platform::TimeSpan>, "not a kind a boxed value holds");
            return Kind::TimeSpan;
        }
    }
    [[noreturn]] void ThrowCast(Kind wanted) const;

    std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, Platform::DateTime,
                 Platform::TimeSpan, std::shared_ptr<const CompositeValue>, Reference>
        value_;
    // GetKind() reads the kind off the alternative's index: one alternative per kind, in order.
    static_assert(std::variant_size_v<decltype(value_)> == static_cast<std::size_t>(Kind::Reference) + 1);
};

// A set of named values stored together as one settings entry.
class CompositeValue {
public:
    using Map = std::map<std::string, Object>;

    bool HasKey(const std::string& name) const { return values_.contains(name); }
    // Nothing (an empty object) when the name is absent.
    Object Lookup(const std::string& name) const;
    void Insert(const std::string& name, Object value) { values_[name] = std::move(value); }
    bool Remove(const std::string& name) { return values_.erase(name) > 0; }
    std::size_t Size() const { return values_.size(); }
    const Map& Values() const { return values_; }
    bool operator==(const CompositeValue& other) const { return values_ == other.values_; }

private:
    Map values_;
};

} // namespace Platform
