// Direct cell output for the fixed rows of the tracking list.
#include "screens/cell_text.h"

#include "textui/console.h"

namespace screens {

void putText(state::ProgramState& s, int column, int row, std::string_view text) {
    textui::putCells(s.kit, column, row, text, s.kit.textAttr);
}

void clearRowFrom(state::ProgramState& s, int column, int row) {
    for (; column <= platform::kScreenColumns; ++column)
        textui::putCell(s.kit, column, row, platform::Cell{' ', s.kit.textAttr});
}

}  // namespace screens
