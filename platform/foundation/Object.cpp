/*
 * Implements the parts of a boxed value that need the complete CompositeValue type, along with
 * kind names, cast errors and lookup by name. A composite sits behind a shared pointer to const,
 * so copying the box copies only the pointer.
 */
#include "platform/foundation/Object.h"

namespace Platform {

Object::Object(CompositeValue value) : value_(std::make_shared<const CompositeValue>(std::move(value))) {}

const char* Object::KindName(Kind kind)
{
    switch (kind) {
    case Kind::Empty:
        return "Empty";
    case Kind::Boolean:
        return "Boolean";
    case Kind::Int32:
        return "Int32";
    case Kind::Int64:
        return "Int64";
    case Kind::Double:
        return "Double";
    case Kind::String:
        return "String";
    case Kind::DateTime:
        return "DateTime";
    case Kind::TimeSpan:
        return "TimeSpan";
    case Kind::Composite:
        return "Composite";
    case Kind::Reference:
        return "Reference";
    }
    return "Unknown";
}

const CompositeValue& Object::AsComposite() const
{
    if (const auto* composite = std::get_if<std::shared_ptr<const CompositeValue>>(&value_)) {
        return **composite;
    }
    ThrowCast(Kind::Composite);
}

bool Object::operator==(const Object& other) const
{
    // No conversion between kinds: an Int32 of 1 and an Int64 of 1 are unequal.
    if (GetKind() != other.GetKind()) {
        return false;
    }
    // The variant's own comparison would compare the two shared pointers, so equal composites
    // boxed separately would differ.
    if (GetKind() == Kind::Composite) {
        return AsComposite() == other.AsComposite();
    }
    return value_ == other.value_;
}

void Object::ThrowCast(Kind wanted) const
{
    throw InvalidCastError(std::string("cannot read a boxed ") + KindName(GetKind()) + " as " + KindName(wanted));
}

// Returns a copy. A stored empty object looks the same as an absent name here; HasKey tells them
// apart.
Object CompositeValue::Lookup(const std::string& name) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? Object() : found->second;
}

} // namespace Platform
