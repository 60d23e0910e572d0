#pragma once

#include <QColor>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

class QTimer;

namespace platform {

// A push button; given a face colour, its face is painted flat in exactly that colour (a
// KleurKnop), otherwise it is the style's standard button. "&" in the caption marks the Alt
// shortcut letter.
QPushButton* maakKnop(QWidget* parent, const QString& caption, const QRect& place,
                      const QFont& font, const QColor& face = QColor());

// A frame with a caption, filled with a background colour from edge to edge: the corners and
// the band above its edge line too. Its font is used for the caption only; controls inside keep
// the fonts they are given. Without a caption the edge line runs along the top.
QGroupBox* maakKader(QWidget* parent, const QString& caption, const QRect& place,
                     const QFont& captionFont, const QColor& captionColor, const QColor& back);

// A button whose face is one flat colour inside a raised edge; pressed, the edge sinks and the
// caption moves one pixel down and right.
class KleurKnop : public QPushButton
{
    Q_OBJECT
public:
    KleurKnop(const QString& caption, const QColor& face, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_face;
};

// The frame behind maakKader.
class Kader : public QGroupBox
{
    Q_OBJECT
public:
    Kader(const QString& caption, const QColor& back, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_back;
};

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

// A straight horizontal or vertical line, given by its end points in the parent's pixels and
// exactly `width` pixels wide.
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
