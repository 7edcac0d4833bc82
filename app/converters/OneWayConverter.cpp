/*
 * Gives the one-way converters their shared ConvertBack, which throws whatever the arguments;
 * being final, it cannot be overridden by them.
 */
#include "app/converters/OneWayConverter.h"

#include "app/converters/NotImplementedError.h"

namespace Zandrell::Converters {

Platform::Object OneWayConverter::ConvertBack(const Platform::Object&, const std::string&, const Platform::Object&,
                                              const std::string&) const
{
    throw NotImplementedError("ConvertBack is not implemented");
}

} // namespace Zandrell::Converters
