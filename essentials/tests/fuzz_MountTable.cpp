// Feeds arbitrary bytes to the mount table reader: it must neither crash nor hang.
#include "LinuxDriveProbe.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    const auto mounts = LinuxDriveProbe::parseMountTable(text);
    for (const auto &mount : mounts) {
        if (!mount.mountPoint.startsWith(QLatin1Char('/')))
            __builtin_trap();
    }
    return 0;
}
