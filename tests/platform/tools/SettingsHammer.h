#pragma once

// One round of the concurrent-writer exercise, shared by the settings tool (several processes)
// and the in-process thread test, with the checks both apply to what they read.

#include "platform/storage/ApplicationDataContainer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace SettingsHammer {

inline constexpr int OwnSlots = 5;
inline const std::string CommonKey = "common";

inline std::string OwnKey(int writer, int slot)
{
    return "writer" + std::to_string(writer) + ".slot" + std::to_string(slot);
}

// The sequence number that the slot holds after a writer's `rounds` rounds.
inline std::int32_t LastSequenceOfSlot(int slot, int rounds)
{
    return (rounds - 1) - ((rounds - 1 - slot) % OwnSlots);
}

inline Platform::Object CommonValue(int writer, int sequence)
{
    Platform::CompositeValue value;
    value.Insert("Writer", std::int32_t{writer});
    value.Insert("Sequence", std::int32_t{sequence});
    value.Insert("Tag", std::to_string(writer) + "/" + std::to_string(sequence));
    value.Insert("Check", std::int64_t{writer} * 1'000'000 + sequence);
    return value;
}

// Empty when the value is one whole common value of a writer below `writers` and a sequence
// below `rounds`; otherwise what is wrong with it.
inline std::string CheckCommon(const std::optional<Platform::Object>& value, int writers, int rounds)
{
    if (!value) {
        return "the common key is missing";
    }
    if (!value->Is<Platform::CompositeValue>()) {
        return std::string("the common key holds a ") + Platform::Object::KindName(value->GetKind());
    }
    const Platform::CompositeValue& members = value->AsComposite();
    const Platform::Object writer = members.Lookup("Writer");
    const Platform::Object sequence = members.Lookup("Sequence");
    if (members.Size() != 4 || !writer.Is<std::int32_t>() || !sequence.Is<std::int32_t>()) {
        return "the common composite has the wrong members";
    }
    const int w = writer.As<std::int32_t>();
    const int s = sequence.As<std::int32_t>();
    if (w < 0 || w >= writers || s < 0 || s >= rounds) {
        return "the common composite names writer " + std::to_string(w) + " sequence " + std::to_string(s);
    }
    if (!(*value == CommonValue(w, s))) {
        return "the common composite mixes writes (writer " + std::to_string(w) + ", sequence " + std::to_string(s) +
               ")";
    }
    return {};
}

// Writes one round and reads the common key back; empty, or what was wrong with the read.
inline std::string Round(Platform::Storage::ApplicationDataContainer container, int writer, int sequence, int writers,
                         int rounds)
{
    container.Insert(OwnKey(writer, sequence % OwnSlots), std::int32_t{sequence});
    container.Insert(CommonKey, CommonValue(writer, sequence));
    return CheckCommon(container.Lookup(CommonKey), writers, rounds);
}

} // namespace SettingsHammer
