#pragma once

#include <QImage>

namespace hexwright::art {

// The program icon at size x size: three land tiles (with a chip from 64 px),
// or plain coloured hexes at the small sizes where detail would blur.
QImage DrawProgramIcon(int size);

// The About box picture: 64 x 64, opaque, 24 bits per pixel.
QImage DrawAboutPicture();

}  // namespace hexwright::art
