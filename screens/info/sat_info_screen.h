// The satellite's notes: its section of SATINFO.ENG (English) or SATINFO.TXT (German), shown
// and edited in the text editor.
#pragma once

#include "editor/line_list.h"
#include "state/program_state.h"

namespace screens {

void satInfoScreen(state::ProgramState& s, int satellite);

// The line number (node, from 1) of the section header for the name in the loaded text, or 0.
// A header starts a file line; the pieces a long line is cut into are not looked at.
int sectionLine(const editor::LineList& text, const std::string& name);

}  // namespace screens
