#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform {

// An image control: shows its picture stretched to its own size and forwards clicks and mouse
// moves. A picture of the program's own that was drawn from vectors is rendered afresh at the
// screen's device pixel ratio, so it stays sharp on high-density screens.
//
// To screen readers an image whose click is handled is a push button with a press action, named
// by its tooltip; any other image is a graphic, named by its accessible name or, for a picture
// of the program's own, by the picture's name ("goed", "fout").
class Afbeelding : public QWidget
{
    Q_OBJECT
public:
    explicit Afbeelding(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

    void setToolTipText(const QString& text);  // also the accessible name
    void setSingleBorder(bool on);

    // Reached by Tab; Space or Return then does what a click does, and a focus mark shows.
    void setToetsbaar(bool on);

    // True when something handles the click: a button to screen readers.
    bool isKnop() const;
    // What screen readers hear: the tooltip, else the accessible name, else the picture's name.
    QString toegankelijkeNaam() const;
    // The press action of screen readers: a click, when the image is enabled.
    void druk();

    // The picture as drawn into the inner area at the current device pixel ratio.
    QPixmap getekend() const;

signals:
    void clicked();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect binnen() const;

    QPixmap m_picture;
    bool m_border = false;
    bool m_toetsbaar = false;
    // The sharp rendering last made, for the size and ratio it was made at.
    mutable QPixmap m_scherp;
    mutable qint64 m_scherpVan = 0;
    mutable QSize m_scherpMaat;
    mutable qreal m_scherpRatio = 0;
};

} // namespace platform
