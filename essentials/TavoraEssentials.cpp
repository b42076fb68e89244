#include "TavoraEssentials.h"

namespace TavoraEssentials {
void init()
{
}
}
