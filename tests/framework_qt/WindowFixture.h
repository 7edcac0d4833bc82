#pragma once

#include "framework/qt/QtDispatcher.h"
#include "framework/qt/QtWindow.h"
#include "tests/framework_qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace QtTests {

// The GUI thread's dispatcher and a window with its engine, which the views of a test use.
class WindowFixture : public ::testing::Test {
protected:
    ~WindowFixture() override
    {
        window_.reset();
        FreeDeferred();
    }

    Framework::Qt::QtDispatcher dispatcher_;
    std::unique_ptr<Framework::Qt::QtWindow> window_ = std::make_unique<Framework::Qt::QtWindow>(dispatcher_);
};

} // namespace QtTests
