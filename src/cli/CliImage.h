#pragma once

#include <optional>
#include <string>

#include "board/WorldBoard.h"
#include "board/WorldState.h"
#include "scene/BoardScene.h"
#include "setup/SetupWords.h"

namespace hexwright {

// An image of a finished board: a PDF, or a picture in the named format
// ("jpeg", "jpg", "png", "bmp"), else in the format of the file's extension,
// else as PNG; drawn scale times larger (a PDF at 4 when no scale is given),
// with the balance marks when asked for, and a PDF with the share link as a
// QR code when one is given, and a setup sheet page when one is given.
struct WorldImageRequest {
    const CWorldBoard& board;
    std::string path;
    bool pdf = false;
    std::optional<std::string> formatName;
    std::optional<int> scale;
    MarkOptions marks;
    std::string shareLink;
    const SetupSheetText* setupSheet = nullptr;
    // Where given, the image is the board view of this world instead, as the
    // window shows it in its view mode (a picture, never a PDF).
    const WorldState* view = nullptr;
};

// Writes the image. Returns an error text for the user, empty on success.
std::string WriteWorldImage(const WorldImageRequest& request);

// The drawing lives in a module of its own, opened only when an image is
// asked for: the toolkit's graphics libraries take longer to load than a
// world takes to build. The module exports this C function.
inline constexpr char kImageModuleEntry[] = "hexwright_write_world_image";
using ImageModuleEntry = void (*)(const WorldImageRequest& request, std::string& error);

}  // namespace hexwright
