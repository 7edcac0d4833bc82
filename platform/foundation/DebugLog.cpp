#include "platform/foundation/DebugLog.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

namespace Platform {

namespace {

class Categories {
public:
    Categories()
    {
        const char* text = std::getenv("ZANDRELL_DEBUG");
        Set(text != nullptr ? text : "");
    }

    void Set(std::string_view text)
    {
        std::vector<std::string> names;
        bool all = false;
        while (!text.empty()) {
            const std::size_t comma = text.find(',');
            std::string_view name = text.substr(0, comma);
            text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
            while (!name.empty() && name.front() == ' ') {
                name.remove_prefix(1);
            }
            while (!name.empty() && name.back() == ' ') {
                name.remove_suffix(1);
            }
            if (name == "all") {
                all = true;
            } else if (!name.empty()) {
                names.emplace_back(name);
            }
        }
        std::lock_guard lock(mutex_);
        all_ = all;
        names_ = std::move(names);
        any_.store(all || !names_.empty(), std::memory_order_release);
    }

    bool Contains(std::string_view category) const
    {
        if (!any_.load(std::memory_order_acquire)) {
            return false;
        }
        std::lock_guard lock(mutex_);
        if (all_) {
            return true;
        }
        for (const std::string& name : names_) {
            if (name == category) {
                return true;
            }
        }
        return false;
    }

private:
    std::atomic<bool> any_{false};
    mutable std::mutex mutex_;
    bool all_ = false;
    std::vector<std::string> names_;
};

Categories& Enabled()
{
    static Categories categories;
    return categories;
}

// "Zandrell::Services::BatteryService::BatteryService::Initialize" out of the compiler's
// whole signature, return type and parameters left out.
std::string_view FunctionName(std::string_view signature)
{
    std::size_t depth = 0;
    std::size_t end = signature.size();
    for (std::size_t i = 0; i < signature.size(); ++i) {
        if (signature[i] == '<') {
            ++depth;
        } else if (signature[i] == '>' && depth > 0) {
            --depth;
        } else if (signature[i] == '(' && depth == 0) {
            end = i;
            break;
        }
    }
    signature = signature.substr(0, end);
    depth = 0;
    for (std::size_t i = signature.size(); i > 0; --i) {
        const char c = signature[i - 1];
        if (c == '>') {
            ++depth;
        } else if (c == '<' && depth > 0) {
            --depth;
        } else if (c == ' ' && depth == 0) {
            return signature.substr(i);
        }
    }
    return signature;
}

std::string_view FileName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

bool DebugLog::IsEnabled(std::string_view category)
{
    return Enabled().Contains(category);
}

void DebugLog::Write(std::string_view category, std::string_view where, std::string_view what) noexcept
{
    try {
        if (!IsEnabled(category)) {
            return;
        }
        std::string line = "zandrell.";
        line.append(category).append(": ").append(where).append(": ").append(what).append("\n");
        std::string_view rest = line;
        while (!rest.empty()) {
            const ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return;
            }
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
    } catch (...) {
        // The trace itself must never add a failure.
    }
}

#if defined(__cpp_lib_source_location)
void DebugLog::Swallowed(std::string_view category, std::source_location where) noexcept
{
    const char* const function = where.function_name();
    const char* const file = where.file_name();
    const auto line = where.line();
#else
void DebugLog::Swallowed(std::string_view category, const char* function, const char* file, unsigned line) noexcept
{
#endif
    try {
        if (!IsEnabled(category)) {
            return;
        }
        std::string what = "an exception without a message";
        if (const std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& error) {
                what = error.what();
            } catch (...) {
            }
        }
        std::string place(FunctionName(function));
        place.append(" (").append(FileName(file)).append(":").append(std::to_string(line));
        place.append(")");
        Write(category, place, what);
    } catch (...) {
        // The trace itself must never add a failure.
    }
}

void DebugLog::Configure(std::string_view categories)
{
    Enabled().Set(categories);
}

} // namespace Platform
