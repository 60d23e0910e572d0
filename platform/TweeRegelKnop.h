#pragma once

#include <QPushButton>

namespace platform {

// A push button whose caption wraps at word boundaries when it is wider than the button, as a
// long caption must on a two-line face. "&" still marks the Alt shortcut.
class TweeRegelKnop : public QPushButton
{
    Q_OBJECT
public:
    TweeRegelKnop(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
