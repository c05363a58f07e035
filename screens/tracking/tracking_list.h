// The drawing of the tracking list around its rows: where things go on the 80 x 25 screen,
// the colours, the headings, the satellite names with the highlight, the scroll marks, the
// cursor position and rotator status rows, and the selection line.
#pragma once

#include <string>

#include "screens/tracking/tracking_screen.h"
#include "state/program_state.h"
#include "textui/colors.h"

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

namespace screens {

// Clears the screen and writes rows 1 to 21 for the list that starts at `firstSatellite`;
// the range and elevation memories of the satellites shown are cleared, so their Vrel starts
// again from 0 and no signal follows in the next pass.
void redrawTrackingScreen(state::ProgramState& s, int firstSatellite);
// Rewrites the old satellite's name in the normal colours and the new one's in the cursor
// colours; 0 stands for none, and a satellite that is not on screen is left alone.
void moveHighlight(state::ProgramState& s, int oldSatellite, int newSatellite);
void drawStatusLine(state::ProgramState& s);
void drawScrollMarks(state::ProgramState& s);

// After a screen that covered the list: the whole screen written again.
void restoreTrackingScreen(state::ProgramState& s);

// Which satellites lose their range memory when the names are redrawn.
enum class RangeMemoryCleared { CursorSatellite, VisibleSatellites };
// The names redrawn after a scroll or a search; the sound stays off until the pass has ended.
void redrawListNames(state::ProgramState& s, TrackingLoop& loop, RangeMemoryCleared cleared);
void muteUntilPassEnd(state::ProgramState& s, TrackingLoop& loop);

// Screen row of a satellite, or 0 when it is not on screen.
int screenRowOf(const state::ProgramState& s, int satellite);

// The colours of the tracking list and its menu bar, in the colour and the monochrome form.
// Colour slots of colorMap, by name.
namespace slot = textui::color;

// The colours of a row's values: a satellite above the horizon, one about to rise, or neither.
enum class RowColors { Normal, AboutToRise, AboveHorizon };

// Text and background colour through colorMap.
void setColorPair(state::ProgramState& s, int foregroundSlot, int backgroundSlot);
void setNormalColors(state::ProgramState& s);
void setCursorColors(state::ProgramState& s);  // the highlighted satellite's name
void setRowColors(state::ProgramState& s, RowColors colors);
// Only the text colour, through colorMap; left out in the monochrome form.
void setAccentColor(state::ProgramState& s, int colorSlot);

// Rows 1 to 3 of the tracking list: the heading lines and the column headings of the
// single-site and the two-site layout.
void drawTrackingHeadings(state::ProgramState& s);

// The selection line: what Enter would do, shown on the status line.
std::string selectionText(bool english, int menuItem, bool predicting, bool twoSiteMode,
                          const std::string& satelliteName);
// For the current menu item and the cursor satellite.
std::string selectionText(const state::ProgramState& s);

}  // namespace screens
