#pragma once

#include <compare>
#include <typeindex>
#include <typeinfo>

namespace Framework::Navigation {

// Which page to open: the page's C++ class, so that app code writes PageType::Of<MainPage>()
// and the page host maps it to the page it makes.
class PageType {
public:
    template <class TPage>
    static PageType Of()
    {
        return PageType(typeid(TPage));
    }

    // The implementation's name of the class; for messages only.
    const char* Name() const { return type_.name(); }

    bool operator==(const PageType& other) const = default;
    std::strong_ordering operator<=>(const PageType& other) const
    {
        if (type_ == other.type_) {
            return std::strong_ordering::equal;
        }
        return type_ < other.type_ ? std::strong_ordering::less : std::strong_ordering::greater;
    }

private:
    explicit PageType(const std::type_info& type) : type_(type) {}

    std::type_index type_;
};

} // namespace Framework::Navigation
