#include <QByteArray>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One Qt application for the whole test program, drawing without a display, as on CI.
class QtTestEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        qputenv("QT_QUICK_BACKEND", QByteArray("software"));
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[19] = "framework_qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

} // namespace
