#pragma once

#include "framework/qt/QtElement.h"

#include <QObject>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Framework::Qt {

// The named elements of one page class, written once: each objectName with the field that
// keeps it, in connection order. The page connects its fields from it (QtNamedPage), and lists
// and finds its elements through it, by name.
template <class Page>
class QtNameTable {
public:
    class Entry {
    public:
        // The field's type is the type the element must have.
        template <class T>
        Entry(const char* name, T* Page::*field)
            : name_(name), named_([name, field](Page& page) { return QtElement::Named(name, page.*field); }),
              element_([field](const Page& page) -> QObject* { return page.*field; })
        {}

        const char* Name() const { return name_; }
        QtElement::Named For(Page& page) const { return named_(page); }
        QObject* Of(const Page& page) const { return element_(page); }

    private:
        const char* name_;
        std::function<QtElement::Named(Page&)> named_;
        std::function<QObject*(const Page&)> element_;
    };

    QtNameTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    const std::vector<Entry>& Entries() const { return entries_; }

    std::vector<QtElement::Named> For(Page& page) const
    {
        std::vector<QtElement::Named> named;
        for (const Entry& entry : entries_) {
            named.push_back(entry.For(page));
        }
        return named;
    }

    std::vector<QObject*> ElementsOf(const Page& page) const
    {
        std::vector<QObject*> elements;
        for (const Entry& entry : entries_) {
            elements.push_back(entry.Of(page));
        }
        return elements;
    }

    // Null for a name the table does not hold, or before the page connected it.
    QObject* Find(const Page& page, std::string_view name) const
    {
        for (const Entry& entry : entries_) {
            if (name == entry.Name()) {
                return entry.Of(page);
            }
        }
        return nullptr;
    }

private:
    std::vector<Entry> entries_;
};

} // namespace Framework::Qt
