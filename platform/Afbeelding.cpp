#include "Afbeelding.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Afbeelding::Afbeelding(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void Afbeelding::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void Afbeelding::setToolTipText(const QString& text)
{
    setToolTip(text);
    setAccessibleName(text);
}

void Afbeelding::setSingleBorder(bool on)
{
    m_border = on;
    update();
}

void Afbeelding::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect inner = m_border ? rect().adjusted(1, 1, -1, -1) : rect();
    if (!m_picture.isNull())
        painter.drawPixmap(inner, m_picture);
    if (m_border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Afbeelding::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Afbeelding::mouseMoveEvent(QMouseEvent*)
{
    emit mouseMoved();
}

void Afbeelding::enterEvent(QEnterEvent*)
{
    emit mouseMoved();
}

} // namespace platform
