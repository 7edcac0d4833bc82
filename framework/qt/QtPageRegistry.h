#pragma once

#include "framework/navigation/PageType.h"
#include "framework/qt/QtPage.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::Qt {

// Which page class each page type makes, and the name by which markup names it (a menu
// entry's pageName).
class QtPageRegistry {
public:
    using Factory = std::function<std::shared_ptr<QtPage>()>;

    // A later registration of the type or the name replaces the earlier one.
    void Register(Navigation::PageType type, std::string name, Factory factory);
    template <class TPage>
    void Register(std::string name)
    {
        Register(Navigation::PageType::Of<TPage>(), std::move(name), [] { return std::make_shared<TPage>(); });
    }

    // Null for a type not registered.
    std::shared_ptr<QtPage> Create(Navigation::PageType type) const;
    std::optional<Navigation::PageType> Find(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        Factory factory;
    };

    std::map<Navigation::PageType, Entry> pages_;
};

} // namespace Framework::Qt
