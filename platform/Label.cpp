#include "Label.h"

namespace platform {

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);   // transparent until given a background
    setFocusPolicy(Qt::NoFocus);
}

Label::Label(const QString& text, QWidget* parent)
    : Label(parent)
{
    setText(text);
}

Label* Label::maak(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
                   const QColor& color, Qt::Alignment align)
{
    auto* label = new Label(parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setForeColor(color);
    label->setAlignment(align | Qt::AlignTop);
    label->setText(text);
    return label;
}

void Label::setText(const QString& text)
{
    QLabel::setText(text);
    setAccessibleName(text);
    if (m_autoSize)
        fitToText();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        fitToText();
}

void Label::setForeColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

void Label::setBackColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Label::setSingleBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    if (m_autoSize)
        fitToText();
}

void Label::fitToText()
{
    // Grow or shrink to the text; the left and top edges stay where they are.
    const QPoint topLeft = pos();
    QSize size = sizeHint();
    if (text().isEmpty())
        size.setWidth(2 * frameWidth());
    setGeometry(QRect(topLeft, size));
}

} // namespace platform
