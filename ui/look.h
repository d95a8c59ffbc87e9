// The vocabulary in which windows are laid out: places, colours, fonts and pictures.
#pragma once

#include <cstdint>
#include <string_view>

namespace ui {

// Places and sizes are in twips, measured inside the window or frame that holds the control.
inline constexpr int twipsPerPixel = 15;

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Written 0x00BBGGRR: blue in the high byte, red in the low one.
struct Colour {
    std::uint32_t bgr = 0;
};

// The colours that several windows share.
inline constexpr Colour black{0x00000000};
inline constexpr Colour white{0x00FFFFFF};
inline constexpr Colour lightBlue{0x00FFC0C0};
inline constexpr Colour midBlue{0x00FF8080};
inline constexpr Colour darkBlue{0x00C00000};

enum class Typeface { Calibri, ComicSans, SansSerif };
enum class Emphasis { Regular, Bold, Italic };

struct Font {
    Typeface face = Typeface::SansSerif;
    double points = 8.25;
    Emphasis emphasis = Emphasis::Regular;
};

constexpr Font calibri(double points, Emphasis emphasis = Emphasis::Regular) {
    return {Typeface::Calibri, points, emphasis};
}

constexpr Font comicSansBold(double points) {
    return {Typeface::ComicSans, points, Emphasis::Bold};
}

constexpr Font sansSerifBold(double points) {
    return {Typeface::SansSerif, points, Emphasis::Bold};
}

enum class Align { Left, Centre };

/// A file of assets/, compiled into the program and decoded only when it is first shown.
struct Picture {
    std::string_view file{};
};

inline constexpr Picture programIcon{"icon.png"};

}  // namespace ui
