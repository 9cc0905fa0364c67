#pragma once

#include <QString>
#include <string>

namespace hexwright {

// A text of the configuration model (a list entry, a label) in the window's
// language. The model speaks English only, because the settings text and the
// command-line tool read its words; the window translates them as it shows
// them. A label of the form "Sea Tiles: 12/30" is translated by its name and
// its figures are written as the language writes numbers.
QString ModelText(const std::string& text);

// A dialog template's or menu's text in the window's language.
QString TemplateText(const char* text);

}  // namespace hexwright
