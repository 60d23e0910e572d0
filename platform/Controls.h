#pragma once

#include <QColor>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

class QTimer;

namespace platform {

// A push button whose face is painted in the given colour. "&" in the caption marks the Alt
// shortcut letter.
QPushButton* maakKnop(QWidget* parent, const QString& caption, const QRect& place,
                      const QFont& font, const QColor& face = QColor());

// A frame with a caption whose inside is filled with a background colour. Its font is used
// for the caption only; controls inside keep the fonts they are given.
QGroupBox* maakKader(QWidget* parent, const QString& caption, const QRect& place,
                     const QFont& captionFont, const QColor& captionColor, const QColor& back);

// A timer whose ticks run on the user-interface thread, precise to a few milliseconds.
QTimer* maakTimer(QObject* parent, int intervalMs);

// Sets the text colour and, when valid, an opaque background of any widget.
void zetKleuren(QWidget* widget, const QColor& fore, const QColor& back = QColor());

// A filled rectangle with a thin black edge.
class Vorm : public QWidget
{
    Q_OBJECT
public:
    Vorm(const QColor& fill, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
};

// A straight horizontal or vertical line, given by its end points in the parent's pixels.
class Lijn : public QWidget
{
    Q_OBJECT
public:
    Lijn(QPoint from, QPoint to, int width, const QColor& color, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

} // namespace platform
