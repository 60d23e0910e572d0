#include "Venster.h"

#include "Bestand.h"

#include <QEvent>
#include <QGuiApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>

#ifdef TUVRIK_HAS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace platform {

void zonderControlBox(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

namespace {

#ifdef TUVRIK_HAS_XCB
// _NET_WM_STATE, _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER, asked of the X server
// in one round trip when a window first needs them and kept for the run; null while any is
// missing.
const xcb_atom_t* taakbalkAtomen(xcb_connection_t* verbinding)
{
    static xcb_atom_t atomen[3] = {};
    if (atomen[0] != XCB_ATOM_NONE && atomen[1] != XCB_ATOM_NONE && atomen[2] != XCB_ATOM_NONE)
        return atomen;
    const char* const namen[3] = { "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER" };
    xcb_intern_atom_cookie_t vragen[3];
    for (int i = 0; i < 3; ++i)
        vragen[i] = xcb_intern_atom(verbinding, 0, static_cast<uint16_t>(std::strlen(namen[i])), namen[i]);
    bool alle = true;
    for (int i = 0; i < 3; ++i) {
        xcb_intern_atom_reply_t* antwoord = xcb_intern_atom_reply(verbinding, vragen[i], nullptr);
        atomen[i] = antwoord ? antwoord->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        alle = alle && atomen[i] != XCB_ATOM_NONE;
        std::free(antwoord);
    }
    return alle ? atomen : nullptr;
}
#endif

// Asks, just before a window is mapped, to be left out of the taskbar and the pager. The window
// manager reads _NET_WM_STATE when the window is mapped; Qt keeps states already set there.
class TaakbalkFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            zetStaat(static_cast<QWidget*>(object));
        return false;
    }

private:
    static void zetStaat(QWidget* window)
    {
#ifdef TUVRIK_HAS_XCB
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle())
            return;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* verbinding = x11 ? x11->connection() : nullptr;
        if (!verbinding)
            return;
        const xcb_atom_t* atomen = taakbalkAtomen(verbinding);
        if (!atomen)
            return;
        xcb_change_property(verbinding, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()), atomen[0],
                            XCB_ATOM_ATOM, 32, 2, atomen + 1);
        xcb_flush(verbinding);
#else
        (void)window;
#endif
    }
};

} // namespace

void zonderTaakbalk(QWidget* window)
{
    window->installEventFilter(new TaakbalkFilter(window));
}

void plaatsKader(QWidget* window, QPoint frameTopLeft)
{
    QWindow* handle = window->windowHandle();
    if (window->isVisible() && handle) {
        // The window manager's frame is known now: the inner area goes that far in from the point.
        const QMargins rand = handle->frameMargins();
        window->setGeometry(QRect(frameTopLeft + QPoint(rand.left(), rand.top()), window->size()));
    } else {
        // Not shown yet: the window manager puts the frame at the point when the window opens.
        window->move(frameTopLeft);
    }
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

QImage leesFoto(const QString& path, const QSize& shownSize)
{
    // Only a regular file of a photograph's size is decoded; anything else shows nothing.
    const std::optional<QByteArray> inhoud = leesBestand(path, kMaxFoto);
    if (!inhoud || inhoud->isEmpty())
        return QImage();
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
    return reader.read();
}

QPixmap laadFoto(const QString& path, const QSize& shownSize)
{
    const QImage image = leesFoto(path, shownSize);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace platform
