#pragma once

#include <QCoreApplication>
#include <QTranslator>
#include <QtGlobal>

// Installs the catalogue that the environment variable `variable` names, so that
// a test's screenshots show the program's texts and not the bare keys. Without
// the variable nothing is installed; a catalogue that does not load is reported.
inline void installTestCatalogue(const char *variable)
{
    const QString catalogue = qEnvironmentVariable(variable);
    if (catalogue.isEmpty())
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(catalogue))
        QCoreApplication::installTranslator(translator);
    else
        qWarning("catalogue %s not loaded", qPrintable(catalogue));
}
