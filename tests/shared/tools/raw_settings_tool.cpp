// Writes or reads one raw setting in its own process, so tests can check what survives a
// restart of the process: raw_settings_tool save KEY KIND VALUE | read KEY
#include "shared/ApplicationSettingsHelper.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {
int Usage()
{
    std::fprintf(stderr, "usage: raw_settings_tool save KEY bool|int32|double|text VALUE | read KEY\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc == 5 && std::string(argv[1]) == "save") {
            const std::string kind = argv[3];
            const std::string value = argv[4];
            Platform::Object object;
            if (kind == "bool") {
                object = value == "true";
            } else if (kind == "int32") {
                object = static_cast<std::int32_t>(std::stol(value));
            } else if (kind == "double") {
                object = std::stod(value);
            } else if (kind == "text") {
                object = value;
            } else {
                return Usage();
            }
            Shared::ApplicationSettingsHelper::SaveSettingsValue(argv[2], object);
            return 0;
        }
        if (argc == 3 && std::string(argv[1]) == "read") {
            const Platform::Object value = Shared::ApplicationSettingsHelper::ReadSettingsValue(argv[2]);
            std::printf("%s", Platform::Object::KindName(value.GetKind()));
            switch (value.GetKind()) {
            case Platform::Object::Kind::Boolean:
                std::printf(" %s", value.As<bool>() ? "true" : "false");
                break;
            case Platform::Object::Kind::Int32:
                std::printf(" %d", value.As<std::int32_t>());
                break;
            case Platform::Object::Kind::Double:
                std::printf(" %.17g", value.As<double>());
                break;
            case Platform::Object::Kind::String:
                std::printf(" %s", value.As<std::string>().c_str());
                break;
            default:
                break;
            }
            std::printf("\n");
            return 0;
        }
        return Usage();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "raw_settings_tool: %s\n", error.what());
        return 1;
    }
}
