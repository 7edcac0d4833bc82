#pragma once

#include "framework/async/Task.h"

#include <chrono>

namespace Framework {

// Completes once the delay has passed on ITimerService::Current(); at once when it is not
// positive. An awaiter resumes per ResumeContext.
Task<void> Delay(std::chrono::milliseconds delay);

} // namespace Framework
