/*
 * Factory functions that place Qt widgets at a fixed rectangle with a given font and colours, plus
 * four small widgets that paint themselves. KleurKnop draws its own flat face inside a raised edge
 * and ignores the style's button look. Kader fills its whole rectangle before the group box draws
 * its edge and caption, while maakKader adds a style sheet that sets the caption into the edge
 * line. zetKleuren is the shared palette helper that maakKader also uses. No state is shared
 * between the widgets.
 */
#include "Controls.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <qdrawutil.h>

namespace platform {

// Auto-default is switched off so that a focused button does not become the dialog's default
// button and take the Enter key.
QPushButton* maakKnop(QWidget* parent, const QString& caption, const QRect& place,
                      const QFont& font, const QColor& face)
{
    // A default-constructed QColor is invalid, so leaving out the face colour gives the style's
    // standard button.
    QPushButton* knop = face.isValid() ? new KleurKnop(caption, face, parent) : new QPushButton(caption, parent);
    knop->setGeometry(place);
    knop->setFont(font);
    knop->setAutoDefault(false);
    return knop;
}

KleurKnop::KleurKnop(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(caption, parent)
    , m_face(face)
{
    // The palette matters because paintEvent draws the caption with the ButtonText role of
    // palette(), which is black here.
    QPalette pal = palette();
    pal.setColor(QPalette::Button, face);
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);
}

void KleurKnop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A checked button counts as pressed, so a checkable button stays sunk while it is checked.
    const bool ingedrukt = isDown() || isChecked();
    // A two-pixel raised edge (white and grey outside, black below and right) around the face.
    QPalette rand = palette();
    // These colours go into a copy of the palette that is used only for the edge, so the widget's
    // own palette is unchanged.
    rand.setColor(QPalette::Light, Qt::white);
    rand.setColor(QPalette::Midlight, QColor(0xE0, 0xE0, 0xE0));
    rand.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    rand.setColor(QPalette::Shadow, Qt::black);
    const QBrush vlak(m_face);
    qDrawWinButton(&painter, rect(), rand, ingedrukt, &vlak);

    // The text is inset by 2 pixels to clear the edge. For a 100×30 button the text area is x
    // 2..97; when the button is pressed it moves to x 3..98.
    const QRect tekstVlak = rect().adjusted(2, 2, -2, -2).translated(ingedrukt ? QPoint(1, 1) : QPoint());
    style()->drawItemText(&painter, tekstVlak, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus rectangle is inset by 4 pixels, so it lies inside the two-pixel edge on the
        // face colour.
        focus.rect = rect().adjusted(4, 4, -4, -4);
        focus.backgroundColor = m_face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

Kader::Kader(const QString& caption, const QColor& back, QWidget* parent)
    : QGroupBox(caption, parent)
    , m_back(back)
{
}

void Kader::paintEvent(QPaintEvent* event)
{
    // The whole rectangle first; the style then draws the edge and the caption over it.
    {
        // The painter lives in its own block so that it has ended before QGroupBox::paintEvent
        // opens its own painter on this widget.
        QPainter painter(this);
        painter.fillRect(rect(), m_back);
    }
    QGroupBox::paintEvent(event);
}

QGroupBox* maakKader(QWidget* parent, const QString& caption, const QRect& place,
                     const QFont& captionFont, const QColor& captionColor, const QColor& back)
{
    auto* kader = new Kader(caption, back, parent);
    kader->setGeometry(place);
    kader->setFont(captionFont);
    // The caption colour goes into WindowText, and the valid background colour switches on
    // autoFillBackground.
    zetKleuren(kader, captionColor, back);
    // An etched edge with the caption set into its top line, over the filled inside.
    kader->setStyleSheet(QStringLiteral(
        "QGroupBox { background-color: %1; border: 1px solid #808080;"
        " margin-top: %3px; padding-top: 2px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
        " padding: 0px 2px; color: %2; background-color: %1; }")
                             .arg(back.name(), captionColor.name())
                             .arg(caption.isEmpty() ? 0 : QFontMetrics(captionFont).height() / 2));
    return kader;
}

QTimer* maakTimer(QObject* parent, int intervalMs)
{
    auto* timer = new QTimer(parent);
    // A precise timer keeps millisecond accuracy instead of letting Qt coarsen it. The timer is
    // returned unstarted.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    return timer;
}

void zetKleuren(QWidget* widget, const QColor& fore, const QColor& back)
{
    QPalette pal = widget->palette();
    // An invalid colour leaves its palette roles as they were. Without a background colour the
    // widget is not filled and stays see-through.
    if (fore.isValid()) {
        pal.setColor(QPalette::WindowText, fore);
        pal.setColor(QPalette::ButtonText, fore);
        pal.setColor(QPalette::Text, fore);
    }
    if (back.isValid()) {
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Button, back);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
}

Vorm::Vorm(const QColor& fill, QWidget* parent)
    : QWidget(parent)
    , m_fill(fill)
{
}

void Vorm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    painter.setPen(QPen(Qt::black, 1));
    // The rectangle is shrunk by one pixel because a 1-pixel pen on rect() would put the right and
    // bottom lines outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Lijn::Lijn(QPoint from, QPoint to, int width, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
{
    // The line is centred on its end points, as a pen of that width draws it: `width` rows of a
    // horizontal line, `width` columns of a vertical one.
    const int half = width / 2;
    // For example, from (10,20) to (50,20) with width 3 gives half 1 and covers columns 9..51 and
    // rows 19..21, which is three rows. With width 4 it covers rows 18..21.
    const QRect area(QPoint(std::min(from.x(), to.x()) - half, std::min(from.y(), to.y()) - half),
                     QPoint(std::max(from.x(), to.x()) + width - half - 1, std::max(from.y(), to.y()) + width - half - 1));
    setGeometry(area);
    // Mouse events pass through the line to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Lijn::paintEvent(QPaintEvent*)
{
    // The widget's geometry is the line itself, so filling the whole rectangle draws it.
    QPainter(this).fillRect(rect(), m_color);
}

} // namespace platform
