#pragma once

#include "framework/navigation/IPage.h"
#include "framework/navigation/PageType.h"

#include <memory>

namespace Framework::Navigation {

// The frame a navigation service drives: makes, shows and destroys page objects. Called on
// the user-interface thread only.
class IPageHost {
public:
    virtual ~IPageHost() = default;

    // A new page object of the type; null when the host cannot make one.
    virtual std::shared_ptr<IPage> CreatePage(PageType type) = 0;
    // Makes the page the frame's content in place of the one shown before.
    virtual void ShowPage(IPage& page) = 0;
    // Takes back a page that the navigation service no longer keeps.
    virtual void DestroyPage(std::shared_ptr<IPage> page) = 0;

protected:
    IPageHost() = default;
    IPageHost(const IPageHost&) = default;
    IPageHost& operator=(const IPageHost&) = default;
};

} // namespace Framework::Navigation
