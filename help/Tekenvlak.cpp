#include "Tekenvlak.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace help {

namespace {
int dotsPerMeter(double dpi)
{
    return static_cast<int>(std::lround(dpi / 0.0254));
}
} // namespace

void kopieerPixels(const QImage& bron, QImage& doel)
{
    if (bron.isNull() || doel.isNull())
        return;
    if (bron.format() != doel.format()) {
        QPainter painter(&doel);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, bron);
        return;
    }
    const int rijen = std::min(bron.height(), doel.height());
    const auto bytes = static_cast<std::size_t>(std::min(bron.width(), doel.width()) * bron.depth() / 8);
    for (int rij = 0; rij < rijen; ++rij)
        std::memcpy(doel.scanLine(rij), bron.constScanLine(rij), bytes);
}

void Tekenvlak::maak(QSize grootte, const QColor& achtergrond, double dpi)
{
    beeld = QImage(grootte, QImage::Format_RGB32);
    beeld.setDotsPerMeterX(dotsPerMeter(dpi));
    beeld.setDotsPerMeterY(dotsPerMeter(dpi));
    beeld.fill(achtergrond);
}

void Tekenvlak::zetAchtergrond(const QColor& kleur)
{
    beeld.fill(kleur);
}

void Tekenvlak::kopieerVan(const QImage& bron)
{
    kopieerPixels(bron, beeld);
}

Beeldvlak::Beeldvlak(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Beeldvlak::maak(QSize grootte, const QColor& achtergrond)
{
    m_beeld = QImage(grootte, QImage::Format_RGB32);
    m_beeld.fill(achtergrond);
    update();
}

void Beeldvlak::kopieer(const QImage& bron)
{
    kopieerPixels(bron, m_beeld);
    update();
}

void Beeldvlak::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_beeld, event->rect());
}

} // namespace help
