/*
 * Writes a board plan as JSON text by appending piece after piece to one string. BoardSceneJson
 * builds the whole object from the canvas, the sheet table and the drawing. BoardViewSceneJson
 * takes that finished text, reopens it and adds the view's own members. The Append helpers write
 * bare members without the enclosing braces, which lets the main plan and the board under it share
 * them.
 */
#include "scene/SceneJson.h"

#include <cstdio>

namespace hexwright {

// Tries 6 significant digits first and adds one until the text reads back equal, so 0.5 stays
// "0.5" while a third needs 16 digits. Seventeen digits are enough for any finite double, and the
// longest such text, 24 characters, fits the buffer.
std::string SceneNumber(double value) {
    char text[32];
    for (int precision = 6; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, value);
        double back = 0;
        if (std::sscanf(text, "%lf", &back) == 1 && back == value)
            break;
    }
    return text;
}

namespace {

std::string Colour(SceneColour colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

void AppendSprite(std::string& out, const SpriteDraw& sprite) {
    out += '[' + std::to_string(static_cast<int>(sprite.sheet));
    for (const int value : {sprite.source.x, sprite.source.y, sprite.source.width,
                            sprite.source.height, sprite.to.x, sprite.to.y})
        out += ',' + std::to_string(value);
    out += ']';
}

void AppendMark(std::string& out, const MarkShape& mark) {
    out += "{\"box\":[" + SceneNumber(mark.box.x) + ',' + SceneNumber(mark.box.y) + ',' +
           SceneNumber(mark.box.width) + ',' + SceneNumber(mark.box.height) + "]";
    out += ",\"outline\":\"" + Colour(mark.outline) + '"';
    out += ",\"outlineWidth\":" + SceneNumber(mark.outlineWidth);
    out += ",\"fill\":" + (mark.filled ? '"' + Colour(mark.fill) + '"' : std::string("null"));
    out += ",\"label\":" + Quoted(mark.label);
    out += ",\"labelColour\":\"" + Colour(mark.labelColour) + '"';
    out += ",\"labelPixelSize\":" + std::to_string(mark.labelPixelSize);
    out += std::string(",\"labelBold\":") + (mark.labelBold ? "true" : "false") + '}';
}

void AppendCanvas(std::string& out, const BoardScene& scene) {
    out += "\"canvas\":[" + std::to_string(scene.canvas.width) + ',' +
           std::to_string(scene.canvas.height) + ']';
}

void AppendDrawing(std::string& out, const BoardScene& scene) {
    out += "\"sprites\":[";
    for (size_t i = 0; i < scene.sprites.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendSprite(out, scene.sprites[i]);
    }
    out += "],\"marks\":[";
    for (size_t i = 0; i < scene.marks.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendMark(out, scene.marks[i]);
    }
    out += ']';
}

std::string RectMembers(const SceneRect& rect) {
    return std::to_string(rect.x) + ',' + std::to_string(rect.y) + ',' +
           std::to_string(rect.width) + ',' + std::to_string(rect.height);
}

}  // namespace

std::string BoardSceneJson(const BoardScene& scene) {
    std::string out = "{";
    AppendCanvas(out, scene);
    out += ",\"sheets\":[";
    for (int i = 0; i < kSceneSheetCount; ++i) {
        if (i > 0)
            out += ',';
        const auto sheet = static_cast<SceneSheet>(i);
        const SceneSize size = SceneSheetSize(sheet);
        // The name goes in unescaped, unlike a mark's label, so it must hold no quote, backslash
        // or control character. A sheet's place in this array is the number AppendSprite writes
        // first.
        out += "{\"name\":\"" + std::string(SceneSheetName(sheet)) +
               "\",\"width\":" + std::to_string(size.width) +
               ",\"height\":" + std::to_string(size.height) + '}';
    }
    out += "],";
    AppendDrawing(out, scene);
    return out + '}';
}

std::string BoardViewSceneJson(const BoardViewScene& view) {
    std::string out = BoardSceneJson(view.scene);
    // Takes off the closing brace so that more members can follow; this relies on BoardSceneJson
    // ending with exactly that character.
    out.pop_back();
    out += ",\"fills\":[";
    for (size_t i = 0; i < view.fills.size(); ++i) {
        if (i > 0)
            out += ',';
        out += '[' + RectMembers(view.fills[i].rect) + ",\"" + Colour(view.fills[i].colour) + "\"]";
    }
    out += ']';
    if (view.under) {
        // The board below gets no sheet table of its own: its sprites index the one already
        // written.
        out += ",\"under\":{";
        AppendCanvas(out, *view.under);
        out += ',';
        AppendDrawing(out, *view.under);
        out += ",\"to\":[" + RectMembers(view.underTo) + "]}";
    }
    // Scales 0..255 to 0..1: 51 gives 0.2 and 255 gives 1.
    return out + ",\"opacity\":" + SceneNumber(view.opacity / 255.0) + '}';
}

}  // namespace hexwright
