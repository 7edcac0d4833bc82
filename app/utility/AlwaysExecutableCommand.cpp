/*
 * Answers that a command can run without looking at its parameter.
 */
#include "app/utility/AlwaysExecutableCommand.h"

namespace Zandrell::Utility {

bool AlwaysExecutableCommand::CanExecute(const Platform::Object& /*parameter*/) const
{
    return true;
}

} // namespace Zandrell::Utility
