#pragma once

namespace TavoraEssentials {
// Registers the library's QML modules and types.
void init();
}
