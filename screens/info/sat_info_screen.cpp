// The information text: found in the text as the editor holds it, opened at the satellite's
// header (or at the end, where a section can be added), written back only when changed.
#include "screens/info/sat_info_screen.h"

#include <string_view>

#include "editor/edit_file.h"
#include "editor/line_file.h"
#include "editor/memory_rule.h"
#include "files/bulletin_search.h"
#include "files/key_line.h"
#include "files/observer_file.h"
#include "files/world_map.h"
#include "platform/cp437.h"
#include "platform/file_system.h"
#include "platform/safe_save.h"
#include "screens/tracking/tracking_colors.h"
#include "textui/boxes.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"
#include "textui/windows.h"

namespace screens {

namespace {

using namespace platform::literals;

constexpr int kInfoLeft = 15, kInfoTop = 3, kInfoRight = 80, kInfoBottom = 24;
constexpr int kErrorLeft = 20, kErrorTop = 9, kErrorRight = 60, kErrorBottom = 14;
constexpr int kPointerColumn = 40, kPointerRow = 25;
constexpr int kErrorToneHz = 1000, kErrorToneMs = 200;
// Below this much free memory the observer list and the world map make room for the text.
constexpr std::size_t kTextRoomBytes = 20000;
constexpr int kNormalCursor = 0, kHiddenCursor = 2;

// Each language has its own notes file, so text added under one setting does not appear under the
// other.
const char* infoFileName(const state::ProgramState& s) {
    return s.settings.english ? "SATINFO.ENG" : "SATINFO.TXT";
}

// The error window: two lines, then a key or a mouse button closes it.
void showErrorWindow(state::ProgramState& s, std::string_view first, std::string_view second) {
    // Hides the pointer and does not show it again; that is left to the callers.
    textui::mouseHide(s.kit);
    textui::beep(s.kit, kErrorToneHz, kErrorToneMs);
    if (s.settings.mono)
        setColorPair(s, slot::Black, slot::LightGrey);
    else
        setColorPair(s, slot::White, slot::Red);
    textui::SavedRect saved;
    textui::openWindow(s.kit, kErrorLeft, kErrorTop, kErrorRight, kErrorBottom,
                       s.settings.english ? " Error!!! " : " Achtung!!! ", saved);
    textui::writeAt(s.kit, 4, 2, first);
    setAccentColor(s, slot::Yellow);
    textui::writeAt(s.kit, 6, 3, second);
    // Keys typed before the window appeared are dropped, or they would close it before it could be
    // read.
    textui::flushKeyboard(s.kit);
    textui::Event event;
    textui::waitEvent(s.kit, event);
    // An extended key comes in two parts. The second is taken here so that it is not read later as
    // a key of its own.
    if (event.key == 0 && s.kit.scanCodePending) textui::readKey(s.kit);
    textui::flushKeyboard(s.kit);
    textui::closeWindow(s.kit, saved);
}

void showNoInformation(state::ProgramState& s) {
    if (s.settings.english)
        showErrorWindow(s, "   No information available!!!", "(  see file \"SATINFO.ENG\")");
    else
        showErrorWindow(s, "keine Informationen verfügbar!!!"_cp, "(siehe Datei \"SATINFO.TXT\")");
}

void showUnreadable(state::ProgramState& s) {
    if (s.settings.english)
        showErrorWindow(s, "SATINFO.ENG cannot be read!!!", "(nothing is changed)");
    else
        showErrorWindow(s, "SATINFO.TXT nicht lesbar!!!", "(es wird nichts geändert)"_cp);
}

}  // namespace

// Returns the line number as the editor counts it, from 1, or 0 when no header matches. A long
// file line can fill several editor lines: each of them counts, but only the first is compared
// with the name. If the first file line takes two editor lines and the header follows, the result
// is 3.
int sectionLine(const editor::LineList& text, const std::string& name) {
    int line = 0;
    bool startsFileLine = true;
    for (auto node = text.begin(); node != text.end(); ++node) {
        ++line;
        if (startsFileLine && files::nameMatches(name, files::upperCaseAscii(node->text)))
            return line;
        // An editor line without a line end continues in the next one, so a name in the middle of
        // a long line is not taken for a header.
        startsFileLine = node->end != editor::LineEnd::None;
    }
    return 0;
}

// The slot must hold a satellite, because it is used as a catalogue index without a check;
// keplerScreen tests it beforehand.
void satInfoScreen(state::ProgramState& s, int satellite) {
    const std::string fileName = infoFileName(s);
    editor::LineList text;
    editor::LoadResult loaded;
    if (platform::findFile(fileName)) {
        loaded = editor::loadLines(fileName, text, s.memoryBudgetBytes);
        // An existing file that cannot be read must not be replaced by a new text.
        if (!loaded.opened) return showUnreadable(s);
    } else {
        // A missing file is created empty and treated as fully loaded, so the user can start the
        // notes from nothing.
        platform::saveFileSafely(fileName, "");
        loaded = {true, true};
    }

    textui::mouseMoveToCell(s.kit, kPointerColumn, kPointerRow);
    int line = sectionLine(text, s.catalog[satellite].name);
    if (line == 0) {
        showNoInformation(s);
        line = text.count() + 1;
    }

    if (s.settings.mono)
        setColorPair(s, slot::White, slot::Black);
    else
        setColorPair(s, slot::White, slot::Blue);
    textui::SavedRect saved;
    textui::openWindow(s.kit, kInfoLeft, kInfoTop, kInfoRight, kInfoBottom, " Info ", saved);
    // Measured after loading, because the size of the text counts against the memory budget. The
    // observer list and the world map are given up only when less than 20000 bytes would be left
    // for editing.
    if (editor::largestFreeBlock(s.memoryBudgetBytes, text.bytes()) < kTextRoomBytes) {
        files::freeObserverList(s.observerList);
        files::freeWorldMap(s.worldMap);
    }

    textui::mouseHide(s.kit);
    textui::setCursorShape(s.kit, kNormalCursor);
    editor::EditPlace place;
    place.lineNumber = line;
    // The space inside the frame: 80 - 15 - 1 = 64 columns and, below, 24 - 3 - 1 = 20 rows.
    place.width = kInfoRight - kInfoLeft - 1;
    place.height = kInfoBottom - kInfoTop - 1;
    platform::FileCalls files;
    // A text cut short while loading is never written back over the whole file.
    editor::editLoadedText(
        {s.kit, s.editor, s.memoryBudgetBytes, s.settings.english}, text, fileName, loaded.complete,
        place, files, {},
        s.settings.english ? "SATINFO not saved!!!" : "SATINFO nicht gespeichert!!!");
    textui::setCursorShape(s.kit, kHiddenCursor);
    // The lines are released only after the editor has returned, since it works on this list and
    // saves from it.
    editor::freeLines(text);

    if (s.settings.mono)
        setColorPair(s, slot::Black, slot::LightGrey);
    else
        setColorPair(s, slot::Yellow, slot::Blue);
    textui::closeWindow(s.kit, saved);
    textui::mouseShow(s.kit);
    // Keys left over from the editor are dropped, so that they do not act as commands in the
    // element window.
    textui::flushKeyboard(s.kit);
}

}  // namespace screens
