#pragma once

#include <QObject>
#include <QString>

// Puts the help style sheet into a help page's HTML (published as `csshelper`).
class CssHelper : public QObject
{
    Q_OBJECT

public:
    explicit CssHelper(QObject *parent = nullptr);

    // Inserts the head with the style sheet after every "<html>" of the text.
    Q_INVOKABLE QString appentCss(const QString &text);
};
