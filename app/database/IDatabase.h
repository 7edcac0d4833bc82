#pragma once

namespace Zandrell::Database {

// A store whose table can be thrown away and laid out again when its schema changes.
class IDatabase {
public:
    virtual ~IDatabase() = default;

    virtual void Initialize() = 0;
    virtual void Drop() = 0;

protected:
    IDatabase() = default;
    IDatabase(const IDatabase&) = default;
    IDatabase& operator=(const IDatabase&) = default;
};

} // namespace Zandrell::Database
