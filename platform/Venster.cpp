#include "Venster.h"

#include <QGuiApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

// Resource initialisation must happen outside any namespace.
static void laadArtBron()
{
    Q_INIT_RESOURCE(art);
}

namespace platform {

void zonderControlBox(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void toonGemaximaliseerd(QWidget* window)
{
    if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

void centreer(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

QString invoerVak(QWidget* parent, const QString& prompt, const QString& title)
{
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Annuleren"));
    box.setWindowFlags(box.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.textValue();
}

QMessageBox* toonMelding(QWidget* parent, const QString& text, const QString& title)
{
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box->show();
    return box;
}

QPixmap laadFoto(const QString& path, const QSize& shownSize)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && shownSize.isValid() && !shownSize.isEmpty()
        && (full.width() > shownSize.width() || full.height() > shownSize.height()))
        reader.setScaledSize(shownSize);   // large JPEGs are decoded straight at the shown size
    const QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image);
}

QPixmap prent(const QString& name)
{
    // The pictures live in this static library; pull them in on first use.
    static const bool geladen = (laadArtBron(), true);
    (void)geladen;
    // Read as the format its name gives: a reader left to guess the format loads every image
    // plugin there is, which costs the program's first window a noticeable time.
    QImageReader reader(QStringLiteral(":/art/") + name, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QCursor handCursor()
{
    const QPixmap hand = prent(QStringLiteral("hand.png"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, 13, 5);
}

} // namespace platform
