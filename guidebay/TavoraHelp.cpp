#include "TavoraHelp.h"

TavoraHelp::TavoraHelp(QObject *parent)
    : QObject(parent)
{
}
