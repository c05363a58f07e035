// The notice shown in the window after the start screen, in both languages.
#pragma once

#include <span>
#include <string_view>

namespace app {

inline constexpr int kNoticeLines = 13;  // the rows inside the notice window

// Code page 437 lines of at most 57 characters.
std::span<const std::string_view> noticeText(bool english);

}  // namespace app
