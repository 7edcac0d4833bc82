#pragma once

#include "app/AppViews.h"
#include "framework/qt/QtApplicationHost.h"

namespace Zandrell::ViewModels {
class ViewModelLocator;
}

namespace Zandrell {

// The process entry: the Qt host, the application's resources and pages, and the App.
class Program {
public:
    Program() = delete;

    // Returns when the window has closed. Arguments are Qt's own; the rest are ignored.
    static int Main(int argc, char** argv);

    // What Main sets up before it runs the App, for tests that run it their own way: the markup
    // types and resources, the pages and the busy overlay's factory.
    static void Prepare(Framework::Qt::QtApplicationHost& host, ViewModels::ViewModelLocator& locator);
    // The views the App makes at start-up.
    static AppViews MakeViews(ViewModels::ViewModelLocator& locator);
    // The application's resource "Locator": made once, kept for the life of the process.
    static ViewModels::ViewModelLocator& Locator();
};

} // namespace Zandrell
