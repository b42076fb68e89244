#pragma once

// Entry of the shared component library: makes its icons, QML modules and
// English catalogue available to the process.
class TavoraEssentials
{
public:
    TavoraEssentials() = default;
    TavoraEssentials &operator=(const TavoraEssentials &) { return *this; }
    TavoraEssentials &operator=(TavoraEssentials &&) noexcept { return *this; }

    // Call once before the first QML engine loads a file that imports one of the
    // modules (then add the import path "qrc:/Modules"). Repeating it is harmless.
    static void init();
};
