#pragma once

#include "framework/mvvm/BindableBase.h"
#include "framework/mvvm/PropertyTable.h"
#include "framework/mvvm/PropertyTableBuilder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QtTests {

// A bindable object without a table of its own, as a sample of a list is.
class TestItem final : public Framework::Mvvm::BindableBase {
public:
    explicit TestItem(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { Set(name_, name, "Name"); }

    static Framework::Mvvm::PropertyTable Table()
    {
        return Framework::Mvvm::PropertyTableBuilder<TestItem>()
            .Property("Name", &TestItem::Name, &TestItem::SetName)
            .Build();
    }

private:
    std::string name_;
};

using TestItemList = std::vector<std::shared_ptr<TestItem>>;

} // namespace QtTests
