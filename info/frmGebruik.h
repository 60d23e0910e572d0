#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace platform {
class Afbeelding;
class Label;
}

// The agreement screen: the maker's usage agreement in a read-only text box, the logo, and two
// contact links (a new e-mail to the maker, the maker's web site). It is opened from the main
// screen, which stays hidden meanwhile; agreeing shows that same main screen again and closes
// this one. The window releases itself when it closes.
class frmGebruik : public QWidget
{
    Q_OBJECT
public:
    // hoofdscherm: the window that opened this screen and is shown again on agreeing.
    explicit frmGebruik(QWidget* hoofdscherm, QWidget* parent = nullptr);

    platform::Afbeelding* imgMiravo = nullptr;
    platform::Label* lblEmail = nullptr;
    platform::Label* lblMail = nullptr;
    platform::Label* lblWebsite = nullptr;
    platform::Label* lblURL = nullptr;
    platform::Label* lblGebruik = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdSluit = nullptr;
    platform::Afbeelding* curHand = nullptr;

    // The build's three addresses.
    static QString contactAdres();
    static QString getoondAdres();
    static QString geopendAdres();
    static QString mailOnderwerp();

    // What the two links hand to the system.
    static QUrl mailAdres();
    static QUrl webAdres();

    // The agreement as it is stored (Windows-1252, CR LF), and decoded.
    static QByteArray overeenkomstBestand();
    static QString overeenkomst();

signals:
    void akkoord();   // cmdSluit: the main screen is back, this screen closes

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bouwScherm();
    void sluitMetAkkoord();

    QPointer<QWidget> m_hoofdscherm;
    QWidget* m_focusRand = nullptr;   // the mark around a link that has the keyboard focus
    bool m_sluitenToegestaan = false;
};
