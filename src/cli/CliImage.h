#pragma once

#include <optional>
#include <string>

#include "board/WorldBoard.h"
#include "scene/BoardScene.h"

namespace hexwright {

// Writes the finished board as an image: in the named format ("jpeg", "jpg",
// "png", "bmp", "pdf"), else in the format of the file's extension, else as
// PNG; drawn scale times larger (a PDF at 4 when no scale is given), with the
// balance marks when asked for, and a PDF with the share link as a QR code
// when one is given. Returns an error text for the user, empty on success.
std::string WriteWorldImage(const CWorldBoard& board, const std::string& path,
                            const std::optional<std::string>& formatName, std::optional<int> scale,
                            MarkOptions marks, const std::string& shareLink = {});

}  // namespace hexwright
