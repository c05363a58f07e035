// Where the tracking list puts things on the 80 x 25 screen (columns and rows from 1).
#pragma once

namespace screens::layout {

inline constexpr int kHeadingRow = 1;
inline constexpr int kSubheadingRow = 2;
inline constexpr int kColumnHeadingRow = 3;
inline constexpr int kUpMarkRow = 4;  // also the rule above the list
inline constexpr int kFirstListRow = 5;
inline constexpr int kMaxListRows = 16;
inline constexpr int kDownMarkRow = 21;
inline constexpr int kMenuRow = 22;
inline constexpr int kCursorPositionRow = 24;
inline constexpr int kRotorStatusRow = 25;

inline constexpr int kMarkColumn = 1;
inline constexpr int kNameColumn = 2;
inline constexpr int kNameWidth = 11;
inline constexpr int kNameLastColumn = kNameColumn + kNameWidth - 1;
inline constexpr int kValuesColumn = 13;
inline constexpr int kSecondSiteValuesColumn = 35;  // two-site layout

inline constexpr int kRuleColumn = 2;
inline constexpr int kRuleWidth = 78;

inline constexpr int kCursorPositionColumn = 2;
inline constexpr int kCursorPositionWidth = 8;  // up to the status line at column 10
inline constexpr int kRotorStatusColumn = 50;
inline constexpr int kRotorStatusWidth = 31;  // to the row's end

// Menu item i (1..6) starts at column kMenuItemPitch * i - kMenuItemOffset.
inline constexpr int kMenuItemPitch = 13;
inline constexpr int kMenuItemOffset = 10;

inline constexpr char kUpArrow = 24;
inline constexpr char kDownArrow = 25;
inline constexpr char kMark = '*';

}  // namespace screens::layout
