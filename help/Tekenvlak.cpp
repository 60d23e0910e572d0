/*
 * Provides the help window's two picture surfaces and the pixel copy they share. Tekenvlak holds a
 * hidden RGB32 image sized in device pixels, with its density kept as a device pixel ratio and
 * dots per meter. Beeldvlak is a widget with its own image: it paints the exposed part of that
 * image and gives its text to screen readers through an accessibility factory that the first
 * Beeldvlak installs. Finished frames pass from one to the other through kopieerPixels.
 */
#include "Tekenvlak.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace help {

namespace {
// Divides by 0.0254 metres per inch and rounds: 96 dpi gives 3779.5, which rounds to 3780 dots per
// meter.
int dotsPerMeter(double dpi)
{
    return static_cast<int>(std::lround(dpi / 0.0254));
}

// Scales the layout size by the ratio and rounds: 100x50 at ratio 1.5 gives an image of 150x75
// device pixels.
QSize apparaatMaat(QSize grootte, qreal ratio)
{
    return QSize(static_cast<int>(std::lround(grootte.width() * ratio)),
                 static_cast<int>(std::lround(grootte.height() * ratio)));
}

// The pictures' text to screen readers: a static text whose description and text are the whole
// help text, however little of it is in view.
class BeeldvlakToegang : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit BeeldvlakToegang(Beeldvlak* vlak)
        : QAccessibleWidget(vlak, QAccessible::StaticText)
    {
    }

    // Reads the widget's current text on every call, so a later zetTekst is heard without building
    // a new interface.
    const QString& inhoud() const { return static_cast<Beeldvlak*>(widget())->tekst(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return inhoud();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Read only, nothing selected, the caret at the start.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Takes end - start characters from start; for example, start 2 and end 5 give three
    // characters.
    QString text(int start, int end) const override { return inhoud().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(inhoud().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return QString();
    }
};

// Qt asks each installed factory for every object; returning null for any other class leaves that
// object to the other factories or to the default interface.
QAccessibleInterface* toegangVoor(const QString& klasse, QObject* object)
{
    if (klasse == QLatin1String(Beeldvlak::staticMetaObject.className()))
        if (auto* vlak = qobject_cast<Beeldvlak*>(object))
            return new BeeldvlakToegang(vlak);
    return nullptr;
}
} // namespace

void kopieerPixels(const QImage& bron, QImage& doel)
{
    if (bron.isNull() || doel.isNull())
        return;
    // The Source composition mode replaces the target's pixels instead of blending over them, so a
    // conversion between formats still acts as a plain copy.
    if (bron.format() != doel.format()) {
        QPainter painter(&doel);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, bron);
        return;
    }
    const int rijen = std::min(bron.height(), doel.height());
    // Only the overlap is copied. The bytes per row come from bron's depth, which is valid because
    // both formats are equal here: 300 pixels at depth 32 give 1200 bytes.
    const auto bytes = static_cast<std::size_t>(std::min(bron.width(), doel.width()) * bron.depth() / 8);
    for (int rij = 0; rij < rijen; ++rij)
        std::memcpy(doel.scanLine(rij), bron.constScanLine(rij), bytes);
}

void Tekenvlak::maak(QSize grootte, const QColor& achtergrond, double dpi, qreal ratio)
{
    beeld = QImage(apparaatMaat(grootte, ratio), QImage::Format_RGB32);
    beeld.setDevicePixelRatio(ratio);
    beeld.setDotsPerMeterX(dotsPerMeter(dpi));
    beeld.setDotsPerMeterY(dotsPerMeter(dpi));
    beeld.fill(achtergrond);
}

int Tekenvlak::breedte() const
{
    // Converts device pixels back to layout pixels: 150 at ratio 1.5 gives 100.
    return static_cast<int>(std::lround(beeld.width() / ratio()));
}

int Tekenvlak::hoogte() const
{
    return static_cast<int>(std::lround(beeld.height() / ratio()));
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
    // The static initializer runs only once, so the factory is installed by the first Beeldvlak
    // made and never again.
    static const bool fabriek = (QAccessible::installFactory(toegangVoor), true);
    (void)fabriek;
    // paintEvent fills every exposed pixel from the image, so Qt can skip clearing the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Beeldvlak::maak(QSize grootte, const QColor& achtergrond, qreal ratio)
{
    m_beeld = QImage(apparaatMaat(grootte, ratio), QImage::Format_RGB32);
    m_beeld.setDevicePixelRatio(ratio);
    m_beeld.fill(achtergrond);
    update();
}

void Beeldvlak::zetTekst(const QString& tekst)
{
    // An unchanged text sends no accessibility event.
    if (tekst == m_tekst)
        return;
    m_tekst = tekst;
    // The event is sent only while an assistive tool is active; it reports a description change
    // because the description is where BeeldvlakToegang returns the text.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void Beeldvlak::kopieer(const QImage& bron)
{
    kopieerPixels(bron, m_beeld);
    update();
}

void Beeldvlak::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal ratio = m_beeld.devicePixelRatio();
    // The exposed rectangle is in layout pixels, and the source is the same area in device pixels:
    // (10,20,30,40) at ratio 2 reads (20,40,60,80) from the image.
    const QRectF bron(event->rect().x() * ratio, event->rect().y() * ratio, event->rect().width() * ratio,
                      event->rect().height() * ratio);
    painter.drawImage(QRectF(event->rect()), m_beeld, bron);
}

} // namespace help
