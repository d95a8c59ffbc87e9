// The controls that are painted by hand. None of them takes any input.
#pragma once

#include <optional>
#include <string>

#include "ui/control.h"

class QPainter;

namespace ui {

class Line : public Control {
public:
    struct Design {
        std::string name{};
        Point from{};
        Point to{};
        Colour colour = black;
        int width = 1;  ///< In pixels.
        bool visible = true;
    };

    Line(Container& parent, const Design& design);

    /// Lengthens the line by lowering its `to` end alone.
    void moveEndDown(int twips);
    void setColour(Colour colour);

private:
    void paint(QPainter& painter) const;

    Design design_;
};

enum class Outline { Rectangle, Circle };

class Shape : public Control {
public:
    struct Design {
        std::string name{};
        Box box{};
        Outline outline = Outline::Rectangle;  ///< A circle is the largest that fits, centred in the box.
        std::optional<Colour> fill{};
        Colour border = black;
        int borderWidth = 1;  ///< In pixels, centred on the outline.
        bool visible = true;
    };

    Shape(Container& parent, const Design& design);

    void setFill(Colour colour);
    void setBorder(Colour colour);

private:
    void paint(QPainter& painter) const;

    Design design_;
};

class Image : public Control {
public:
    struct Design {
        std::string name{};
        Box box{};
        Picture picture{};
        bool stretched = false;  ///< Fills the box, with crisp pixels.
    };

    Image(Container& parent, const Design& design);

    void setPicture(Picture picture);
    [[nodiscard]] Picture picture() const { return design_.picture; }

private:
    void paint(QPainter& painter) const;

    Design design_;
};

/// A bordered group of controls, with its caption set into the top edge.
class Frame : public Control, public Container {
public:
    struct Design {
        std::string name{};
        Box box{};
        std::u32string caption{};
        Font font{};
        Colour background = white;
        bool visible = true;
    };

    Frame(Container& parent, const Design& design);

    [[nodiscard]] QWidget& area() const override { return widget(); }
    [[nodiscard]] Form& form() override { return form_; }

private:
    void paint(QPainter& painter) const;

    Design design_;
};

}  // namespace ui
