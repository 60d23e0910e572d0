#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform {

// An image control: shows its picture stretched to its own size, forwards clicks and mouse
// moves, and is read by screen readers through its tooltip.
class Afbeelding : public QWidget
{
    Q_OBJECT
public:
    explicit Afbeelding(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

    void setToolTipText(const QString& text);  // also the accessible name
    void setSingleBorder(bool on);

signals:
    void clicked();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    QPixmap m_picture;
    bool m_border = false;
};

} // namespace platform
