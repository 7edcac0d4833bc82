// The least a background run must do, as a yardstick for zandrell-bgtask: read the battery's
// six sysfs values and append one record to the hand-off file. Plain libc, no settings, no
// tile, no alerts.
//   BgTaskFloor POWER_SUPPLY_BATTERY_FOLDER HANDOFF_FILE

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

namespace {

// Reads at most size - 1 bytes, leaving room for the terminator, and keeps the first line only. An
// empty file counts as a failure, like one that cannot be opened.
bool ReadValue(const char* folder, const char* name, char* value, size_t size)
{
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const ssize_t count = read(descriptor, value, size - 1);
    close(descriptor);
    if (count <= 0) {
        return false;
    }
    value[count] = '\0';
    value[strcspn(value, "\n")] = '\0';
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s BATTERY_FOLDER HANDOFF_FILE\n", argv[0]);
        return 2;
    }
    const char* names[] = {"type", "status", "energy_full_design", "energy_full", "energy_now", "power_now"};
    char values[6][64];
    for (int i = 0; i < 6; ++i) {
        // One unreadable value ends the run before the hand-off file is opened, so no partly
        // filled record is written.
        if (!ReadValue(argv[1], names[i], values[i], sizeof values[i])) {
            return 1;
        }
    }
    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    char stamp[64];
    strftime(stamp, sizeof stamp, "%m/%d/%Y %H:%M:%S", &local);
    char record[512];
    // At 14:37 the minute of the day is 877 and its ten-minute slot 87. energy_now goes in twice,
    // before the status and again in its place among the values. Six values of at most 63
    // characters fit the buffer with the rest, so length is the number of bytes really there.
    const int length = snprintf(record, sizeof record, "%s*%04d%02d%02d*%d*%d*%s*%s*%s*%s*%s*%s?", stamp,
                                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour * 60 + local.tm_min, (local.tm_hour * 60 + local.tm_min) / 10, values[4],
                                values[1], values[2], values[3], values[4], values[5]);
    // Appending in a single write puts the whole record after whatever the file already holds.
    const int file = open(argv[2], O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        return 1;
    }
    const bool whole = write(file, record, static_cast<size_t>(length)) == length;
    close(file);
    return whole ? 0 : 1;
}
