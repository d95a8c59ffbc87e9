#include "setup/read_count.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace setup {
namespace {

/// Takes `character` off the front of `text`, if it stands there.
bool take(std::u32string_view& text, char32_t character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

std::u32string_view takeDigits(std::u32string_view& text) {
    const std::u32string_view digits = text.substr(0, text.find_first_not_of(U"0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

/// Decided on the digits themselves, since floating point would take a near half for a half.
bool roundsUp(int whole, std::u32string_view fraction) {
    while (fraction.ends_with(U'0')) fraction.remove_suffix(1);
    return fraction == U"5" ? whole % 2 == 1 : fraction > U"5";
}

}  // namespace

std::optional<int> readCount(std::u32string_view text) {
    std::u32string withoutBlanks{text};
    std::erase_if(withoutBlanks, [](char32_t c) { return c == U' ' || c == U'\t'; });
    std::u32string_view rest = withoutBlanks;

    const bool negative = take(rest, U'-');
    if (!negative) take(rest, U'+');

    constexpr int farTooLarge = 1'000'000;  // Counting stops here, so no number of digits can overflow.
    int count = 0;
    for (const char32_t digit : takeDigits(rest)) {
        count = std::min(count * 10 + static_cast<int>(digit - U'0'), farTooLarge);
    }
    if (take(rest, U'.') && roundsUp(count, takeDigits(rest))) ++count;
    if (negative) count = -count;

    if (!std::in_range<std::int16_t>(count)) return std::nullopt;
    return count;
}

}  // namespace setup
