#include "pictures.h"
#include "style.h"
namespace artgen {
#define PENDING(name) void name(Canvas& c, const Art& art) { Chalkboard(c, art); }

PENDING(DrawMainHelp1) PENDING(DrawMainHelp2) PENDING(DrawConfigHelp1) PENDING(DrawConfigHelp2)
PENDING(DrawPlayHelp) PENDING(DrawEditHelp1) PENDING(DrawEditHelp2)

}
