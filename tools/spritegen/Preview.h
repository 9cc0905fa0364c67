#pragma once

#include <QString>

namespace hexwright::art {

struct SheetSet;

// Composes a sample board of every size type from the sheets the way the
// board view places them, saves preview-<type>.png into directory, and checks
// that the placed sea frame pieces reproduce the whole frame they were cut
// from. Returns false if a frame does not join up.
bool WritePreviews(const SheetSet& sheets, const QString& directory);

}  // namespace hexwright::art
