/*
 * Lists the picture pieces that make up the sea frame around a board and appends them to the
 * caller's sprite vector. The size type picks the route: rectangles get a left half, optional
 * strips and a right half, while hexagons get a large frame and, for some types, extra sea tiles.
 * Each piece passes through one planner that writes straight into that vector, so the order of the
 * calls is the order of the sprites.
 */
#include <span>

#include "scene/BoardScene.h"

namespace hexwright {

namespace {

constexpr int kFrameHeight = 553;
constexpr int kFrameLeftWidth = 230;
constexpr int kFrameRightWidth = 231;
constexpr int kStripHeight = 64;
constexpr int kBottomStripY = kFrameHeight - kStripHeight;
constexpr int kOneHexStrip = 74;
constexpr int kTwoHexStrip = 148;

class CFramePlanner {
public:
    explicit CFramePlanner(std::vector<SpriteDraw>& sprites) : sprites_(sprites) {}

    void Copy(ScenePoint to, SceneSheet sheet, SceneRect from) {
        sprites_.push_back({sheet, from, to});
    }

    // Returns the x where the next piece starts.
    int StripPair(int x, int sourceX, int width) {
        Copy({x, 0}, SceneSheet::FrameStrips, {sourceX, 0, width, kStripHeight});
        Copy({x, kBottomStripY}, SceneSheet::FrameStrips,
             {sourceX, kStripHeight, width, kStripHeight});
        return x + width;
    }

    void SeaTile(ScenePoint to) {
        Copy(to, SceneSheet::Tiles, {0, 0, kTileSize.width, kTileSize.height});
    }

    // Pictures 8 and 9 of the tile sheet: two sea hexes side by side.
    void SeaPatch(ScenePoint to) {
        Copy(to, SceneSheet::Tiles,
             {8 * kTileSize.width, 0, 2 * kTileSize.width, kTileSize.height});
    }

    // The sea between the large frame and the smaller hexagons lies on the
    // frame's grid, whatever the board's own origin.
    void SeaTilesAt(std::span<const ScenePoint> gridPoints) {
        for (const ScenePoint& point : gridPoints)
            SeaTile(kFrameGridOrigin + ScenePoint{kHexStepX * point.x, kHexStepY * point.y});
    }

private:
    // Held by reference, so the vector must outlive the planner.
    std::vector<SpriteDraw>& sprites_;
};

// The right half starts where the strips end, so x carries the running edge. Width 15 gives 230 +
// 148 = 378, then + 74 = 452, where the right half is placed.
void PlanRectangleFrame(const CWorldBoard& board, CFramePlanner& plan) {
    plan.Copy({0, 0}, SceneSheet::Frame, {0, 0, kFrameLeftWidth, kFrameHeight});
    int x = kFrameLeftWidth;
    if (board.width >= 13)
        x = plan.StripPair(x, kOneHexStrip, kTwoHexStrip);
    if (board.width >= 17)
        x = plan.StripPair(x, kOneHexStrip, kTwoHexStrip);
    if (board.width % 4 == 3)
        x = plan.StripPair(x, 0, kOneHexStrip);
    plan.Copy({x, 0}, SceneSheet::Frame, {kFrameLeftWidth, 0, kFrameRightWidth, kFrameHeight});
}

void PlanNineRowHexagonFrame(CFramePlanner& plan) {
    // The large frame is cut at source row 262 and its halves are set apart. The upper one ends at
    // 15 + 262 = 277, where the left extension starts; that ends at 277 + 129 = 406, one pixel
    // into the lower half at 405.
    plan.Copy({37, 15}, SceneSheet::LargeFrame, {0, 0, 526, 262});
    plan.Copy({37, 405}, SceneSheet::LargeFrame, {0, 262, 526, 262});
    plan.Copy({599, 255}, SceneSheet::LargeFrame, {525, 176, 157, 172});
    plan.Copy({0, 277}, SceneSheet::FrameExtensions, {0, 0, 83, 129});
    plan.Copy({563, 95}, SceneSheet::FrameExtensions, {84, 0, 120, 160});
    plan.Copy({562, 427}, SceneSheet::FrameExtensions, {204, 0, 120, 160});
}

// Half-column grid units: neighbours in a row differ by 2 in x. These 19 points and the board's 19
// hexes make 38, as many as type 10 has.
constexpr ScenePoint kSizeType6SeaPoints[] = {
    {4, 0},  {6, 0}, {8, 0},  {10, 0}, {3, 1},  {11, 1}, {2, 2}, {12, 2}, {1, 3}, {13, 3},
    {15, 3}, {2, 4}, {12, 4}, {3, 5},  {11, 5}, {4, 6},  {6, 6}, {8, 6},  {10, 6}};
constexpr ScenePoint kSizeType7SeaPoints[] = {{4, 0},  {6, 0},  {8, 0},  {10, 0}, {3, 1},  {11, 1},
                                              {2, 2},  {12, 2}, {1, 3},  {13, 3}, {0, 4},  {14, 4},
                                              {16, 4}, {1, 5},  {13, 5}, {2, 6},  {12, 6}, {3, 7},
                                              {11, 7}, {4, 8},  {6, 8},  {8, 8},  {10, 8}};

void PlanHexagonFrame(const CWorldBoard& board, CFramePlanner& plan) {
    const int type = board.sizeType;
    if (HasNineRowFrame(type)) {
        PlanNineRowHexagonFrame(plan);
    } else {
        plan.Copy({37, 15}, SceneSheet::LargeFrame, {0, 0, 682, 524});
    }
    // The added sea makes up the difference to the full frame: type 8 has 36 hexes and gets a
    // two-hex patch, type 9 has 37 and gets one tile, both reaching 38.
    switch (type) {
        case 6:
            plan.SeaTilesAt(kSizeType6SeaPoints);
            break;
        case 7:
            plan.SeaTilesAt(kSizeType7SeaPoints);
            break;
        case 8:
            plan.SeaPatch({525, 234});
            break;
        case 9:
            plan.SeaTile({600, 234});
            break;
        case 11:
            plan.SeaPatch({562, 298});
            break;
        case 12:
            plan.SeaTile({637, 298});
            break;
        default:
            break;  // 10 and 13 fill their frames completely
    }
}

}  // namespace

// A size type of neither shape adds nothing, and sprites already in the vector stay.
void PlanSeaFrame(const CWorldBoard& board, std::vector<SpriteDraw>& sprites) {
    CFramePlanner plan(sprites);
    if (IsRectangleSize(board.sizeType)) {
        PlanRectangleFrame(board, plan);
    } else if (IsHexagonSize(board.sizeType)) {
        PlanHexagonFrame(board, plan);
    }
}

}  // namespace hexwright
