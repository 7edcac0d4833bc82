/*
 * Cuts a boxed percentage to a whole number and has GlobalService turn it into an angle.
 */
#include "app/converters/PercentToAngleConvertor.h"

#include "app/converters/BoxedNumber.h"
#include "app/services/GlobalService.h"

#include <cstdint>

namespace Zandrell::Converters {

Platform::Object PercentToAngleConvertor::Convert(const Platform::Object& value, const std::string&,
                                                  const Platform::Object&, const std::string&) const
{
    // The fraction is lost before the lookup, so 49.9 gives the angle of 49.
    const auto percent = BoxedNumber::ReadWhole(value);
    if (!percent) {
        return std::int32_t{0};
    }
    return Services::GlobalService::GetAngle(*percent);
}

} // namespace Zandrell::Converters
