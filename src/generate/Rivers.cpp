#include "generate/Rivers.h"

namespace hexwright {

void BuildRivers(BuildContext&, TilePool&, int, int, int, int) {}
void CarveRiver(BuildContext&, int&) {}
void LineBanks(BuildContext&, TilePool&) {}

}  // namespace hexwright
