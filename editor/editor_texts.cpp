/*
 * Holds two complete wordings of the editor's texts as constants that live as long as the program,
 * and hands out one by reference, so neither the reference nor its views can dangle.
 */
#include "editor/editor_texts.h"

#include "platform/cp437.h"

namespace editor {

namespace {

using namespace platform::literals;

// Values go to fields by position alone, so two swapped texts would still compile. The labels are
// 25 characters wide, which puts the mode word at column 26 directly behind them.
constexpr EditorTexts kGerman{
    "   Zeile      Spalte     ",
    "Einfügen"_cp,
    "Überschreiben"_cp,
    "SpeicherVoll!",
    "Suchen: ",
    "Ersetzen durch: ",
    "Options: ",
    "Ersetzen (J/N)? ",
    'J',
    "Suchbegriff nicht gefunden <ESC> ",
    "Blockanfang",
    "Blockende",
    "Neue Position",
    "Datei zum Schreiben: ",
    "Datei zum Lesen: ",
    "Datei nicht geschrieben! <ESC> ",
    "Datei nicht lesbar, nicht gespeichert!!!",
    "Speicher voll: Text nicht gespeichert!!!",
    "Fehler beim Speichern, Datei unverändert!!!"_cp,
    "Keine Schreibrechte, Datei unverändert!!!"_cp,
    "Änderungen verwerfen (J/N)? "_cp,
};

// The yes letter must be a capital, because Editor::askReplace compares it with the upper-cased
// key.
constexpr EditorTexts kEnglish{
    "    Line         Col     ",
    "Insert",
    "Overwrite",
    "Memory full!",
    "Find: ",
    "Replace with: ",
    "Options: ",
    "Replace (Y/N)? ",
    'Y',
    "Search text not found <ESC> ",
    "Block start",
    "Block end",
    "New position",
    "File to write: ",
    "File to read: ",
    "File not written! <ESC> ",
    "File not readable, not saved!!!",
    "Memory full: text not saved!!!",
    "Error while saving, file unchanged!!!",
    "No write permission, file unchanged!!!",
    "Discard the changes (Y/N)? ",
};

}  // namespace

const EditorTexts& editorTexts(bool english) {
    return english ? kEnglish : kGerman;
}

}  // namespace editor
