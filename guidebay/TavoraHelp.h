#pragma once

#include <QObject>

class TavoraHelp : public QObject
{
    Q_OBJECT
public:
    explicit TavoraHelp(QObject *parent = nullptr);
};
