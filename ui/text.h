// Texts are std::u32string, so that a length or a position counts characters and "Ñ" is one.
#pragma once

#include <string>
#include <string_view>

namespace ui {

std::u32string decimal(int number);

std::string utf8(std::u32string_view text);

}  // namespace ui
