#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace nep {

// Answers the next modal dialog of type T that a blocking call opens, from inside that call's
// event loop. It looks every few milliseconds until the dialog is up, so it never acts before
// the dialog is shown. A modal dialog of another type, or none at all within `binnenMs`, is
// recorded as a test failure and the dialog up (if any) is rejected: the test fails instead of
// hanging in the blocking call.
template <class T>
class ModaalAntwoord
{
public:
    explicit ModaalAntwoord(std::function<void(T*)> antwoord, int binnenMs = 20000)
        : m_antwoord(std::move(antwoord))
        , m_grens(binnenMs)
    {
        m_kijker.setInterval(5);
        QObject::connect(&m_kijker, &QTimer::timeout, [this] { kijk(); });
        m_kijker.start();
    }
    // A blocking call that returned without ever opening the dialog is a failure too.
    ~ModaalAntwoord()
    {
        if (!m_beantwoord && !m_gefaald)
            ADD_FAILURE() << "the expected modal dialog never opened";
    }
    bool beantwoord() const { return m_beantwoord; }

private:
    void kijk()
    {
        QWidget* modaal = QApplication::activeModalWidget();
        if (auto* dialoog = qobject_cast<T*>(modaal)) {
            m_kijker.stop();
            m_beantwoord = true;
            m_antwoord(dialoog);
            return;
        }
        if (modaal == nullptr && !m_grens.hasExpired())
            return;
        m_kijker.stop();
        m_gefaald = true;
        ADD_FAILURE() << (modaal ? "another modal dialog is open: " + modaal->objectName().toStdString()
                                 : std::string("no modal dialog appeared"));
        if (auto* dialoog = qobject_cast<QDialog*>(modaal))
            dialoog->reject();
    }

    std::function<void(T*)> m_antwoord;
    QDeadlineTimer m_grens;
    QTimer m_kijker;
    bool m_beantwoord = false;
    bool m_gefaald = false;
};

// While it lives, no modal dialog may open: one that does is recorded as a test failure and
// rejected, so that a blocking call that opened it returns instead of hanging the test.
class GeenModaal
{
public:
    GeenModaal()
    {
        m_kijker.setInterval(5);
        QObject::connect(&m_kijker, &QTimer::timeout, [] {
            QWidget* modaal = QApplication::activeModalWidget();
            if (modaal == nullptr)
                return;
            ADD_FAILURE() << "a modal dialog opened: \"" << modaal->windowTitle().toStdString() << "\"";
            if (auto* dialoog = qobject_cast<QDialog*>(modaal))
                dialoog->reject();
            else
                modaal->close();
        });
        m_kijker.start();
    }

private:
    QTimer m_kijker;
};

} // namespace nep
