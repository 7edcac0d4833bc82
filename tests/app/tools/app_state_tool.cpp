// Prints the application object's process-wide fields as a new process finds them.
#include "app/App.h"

#include <iostream>

int main()
{
    std::cout << "CanAppExit=" << (Zandrell::App::CanAppExit ? "true" : "false")
              << " NavService=" << (Zandrell::App::NavService == nullptr ? "null" : "set")
              << " Locator=" << (Zandrell::App::Locator == nullptr ? "null" : "set") << '\n';
    return 0;
}
