/*
 * A QLabel that keeps its text plain, keeps its accessible name equal to its text, and can refit
 * its size after each change of text, auto-size or border. When blank runs are turned on, its own
 * paintEvent draws laidOutText(), where each run of two or more blanks becomes a line break.
 */
#include "Label.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

namespace platform {

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);   // transparent until given a background
    // The label never takes keyboard focus, so tabbing skips it.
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
    // AlignTop is always added, so a label made with AlignRight sits at the top right.
    label->setAlignment(align | Qt::AlignTop);
    label->setText(text);
    return label;
}

void Label::setText(const QString& text)
{
    QLabel::setText(text);
    // The accessible name follows every text change.
    setAccessibleName(text);
    if (m_autoSize)
        fitToText();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    // Turning auto-size off keeps the current size.
    if (on)
        fitToText();
}

void Label::setLineBreakAtBlankRuns(bool on)
{
    m_breakAtBlankRuns = on;
    // Only painting reads this flag, so a repaint is enough and text() stays unchanged.
    update();
}

QString Label::laidOutText() const
{
    if (!m_breakAtBlankRuns)
        return text();
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    // For example, "Naam  Leeftijd   Klas" is laid out as "Naam\nLeeftijd\nKlas", while single
    // blanks stay as they are.
    return QString(text()).replace(blankRun, QStringLiteral("\n"));
}

void Label::paintEvent(QPaintEvent* event)
{
    if (!m_breakAtBlankRuns) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The frame set by setSingleBorder is drawn first, then the text inside contentsRect, within
    // it.
    drawFrame(&painter);
    // The label's word-wrap setting is passed on, so long phrases still wrap inside each line.
    const int wrap = wordWrap() ? int(Qt::TextWordWrap) : 0;
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | wrap, palette(), isEnabled(), laidOutText(),
                          foregroundRole());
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
    // A box frame changes frameWidth and so the size hint, which is why the label refits.
    if (m_autoSize)
        fitToText();
}

void Label::fitToText()
{
    // Grow or shrink to the text; the top edge stays where it is, and so does the left edge, or
    // the right edge of a right-aligned label, so that its text keeps its place against the next.
    const QRect oud = geometry();
    QSize size = sizeHint();
    if (text().isEmpty())
        size.setWidth(2 * frameWidth());
    QRect nieuw(oud.topLeft(), size);
    if (alignment() & Qt::AlignRight)
        nieuw.moveRight(oud.right());
    setGeometry(nieuw);
}

} // namespace platform
