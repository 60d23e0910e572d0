#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform {

// A picture compiled into the program (":/art/..."), at its design size. The same name always
// gives the same pixmap, so a copy of it (one image handing its picture to another) is still
// known as this picture.
QPixmap prent(const QString& name);

// The vector source (":/art/src/<name>.svg") of a picture handed out by prent(), or the empty
// text for any other picture, or for one that was drawn without a vector source.
QString vectorBron(const QPixmap& picture);

// The short name of a picture handed out by prent(): its file name without extension ("goed"),
// or the empty text for any other picture.
QString prentNaam(const QPixmap& picture);

// The picture as it should be drawn into `shown` logical pixels on a surface with the given
// device pixel ratio. At ratio 1, and for pictures without a vector source, this is the picture
// itself; otherwise its vector source is rendered afresh at the device's own pixel size, so the
// picture stays sharp at 1.5x and 2x. The result carries the ratio (its logical size is `shown`).
QPixmap scherpePrent(const QPixmap& picture, QSize shown, qreal ratio);

// A vector source rendered at `shown` logical pixels and the given ratio (a null pixmap when the
// source cannot be read).
QPixmap tekenVector(const QString& svgPath, QSize shown, qreal ratio);

// The hand pointer shown over the arrows and the links: its hot spot lies on the fingertip,
// at 13, 5 of its 32 x 32 pixels. handCursor() is sharp on the primary screen, handCursorBij()
// on a screen with the given device pixel ratio.
QCursor handCursor();
QCursor handCursorBij(qreal ratio);

// The program's icon in sizes from 16 to 128, for window title bars, task bars and switchers.
QIcon programmaIcoon();

} // namespace platform
