#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QWidget>

namespace help {

// A hidden picture surface with a persistent image: a text colour, a font and a text position at
// which the next text is drawn with its top-left corner. Text is drawn with its glyphs only, so
// what lies under it stays visible.
class Tekenvlak
{
public:
    // A surface of the given size in pixels, filled with its background colour. Its dots per inch
    // follow the screen so that fonts measure and draw as they do in the window. On a screen
    // with a device pixel ratio above 1 the image holds that many more pixels per pixel of the
    // layout, so text drawn on it (in layout pixels, as ever) comes out sharp.
    void maak(QSize grootte, const QColor& achtergrond, double dpi, qreal ratio = 1.0);

    // The size in layout pixels, whatever the device pixel ratio.
    int breedte() const;
    int hoogte() const;
    qreal ratio() const { return beeld.devicePixelRatio(); }

    // Setting the background colour clears the whole surface to it. The text position stays.
    void zetAchtergrond(const QColor& kleur);

    // Plain copy of the top-left part of another surface, as large as this surface.
    void kopieerVan(const QImage& bron);

    QImage beeld;
    QFont font;
    QColor voorKleur = QColor(0, 0, 0);
    QPointF plek;
};

// The visible picture surface. It only ever receives whole, finished images, each in one copy.
class Beeldvlak : public QWidget
{
    Q_OBJECT
public:
    explicit Beeldvlak(QWidget* parent);

    // Sets the image size (in layout pixels, at the given device pixel ratio) and fills it with
    // one colour.
    void maak(QSize grootte, const QColor& achtergrond, qreal ratio = 1.0);

    // Takes over a finished image (plain pixel copy) and shows it.
    void kopieer(const QImage& bron);

    const QImage& beeld() const { return m_beeld; }

    // The text the pictures show, for screen readers: the whole of it, not only what is in view.
    void zetTekst(const QString& tekst);
    const QString& tekst() const { return m_tekst; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_beeld;
    QString m_tekst;
};

// Copies the overlapping top-left part of `bron` onto `doel`, pixel for pixel.
void kopieerPixels(const QImage& bron, QImage& doel);

} // namespace help
