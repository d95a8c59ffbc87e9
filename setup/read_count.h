#pragma once

#include <optional>
#include <string_view>

namespace setup {

/// Reads the decimal number at the start of `text`, the same in every locale: an optional sign, digits
/// and at most one ".", with blanks ignored wherever they stand. A text with no number there reads as 0.
/// The number is rounded to the nearest integer, a half to the even one.
/// Nothing if the result does not fit in 16 bits.
std::optional<int> readCount(std::u32string_view text);

}  // namespace setup
