/*
 * Provides an image widget that can also act as a button. It draws its picture scaled into its
 * inner area, with an optional one-pixel black border and a keyboard focus mark. It emits clicked
 * on a left release inside it, or on Space or Return when it is toetsbaar. It counts as a button
 * when toetsbaar or when anything is connected to clicked. An accessibility factory, installed by
 * the first instance, shows it as a Button or a Graphic, names it and sends the press action
 * through druk. The scaled picture is cached and rebuilt only when the picture, the inner size or
 * the ratio changes.
 */
#include "Afbeelding.h"

#include "platform/AfbeeldingBron.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {

// What screen readers see of an image: a push button with a press action, or a graphic.
class AfbeeldingToegang : public QAccessibleWidget
{
public:
    explicit AfbeeldingToegang(Afbeelding* beeld)
        : QAccessibleWidget(beeld, QAccessible::Graphic)
    {
    }

    Afbeelding* beeld() const { return static_cast<Afbeelding*>(widget()); }

    QAccessible::Role role() const override
    {
        // The role is worked out on each query, so connecting to clicked later turns a Graphic
        // into a Button.
        return beeld()->isKnop() ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return beeld()->toegankelijkeNaam();
        case QAccessible::Description: {
            // An arrow's tooltip names what it does; its own name stays as the description.
            const QString eigen = beeld()->accessibleName();
            // A tooltip takes the name, so an accessible name that differs from it moves to the
            // description; otherwise the widget's own description is used.
            return eigen != beeld()->toegankelijkeNaam() ? eigen : beeld()->accessibleDescription();
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        QStringList namen = QAccessibleWidget::actionNames();
        // The press action is offered only for an enabled button, and it comes first in the list.
        if (beeld()->isKnop() && beeld()->isEnabled())
            namen.prepend(pressAction());
        return namen;
    }

    void doAction(const QString& actie) override
    {
        if (actie == pressAction())
            beeld()->druk();
        else
            QAccessibleWidget::doAction(actie);
    }
};

QAccessibleInterface* toegangVoor(const QString& klasse, QObject* object)
{
    if (klasse == QLatin1String(Afbeelding::staticMetaObject.className()))
        if (auto* beeld = qobject_cast<Afbeelding*>(object))
            return new AfbeeldingToegang(beeld);
    return nullptr;
}

} // namespace

Afbeelding::Afbeelding(QWidget* parent)
    : QWidget(parent)
{
    static const bool fabriek = (QAccessible::installFactory(toegangVoor), true);
    (void)fabriek;
    // Mouse tracking delivers move events with no button pressed, so mouseMoved fires on plain
    // hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void Afbeelding::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
    // The event fires only when the name comes from the picture itself: no button, no accessible
    // name, no tooltip, so toegankelijkeNaam falls through to prentNaam.
    if (QAccessible::isActive() && !isKnop() && accessibleName().isEmpty() && toolTip().isEmpty()) {
        // A face that changes is a new name to hear.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void Afbeelding::setToolTipText(const QString& text)
{
    setToolTip(text);
    // Setting both keeps the spoken name equal to the tooltip.
    setAccessibleName(text);
}

void Afbeelding::setSingleBorder(bool on)
{
    m_border = on;
    update();
}

void Afbeelding::setToetsbaar(bool on)
{
    m_toetsbaar = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    update();
}

bool Afbeelding::isKnop() const
{
    static const QMetaMethod klik = QMetaMethod::fromSignal(&Afbeelding::clicked);
    // This is true as soon as any receiver is connected to clicked.
    return m_toetsbaar || isSignalConnected(klik);
}

QString Afbeelding::toegankelijkeNaam() const
{
    // Order of precedence: tooltip, then accessible name, then the picture's name.
    if (!toolTip().isEmpty())
        return toolTip();
    if (!accessibleName().isEmpty())
        return accessibleName();
    return prentNaam(m_picture);
}

void Afbeelding::druk()
{
    // Key presses and the accessible press action both pass through here, so a disabled image
    // emits nothing.
    if (isEnabled())
        emit clicked();
}

QRect Afbeelding::binnen() const
{
    // The border takes one pixel on each side: a 40x30 widget draws its picture in 38x28 at (1,1).
    return m_border ? rect().adjusted(1, 1, -1, -1) : rect();
}

QPixmap Afbeelding::getekend() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize maat = binnen().size();
    // A replaced pixmap gets a new cacheKey, so a new picture, a resize or a move to a screen of
    // another density each rebuild the sharp copy once.
    if (m_scherpVan != m_picture.cacheKey() || m_scherpMaat != maat || m_scherpRatio != ratio) {
        m_scherp = scherpePrent(m_picture, maat, ratio);
        m_scherpVan = m_picture.cacheKey();
        m_scherpMaat = maat;
        m_scherpRatio = ratio;
    }
    return m_scherp;
}

void Afbeelding::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect inner = binnen();
    if (!m_picture.isNull())
        painter.drawPixmap(inner, getekend());
    if (m_border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // The mark appears only when the window has seen keyboard focus changes, so a focus gained by
    // a click shows no frame.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // The focus mark: a rounded navy frame with a white inner edge, visible on any picture.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        // Insetting by 1.5 keeps the 3-pixel pen wholly inside the widget.
        const QRectF buiten = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(QPen(QColor(0x00, 0x00, 0x80), 3));
        painter.drawRoundedRect(buiten, 5, 5);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRoundedRect(buiten.adjusted(2, 2, -2, -2), 3, 3);
    }
}

void Afbeelding::mouseReleaseEvent(QMouseEvent* event)
{
    // Emits clicked only when the release falls inside the widget; a press dragged out before
    // release emits nothing.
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

void Afbeelding::keyPressEvent(QKeyEvent* event)
{
    const int toets = event->key();
    // The keypad modifier is masked out, so keypad Enter counts, while any other modifier passes
    // the key on.
    if (m_toetsbaar && (toets == Qt::Key_Space || toets == Qt::Key_Return || toets == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key presses once.
        if (!event->isAutoRepeat())
            druk();
        // Accepting the event keeps the key from reaching the parent as well.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Afbeelding::focusInEvent(QFocusEvent* event)
{
    // Repaints so that the focus mark appears; focusOutEvent repaints the same way to remove it.
    update();
    QWidget::focusInEvent(event);
}

void Afbeelding::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace platform
