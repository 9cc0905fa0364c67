/*
 * Writes the setup sheet and the guided steps of one board as a single JSON object. SetupPageJson
 * lays the board out once and gives that layout to the sheet and to both step lists, so that they
 * rest on the same rows. GuideStepsJson joins each step's words with scene geometry: the box
 * around what it lights and the outlines of its hexes. The JSON is put together by hand, so texts
 * go through JsonString and commas depend on position.
 */
#include "web/SetupPageJson.h"

#include <algorithm>

#include "balance/JsonText.h"
#include "scene/SceneGeometry.h"
#include "scene/SceneJson.h"
#include "setup/SetupGuide.h"
#include "setup/SetupWords.h"

namespace hexwright {

namespace {

std::string SectionJson(const SheetSection& section) {
    std::string json = "{\"heading\":" + JsonString(section.heading) + ",\"lines\":[";
    for (size_t i = 0; i < section.lines.size(); ++i)
        json += (i == 0 ? "" : ",") + JsonString(section.lines[i]);
    return json + "]}";
}

std::string GuideStepsJson(const CWorldBoard& board, const SetupLayout& layout, bool byRows,
                           const WordLookup& lookup) {
    std::string json = "[";
    for (const GuideStep& step : GuideSteps(board, layout, byRows, lookup)) {
        // The box starts inside out, so the first call of cover sets both corners. With 1 << 30
        // instead of the largest int, high - low stays within int even if nothing is covered: it
        // is then -2147483648.
        ScenePoint low{1 << 30, 1 << 30};
        ScenePoint high{-(1 << 30), -(1 << 30)};
        // Grows the box to hold a picture given by its top left corner and size. Pictures 80 wide
        // at x 0 and x 100 leave low.x at 0 and high.x at 180, so the area is 180 wide.
        const auto cover = [&](ScenePoint corner, SceneSize size) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x + size.width),
                    std::max(high.y, corner.y + size.height)};
        };
        for (const HexPosition hex : step.hexes)
            cover(HexBoxPoint(board, hex.x, hex.y), kTileSize);
        // The harbour widens the same box, so a step with both hexes and a harbour would get one
        // area around them all.
        if (step.harbour) {
            const HexPosition at = *step.harbour;
            cover(PortPoint(board, at.x, at.y, board.PortDirectionAt(at.x, at.y)), kPortSize);
        }
        // The first hex gives the row for the whole step; without hexes there is no place, and the
        // row is written as -1.
        const std::optional<LayoutPlace> place =
            step.hexes.empty() ? std::nullopt : layout.PlaceOf(step.hexes.front());
        // Before the first step json holds only the opening bracket, so its size tells whether a
        // comma is due.
        json += json.size() == 1 ? "{\"what\":" : ",{\"what\":";
        json += JsonString(step.what);
        json += ",\"where\":";
        json += JsonString(step.where);
        json += ",\"row\":";
        json += std::to_string(place ? place->row : -1);
        // The first separator also closes the row and opens the array; after one figure it becomes
        // a plain comma.
        const char* separator = ",\"area\":[";
        for (const int figure : {low.x, low.y, high.x - low.x, high.y - low.y}) {
            json += separator;
            json += std::to_string(figure);
            separator = ",";
        }
        json += "],\"outlines\":[";
        for (size_t i = 0; i < step.hexes.size(); ++i) {
            json += i == 0 ? "[" : ",[";
            // The separator still holds a comma from the area or the hex before, and an outline
            // must not begin with one.
            separator = "";
            for (const ScenePointF corner : HexCorners(board, step.hexes[i].x, step.hexes[i].y)) {
                json += separator;
                json += SceneNumber(corner.x);
                json += ",";
                json += SceneNumber(corner.y);
                separator = ",";
            }
            json += "]";
        }
        json += "]}";
    }
    return json + "]";
}

}  // namespace

std::string SetupPageJson(const CWorldBoard& board, const std::optional<SetSelection>& sets,
                          const WordLookup& lookup) {
    const SetupLayout layout = LayOutBoard(board);
    const SetupSheetText sheet = WriteSetupSheet(board, ListSetup(board, sets), layout, lookup);
    std::string json = "{\"sheet\":{\"title\":" + JsonString(sheet.title) + ",\"pieces\":[";
    for (size_t i = 0; i < sheet.pieces.size(); ++i)
        json += (i == 0 ? "" : ",") + SectionJson(sheet.pieces[i]);
    const SceneSize canvas = CanvasSize(board);
    return json + "],\"rows\":" + SectionJson(sheet.rows) +
           ",\"harbours\":" + SectionJson(sheet.harbours) + "},\"canvas\":[" +
           std::to_string(canvas.width) + "," + std::to_string(canvas.height) +
           "],\"steps\":" + GuideStepsJson(board, layout, false, lookup) +
           ",\"rowSteps\":" + GuideStepsJson(board, layout, true, lookup) + "}";
}

}  // namespace hexwright
