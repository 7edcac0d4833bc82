#pragma once

#include <future>
#include <memory>
#include <utility>

namespace AsyncTests {

// Reports its destruction; as a parameter of a coroutine it lives as long as the frame.
class ReportOnDestroy {
public:
    explicit ReportOnDestroy(std::shared_ptr<std::promise<void>> report) : report_(std::move(report)) {}
    ReportOnDestroy(ReportOnDestroy&&) noexcept = default;
    ReportOnDestroy& operator=(ReportOnDestroy&&) = delete;
    ~ReportOnDestroy()
    {
        if (report_) {
            report_->set_value();
        }
    }

private:
    std::shared_ptr<std::promise<void>> report_;
};

} // namespace AsyncTests
