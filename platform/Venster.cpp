#include "Venster.h"

#include "Bestand.h"

#include <QGuiApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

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
    // Only a regular file of a photograph's size is decoded; anything else shows nothing.
    const std::optional<QByteArray> inhoud = leesBestand(path, kMaxFoto);
    if (!inhoud || inhoud->isEmpty())
        return QPixmap();
    QBuffer bron;
    bron.setData(*inhoud);
    bron.open(QIODevice::ReadOnly);
    // Read as the format its name gives, as the file name would have told the reader.
    QImageReader reader(&bron, QFileInfo(path).suffix().toLatin1());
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

} // namespace platform
