/*
 * Keeps the gate in a function-local static, which C++ initialises once even when threads race.
 */
#include "app/database/DBOperation.h"

namespace Zandrell::Database {

Framework::AsyncSemaphore& DBOperation::DatabaseOperation()
{
    static Framework::AsyncSemaphore gate(1);
    return gate;
}

} // namespace Zandrell::Database
