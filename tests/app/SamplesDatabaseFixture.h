#pragma once

#include "app/database/Battery/BatteryDatabase.h"
#include "app/models/Battery/BatteryItemList.h"
#include "framework/async/Task.h"
#include "tests/support/TempHome.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace AppTests {

// A fresh package root with an initialized samples table, and the means to look into the file
// behind the database's back.
class SamplesDatabaseFixture : public ::testing::Test {
public:
    // Only a guard against a hang: every awaited operation is done in milliseconds.
    static constexpr std::chrono::seconds Patience{60};

    // A sample taken at `time` minutes past local midnight of `date` (yyyyMMdd).
    static Zandrell::Models::Battery::BatteryItemPtr Sample(std::int32_t date, std::int32_t time = 600,
                                                            double percentage = 50.0);

    template <class T>
    static T Await(Framework::Task<T> task)
    {
        if (!task.WaitFor(Patience)) {
            throw std::runtime_error("a database operation did not complete");
        }
        return task.Get();
    }

protected:
    SamplesDatabaseFixture();

    Zandrell::Models::Battery::BatteryItemPtr AddSample(std::int32_t date, std::int32_t time = 600);

    // A connection of the test's own on the samples file.
    static SQLite::Database OpenFile();
    static std::int64_t RowCount();
    static std::vector<std::int32_t> SortedIds(const Zandrell::Models::Battery::BatteryItemList& items);

    TestSupport::TempHome home_;
    Zandrell::Database::Battery::BatteryDatabase database_;
};

} // namespace AppTests
