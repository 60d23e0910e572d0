#include "Controls.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace platform {

QPushButton* maakKnop(QWidget* parent, const QString& caption, const QRect& place,
                      const QFont& font, const QColor& face)
{
    auto* knop = new QPushButton(caption, parent);
    knop->setGeometry(place);
    knop->setFont(font);
    knop->setAutoDefault(false);
    if (face.isValid()) {
        QPalette pal = knop->palette();
        pal.setColor(QPalette::Button, face);
        pal.setColor(QPalette::ButtonText, Qt::black);
        knop->setPalette(pal);
    }
    return knop;
}

QGroupBox* maakKader(QWidget* parent, const QString& caption, const QRect& place,
                     const QFont& captionFont, const QColor& captionColor, const QColor& back)
{
    auto* kader = new QGroupBox(caption, parent);
    kader->setGeometry(place);
    kader->setFont(captionFont);
    zetKleuren(kader, captionColor, back);
    // An etched edge with the caption set into its top line, over the filled inside.
    kader->setStyleSheet(QStringLiteral(
        "QGroupBox { background-color: %1; border: 1px solid #808080; border-radius: 2px;"
        " margin-top: %3px; padding-top: 2px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
        " padding: 0px 2px; color: %2; background-color: %1; }")
                             .arg(back.name(), captionColor.name())
                             .arg(QFontMetrics(captionFont).height() / 2));
    return kader;
}

QTimer* maakTimer(QObject* parent, int intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    return timer;
}

void zetKleuren(QWidget* widget, const QColor& fore, const QColor& back)
{
    QPalette pal = widget->palette();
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
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Lijn::Lijn(QPoint from, QPoint to, int width, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
{
    // The line is centred on its end points, as a pen of that width draws it.
    const int half = width / 2;
    const QRect area = QRect(from, to).normalized().adjusted(-half, -half, width - half, width - half);
    setGeometry(area);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Lijn::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), m_color);
}

} // namespace platform
