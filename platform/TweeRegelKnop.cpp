/*
 * Paints a push button in two passes: the style draws the button without text, then the caption is
 * drawn word-wrapped into the content area.
 */
#include "TweeRegelKnop.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

TweeRegelKnop::TweeRegelKnop(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
}

void TweeRegelKnop::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton optie;
    initStyleOption(&optie);
    // The caption is taken out before drawControl so the style draws no single-line text over the
    // wrapped one.
    const QString caption = optie.text;
    optie.text.clear();
    painter.drawControl(QStyle::CE_PushButton, optie);

    QRect vak = style()->subElementRect(QStyle::SE_PushButtonContents, &optie, this);
    // A pressed button shifts its caption by the style's own offsets.
    if (isDown())
        vak.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &optie, this),
                      style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &optie, this));
    int vlaggen = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Where the style hides shortcut underlines, the & still binds the key but draws no underline.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &optie, this))
        vlaggen |= Qt::TextHideMnemonic;
    // A disabled button takes the disabled text colour.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(vak, vlaggen, caption);
}

} // namespace platform
