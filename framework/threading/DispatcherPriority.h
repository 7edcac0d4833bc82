#pragma once

namespace Framework {

// Order in which a dispatcher runs queued actions: higher first, posting order within one.
enum class DispatcherPriority {
    Low,
    Normal,
    High,
};

} // namespace Framework
