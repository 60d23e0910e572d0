#pragma once

#include <QColor>
#include <QLabel>

namespace platform {

// A label as the screens use it: plain text only (a name typed by the child is never read as
// markup), transparent unless given a background, optionally sizing itself to its text while
// keeping its left and top edges.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    Label(const QString& text, QWidget* parent);

    // A label at a fixed place with its font, text colour and alignment.
    static Label* maak(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
                       const QColor& color, Qt::Alignment align = Qt::AlignLeft);

    void setText(const QString& text);

    void setAutoSize(bool on);
    bool autoSize() const { return m_autoSize; }

    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);   // an opaque background
    void setSingleBorder(bool on);

private:
    void fitToText();

    bool m_autoSize = false;
};

} // namespace platform
