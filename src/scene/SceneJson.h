#pragma once

#include <string>

#include "scene/BoardScene.h"

namespace hexwright {

// The plan as JSON for the page's canvas painter:
//   {"canvas":[width,height],
//    "sheets":[{"name":"frame","width":461,"height":553},...],  by index
//    "sprites":[[sheet,sourceX,sourceY,width,height,toX,toY],...],
//    "marks":[{"box":[x,y,width,height],"outline":"#rrggbb","outlineWidth":w,
//              "fill":"#rrggbb" or null,"label":"text","labelColour":"#rrggbb",
//              "labelPixelSize":n,"labelBold":true},...]}
// All in canvas units, in drawing order.
std::string BoardSceneJson(const BoardScene& scene);

// A canvas figure in JSON: the shortest text that reads back as the same
// double.
std::string SceneNumber(double value);

}  // namespace hexwright
