#include "TavoraEssentials.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the bundle's registration function and must be used
// outside any namespace. Loading the library registers the bundles already;
// registering a bundle again changes nothing.
static void registerIconBundle()
{
    Q_INIT_RESOURCE(essentials_icons);
}

static void registerModuleBundle()
{
    Q_INIT_RESOURCE(essentials_modules);
}

static void registerLanguageBundle()
{
    Q_INIT_RESOURCE(essentials_language);
}

void TavoraEssentials::init()
{
    registerIconBundle();
    registerModuleBundle();
    registerLanguageBundle();
}
