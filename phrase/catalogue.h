// The built-in phrases and how one of them is drawn.
#pragma once

#include <cstdint>
#include <string_view>

namespace phrase {

struct Entry {
    std::u32string_view theme;
    std::u32string_view phrase;
};

/// The row that `chance`, from 0 up to but not including 1, falls on. All rows are equally wide.
const Entry& entryAt(float chance);

/// A value from 0 up to but not including 1. Neighbouring seeds give unrelated values.
float chanceFromSeed(std::uint64_t seed);

/// The same, seeded afresh from the clock.
float chanceFromClock();

}  // namespace phrase
