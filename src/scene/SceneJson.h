#pragma once

#include <string>

#include "scene/BoardScene.h"
#include "scene/BoardViewPlan.h"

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

// The board view's plan as the same JSON, with
//   "fills":[[x,y,width,height,"#rrggbb"],...]  drawn before the sprites,
//   "under":{"canvas":[w,h],"sprites":[...],"marks":[...],"to":[x,y,w,h]}
//            only where a board lies under the faded plan,
//   "opacity":0..1  of the plan (on its background) over what lies under it.
std::string BoardViewSceneJson(const BoardViewScene& view);

}  // namespace hexwright
