#include "generate/DiceIslands.h"

namespace hexwright {

void BuildDiceIslands(BuildContext&, TilePool&, int, int, int, int, int, int, int, int) {}
bool DropIsland(const CWorldBoard&, CWorldBoard&) { return false; }
void AddCoast(BuildContext&, int&) {}

}  // namespace hexwright
