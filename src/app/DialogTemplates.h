#pragma once

#include <cstddef>
#include <span>

namespace hexwright {

enum class ItemKind {
    TabControl,
    GroupBox,
    Label,
    ComboBox,
    Slider,
    PushButton,
    Edit,
    BoardView,
};

enum class TextAlign { Left, Centre, Right };

// One control of a dialog template; position and size in dialog units. A
// combo box's height is that of its dropped list.
struct DialogItem {
    int id;  // -1 for controls nobody addresses
    ItemKind kind;
    const char* text;
    int x, y, cx, cy;
    TextAlign align = TextAlign::Left;
};

// Main dialog, in template order, which is also the tab order.
inline constexpr int kMainDialogWidthDlu = 564;
inline constexpr int kMainDialogHeightDlu = 485;
std::span<const DialogItem> MainDialogTemplate();

// The four configuration pages, 148 x 84 units.
std::span<const DialogItem> SetsPageTemplate();
std::span<const DialogItem> LandPoolPageTemplate();
std::span<const DialogItem> NumberPoolPageTemplate();
std::span<const DialogItem> PortPoolPageTemplate();

// A menu entry: a command, or a separator where id is 0.
struct MenuItem {
    int id;
    const char* text;
    const char* shortcut;  // its keyboard shortcut, or nullptr
    bool checkable = false;
};

struct MenuTemplate {
    const char* title;
    std::span<const MenuItem> items;
};

std::span<const MenuTemplate> MainMenuTemplate();
// The View menu's place in the menu bar; the language menu ends it.
inline constexpr size_t kViewMenuIndex = 1;

// The property of a menu's or command's QAction that holds its template
// text, the source of its translations.
inline constexpr const char* kSourceTextProperty = "sourceText";

}  // namespace hexwright
