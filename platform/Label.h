#pragma once

#include <QColor>
#include <QLabel>

namespace platform {

// A label as the screens use it: plain text only (a name typed by the child is never read as
// markup), transparent unless given a background, optionally sizing itself to its text while
// keeping its top edge and its left edge (its right edge when it is right-aligned).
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

    // A wrapped text whose phrases are set apart by runs of blanks: each run of two or more blanks
    // ends a line, as the blanks were meant to fill the rest of it. The text itself is unchanged.
    void setLineBreakAtBlankRuns(bool on);

    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);   // an opaque background
    void setSingleBorder(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToText();
    // The text as it is laid out: with a line break for each run of blanks when that is on.
    QString laidOutText() const;

    bool m_autoSize = false;
    bool m_breakAtBlankRuns = false;
};

} // namespace platform
