#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every message logged while it lives, so a test can check the exact
// lines and that nothing else was written.
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(LogCapture const &) = delete;
    LogCapture &operator=(LogCapture const &) = delete;

    QStringList messages() const { return lines(); }

private:
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    static void handle(QtMsgType, QMessageLogContext const &, QString const &message) { lines().append(message); }

    QtMessageHandler m_previous = nullptr;
};
