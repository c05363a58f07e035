// The 80 x 25 text screen as the window shows it: 640 x 400 pixels in the VGA palette, each
// cell an 8 x 16 glyph in its attribute's colours, and the cursor as the PC draws it.
#pragma once

#include "platform/png_file.h"
#include "platform/screen_buffer.h"

namespace platform {

inline constexpr int kTextPictureWidth = 640;
inline constexpr int kTextPictureHeight = 400;

// Into `picture` (resized to 640 x 400 when needed), so the window redraws without allocating.
// With `before`, the screen the picture shows now, only the changed cells and the cursor's old
// and new cell are drawn. Returns the text rows drawn: bit r - 1 for row r.
std::uint32_t drawTextScreen(const ScreenBuffer& screen, IndexedPicture& picture,
                             const ScreenBuffer* before = nullptr);

}  // namespace platform
