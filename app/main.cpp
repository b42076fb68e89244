#include "Startup.h"

#include <QUrl>

// The plain process entry: arguments go unchanged to the application object.
int main(int argc, char *argv[])
{
    return Startup::run(argc, argv, QUrl(QStringLiteral("qrc:/main.qml")));
}
