#pragma once

// The File menu's commands as the frame and the document receive them.
inline constexpr int NewCommand = 57600;
inline constexpr int OpenCommand = 57601;
inline constexpr int SaveCommand = 57603;
inline constexpr int SaveAsCommand = 57604;
