/*
 * Wraps Qt's line editor and text editor as controls that keep a UTF-32 copy of their text. In a
 * TextBox the widget leads: each change, typed or set, comes back through textChanged, which
 * updates the copy and then runs onChange. In a TextArea the copy leads, and refresh() rebuilds
 * the widget's contents from it after every change of text or blackout.
 */
#include "ui/text_boxes.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QValidator>
#include <limits>

#include "ui/qt.h"

namespace ui {
namespace {

/// Counts characters as the player sees them; QLineEdit's own limit would cut an emoji in half.
class LengthLimit : public QValidator {
public:
    LengthLimit(int maxLength, QObject* parent) : QValidator{parent}, maxLength_{maxLength} {}

    /// What has just been inserted ends at the cursor, so that is where the excess is taken from.
    State validate(QString& text, int& cursor) const override {
        // With a limit of 3, pasting "XY" after the "a" of "abc" gives "aXYbc" and cursor 3. The
        // excess is 5 - 3 = 2, so the cursor steps back to 1, "XY" goes and "abc" is left.
        QTextBoundaryFinder characters{QTextBoundaryFinder::Grapheme, text};
        int excess = -maxLength_;
        while (characters.toNextBoundary() != -1) ++excess;

        characters.setPosition(cursor);
        for (; excess > 0 && characters.position() > 0; --excess) characters.toPreviousBoundary();
        const int kept = static_cast<int>(characters.position());
        text.remove(kept, cursor - kept);
        cursor = kept;
        // The text is trimmed rather than refused, so the part of a paste that fits is kept.
        return Acceptable;
    }

private:
    int maxLength_;
};

// The line height belongs to the text blocks, not to the font, so it has to be set again whenever
// the font or the text is replaced.
void setTextFont(QTextEdit& edit, const QFont& font) {
    edit.setFont(font);
    QTextBlockFormat format;
    format.setLineHeight(lineHeight(font), QTextBlockFormat::FixedHeight);
    QTextCursor everything{edit.document()};
    everything.select(QTextCursor::Document);
    everything.setBlockFormat(format);
}

// An area with a scroll bar never counts as cut off, so its font keeps the designed size.
bool isCutOff(const QTextEdit& edit) {
    return edit.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
           edit.document()->size().height() > edit.contentsRect().height();
}

}  // namespace

TextBox::TextBox(Container& parent, const Design& design)
    : Control{parent, new QLineEdit, design.name, design.box} {
    auto& edit = widget<QLineEdit>();
    edit.setFont(toQt(design.font));
    edit.setAlignment(toQt(design.align));
    edit.setFrame(design.border);
    // Lifts QLineEdit's built-in limit, so that LengthLimit alone decides.
    edit.setMaxLength(std::numeric_limits<int>::max());
    // setValidator does not take ownership; the parent does.
    if (design.maxLength) edit.setValidator(new LengthLimit{*design.maxLength, &edit});
    QObject::connect(&edit, &QLineEdit::returnPressed, &edit, [this] { obey(onEnter); });
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [this](const QString& text) {
        text_ = text.toStdU32String();
        run(onChange);
    });
    // Must follow the connection to textChanged, through which text_ receives the initial text.
    setText(design.text);
    setBackground(design.background);
    setVisible(design.visible);
    setEnabled(design.enabled);
}

void TextBox::setText(std::u32string_view text) {
    // Setting equal text again would still move the cursor to the end and clear the undo history.
    if (text != text_) widget<QLineEdit>().setText(toQt(text));
}

void TextBox::setBackground(Colour colour) {
    setColour(widget(), QPalette::Base, colour);
}

TextArea::TextArea(Container& parent, const Design& design)
    : Control{parent, new QTextEdit, design.name, design.box},
      font_{design.font},
      maxLength_{design.maxLength} {
    auto& edit = widget<QTextEdit>();
    edit.setReadOnly(true);
    edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit.setTabChangesFocus(true);
    edit.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit.setVerticalScrollBarPolicy(design.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.document()->setDocumentMargin(2);
    if (!design.border) edit.setFrameShape(QFrame::NoFrame);
    setText(design.text);
}

void TextArea::setText(std::u32string_view text) {
    // This limit counts code points, whereas that of a TextBox counts whole graphemes.
    text_ = text.substr(0, maxLength_);
    refresh();
}

void TextArea::setBlackedOut(bool blackedOut) {
    blackedOut_ = blackedOut;
    setColour(widget(), QPalette::Base, blackedOut ? black : white);
    refresh();
}

// Starts from the designed size each time, so a shorter text grows back after a long one. The font
// then loses one pixel per round until the text fits or the size is 1.
void TextArea::refresh() {
    auto& edit = widget<QTextEdit>();
    edit.setPlainText(blackedOut_ ? QString{} : toQt(text_));
    QFont font = toQt(font_);
    setTextFont(edit, font);
    while (font.pixelSize() > 1 && isCutOff(edit)) {
        font.setPixelSize(font.pixelSize() - 1);
        setTextFont(edit, font);
    }
}

}  // namespace ui
