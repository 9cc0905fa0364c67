#pragma once

// Numbers of the window's own objects, which the core never sees: the main
// dialog's controls that hold no setting, the About box's link and the menu
// commands (the window keeps and names each QAction by its number). They join
// the control identifiers of settings/ControlIds.h and share their numbering.
namespace hexwright::ControlId {

// Main dialog controls that hold no setting.
inline constexpr int kBoardView = 1000;
inline constexpr int kBuildButton = 1033;
inline constexpr int kWorldCodeEdit = 1034;
inline constexpr int kLoadCodeButton = 1035;
inline constexpr int kConfigTabs = 1036;

// About box.
inline constexpr int kAboutLink = 1055;

// Menu commands and accelerators.
inline constexpr int kLoadWorldCodeCommand = 32771;
inline constexpr int kSaveWorldCodeCommand = 32772;
inline constexpr int kSaveWorldImageCommand = 32773;
inline constexpr int kPrintWorldImageCommand = 32774;
inline constexpr int kLoadSettingsCommand = 32775;
inline constexpr int kSaveSettingsCommand = 32776;
inline constexpr int kResetSettingsCommand = 32777;
inline constexpr int kExitCommand = 32778;
inline constexpr int kAboutCommand = 32779;
inline constexpr int kToggleConfigurationCommand = 32780;
inline constexpr int kBuildWorldCommand = 32781;
inline constexpr int kBalancedBuildsCommand = 32782;
inline constexpr int kWorldStatisticsCommand = 32783;
inline constexpr int kBalanceMarksCommand = 32784;
inline constexpr int kBackCommand = 32785;
inline constexpr int kForwardCommand = 32786;
inline constexpr int kCopyShareLinkCommand = 32787;
inline constexpr int kSetupSheetCommand = 32788;

}  // namespace hexwright::ControlId
