/*
 * Converts at compile time between a property's type and the boxed value, choosing one branch by
 * the type asked for. Enumerations take the 32-bit integer path, shared pointers the reference
 * path, and integers a range check shared by the numeric kinds. A type with no branch of its own
 * goes straight to the box's constructor or As.
 */
#pragma once

#include "platform/foundation/Object.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

namespace Framework::Mvvm {

// Between a property's own type and the boxed value a view sees. Enumerations box as their
// number; a shared pointer as a reference. Unboxing converts between the numeric kinds when
// no value is lost, since a view's numbers come back in its own kind (a slider gives a double).
class Boxing {
public:
    Boxing() = delete;

    template <class T>
    static Platform::Object Box(const T& value)
    {
        if constexpr (std::is_same_v<T, Platform::Object>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return Platform::Object(static_cast<std::int32_t>(value));
        } else if constexpr (IsSharedPointer<T>::value) {
            return Platform::Object::FromReference(value);
        } else {
            return Platform::Object(value);
        }
    }

    // Throws Platform::InvalidCastError when the value cannot become a T.
    template <class T>
    static T Unbox(const Platform::Object& value)
    {
        using Kind = Platform::Object::Kind;
        if constexpr (std::is_same_v<T, Platform::Object>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            // Goes through the integer branch, so a boxed double 2.0 also gives the enumerator
            // numbered 2, while 2.5 throws.
            return static_cast<T>(Unbox<std::int32_t>(value));
        } else if constexpr (IsSharedPointer<T>::value) {
            return UnboxReference<typename T::element_type>(value);
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
            return UnboxInteger<T>(value);
        } else if constexpr (std::is_same_v<T, double>) {
            // Integers are widened here because a double property may be handed a whole number
            // boxed as an integer; other kinds are left to As.
            switch (value.GetKind()) {
            case Kind::Int32:
                return value.As<std::int32_t>();
            case Kind::Int64:
                return static_cast<double>(value.As<std::int64_t>());
            default:
                return value.As<double>();
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            // A missing text is the empty text.
            return value.IsEmpty() ? std::string() : value.As<std::string>();
        } else {
            return value.As<T>();
        }
    }

private:
    // Tells shared pointers from other types: the general case is false, and the specialisation
    // below matches a shared_ptr to any element type.
    template <class T>
    struct IsSharedPointer : std::false_type {};
    template <class U>
    struct IsSharedPointer<std::shared_ptr<U>> : std::true_type {};

    template <class U>
    static std::shared_ptr<U> UnboxReference(const Platform::Object& value)
    {
        // An empty box is a null pointer, not an error; only a filled box that yields no reference
        // to U reaches the throw.
        if (value.IsEmpty()) {
            return nullptr;
        }
        if (auto reference = value.AsReference<U>()) {
            return reference;
        }
        throw Platform::InvalidCastError(std::string("a value of kind ") + Platform::Object::KindName(value.GetKind()) +
                                         " is not a reference of the wanted type");
    }

    template <class T>
    static T UnboxInteger(const Platform::Object& value)
    {
        using Kind = Platform::Object::Kind;
        // Each numeric kind is widened to long double so that one check serves them all.
        switch (value.GetKind()) {
        case Kind::Int32:
            return CheckedInteger<T>(static_cast<long double>(value.As<std::int32_t>()));
        case Kind::Int64:
            return CheckedInteger<T>(static_cast<long double>(value.As<std::int64_t>()));
        case Kind::Double:
            return CheckedInteger<T>(static_cast<long double>(value.As<double>()));
        default:
            return value.As<T>();
        }
    }

    template <class T>
    static T CheckedInteger(long double number)
    {
        // The first test refuses fractions and also not-a-number, which differs from itself;
        // infinities pass it but fail the range tests. For a 32-bit property 3.0 gives 3, 2.5
        // throws, and 2147483648 throws as one above the maximum. The check must come before the
        // cast, because converting an out-of-range floating-point number to an integer is
        // undefined behaviour.
        if (std::trunc(number) != number || number < static_cast<long double>(std::numeric_limits<T>::min()) ||
            number > static_cast<long double>(std::numeric_limits<T>::max())) {
            throw Platform::InvalidCastError("the number does not fit the integer property");
        }
        return static_cast<T>(number);
    }
};

} // namespace Framework::Mvvm
