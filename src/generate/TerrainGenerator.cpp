#include "generate/TerrainGenerator.h"

namespace hexwright {

void BuildTerrain(BuildContext&, TilePool&, int, double) {}

}  // namespace hexwright
