#pragma once

#include "framework/qt/QtNameTable.h"
#include "framework/qt/QtPage.h"

#include <QObject>

#include <string_view>
#include <vector>

namespace Framework::Qt {

// A page whose named elements are listed once, in Page::Names(), a QtNameTable<Page>. The
// page's constructor connects them with ConnectNames before it uses any.
template <class Page>
class QtNamedPage : public QtPage {
public:
    using QtPage::QtPage;

    // The named elements in connection order.
    std::vector<QObject*> ConnectedElements() const { return Page::Names().ElementsOf(Self()); }
    // Null for a name the page's table does not hold.
    QObject* NamedElement(std::string_view name) const { return Page::Names().Find(Self(), name); }

protected:
    // Throws std::runtime_error naming every element that is missing or of another type.
    void ConnectNames() { ConnectNamed(Page::Names().For(static_cast<Page&>(*this))); }

private:
    const Page& Self() const { return static_cast<const Page&>(*this); }
};

} // namespace Framework::Qt
