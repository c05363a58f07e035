// F1 on the tracking list: its keys, its mouse actions and a legend of every column and
// mark, in a window over the whole list; Esc or F1 puts the list back.
#include "screens/tracking/tracking_help.h"

#include <array>
#include <string_view>

#include "platform/cp437.h"
#include "screens/help_window.h"
#include "textui/colors.h"
#include "textui/console.h"
#include "textui/mouse.h"
#include "textui/windows.h"

namespace screens {

namespace {

using namespace platform::literals;

// The window covers the whole 80 x 25 screen. One row less at the top and one at the bottom leave
// 25 - 2 = 23 rows, the value of kTrackingHelpLines, so a further line has no room.
constexpr int kLeft = 1, kTop = 1, kRight = 80, kBottom = 25;
constexpr int kTextColumn = 2;

// A string too many does not compile, but one too few leaves an empty view at the end, which shows
// as a blank line. The _cp suffix gives code page 437 text, in which an arrow or an umlaut takes
// one byte and one cell. Phase counts 256ths, so 128 is half a revolution after perigee.
constexpr std::array<std::string_view, kTrackingHelpLines> kEnglish{
    "Keys   Up Down PgUp PgDn  cursor   Left Right  menu item   Enter  carry out"_cp,
    "       menu letter  its item   Ctrl+S  search   M  mark   Space  pause"_cp,
    "       Ctrl+Enter (Ctrl+J)  graphics screen   Ctrl+R  rotator follows"_cp,
    "       Esc  stop the prediction, leave Two Sites, or quit   Ctrl+C  quit"_cp,
    "Mouse  on a name  cursor   click a row  graphics screen   column 1  mark"_cp,
    "       column 1 arrows  scroll   menu bar  carry out   right button  as Esc"_cp,
    "*        marked (SEQUENCE in SATELLIT.INI, or M)"_cp,
    "Az. El.  azimuth and elevation, degrees;  ↑ rising  ↓ setting"_cp,
    "Phase    place in the orbit, 256ths of a revolution since perigee"_cp,
    "SSB SSL  latitude and longitude of the point below the satellite, degrees"_cp,
    "QRB      distance from the station, km (mi with MILES)"_cp,
    "Height   above the Earth;  Orbit  number of the orbit"_cp,
    "Vrel     range rate, km/s: negative while the satellite comes nearer"_cp,
    "AOS      next rise, UTC; while the satellite is up, in yellow, its set (LOS)"_cp,
    " GEO?    seems to stand still below the horizon    UNVIS  no rise in 2 days"_cp,
    "DECAY    the orbit has decayed   -----  AOS is off   *****  not searched yet"_cp,
    "Mode     transponder mode at this place of the orbit (SATMODE.DAT)"_cp,
    "D V E    sunlit;  visible (sunlit, up, dark sky);  in the Earth's shadow"_cp,
    "0..9     highest elevation of the pass in tens of degrees"_cp,
    "Colours  red: above the horizon    magenta: about to rise"_cp,
    "Two Sites: azimuth, elevation and QRB seen from QTH 1 and from QTH 2"_cp,
    ""_cp,
    "                     Esc or F1 closes this window"_cp};

// Holds the same entries in the same order as kEnglish, line by line, so a changed key or mark has
// to be changed in both arrays.
constexpr std::array<std::string_view, kTrackingHelpLines> kGerman{
    "Tasten Auf Ab Bild auf/ab  Cursor   Links Rechts  Menüpunkt   Enter  los"_cp,
    "       Menübuchstabe  sein Punkt   Strg+S  suchen   M  Marke   Leer  Pause"_cp,
    "       Strg+Enter (Strg+J)  Grafikbild   Strg+R  Rotor folgt"_cp,
    "       Esc  Vorhersage stoppen, zwei Standorte aus, Ende   Strg+C  Ende"_cp,
    "Maus   auf Namen  Cursor   Klick auf Zeile  Grafikbild   Spalte 1  Marke"_cp,
    "       Pfeile in Spalte 1  blättern   Menüzeile  ausführen   rechts  wie Esc"_cp,
    "*        markiert (SEQUENCE in SATELLIT.INI, oder M)"_cp,
    "Az. El.  Azimut und Elevation in Grad;  ↑ steigt  ↓ sinkt"_cp,
    "Phase    Ort in der Bahn, 256stel Umlauf seit dem Perigäum"_cp,
    "SSB SSL  Breite und Länge des Punktes unter dem Satelliten, Grad"_cp,
    "QRB      Entfernung von der Station, km (mi mit MILES)"_cp,
    "Höhe     über der Erde;  Orbit  Nummer des Umlaufs"_cp,
    "Vrel     Radialgeschwindigkeit, km/s: negativ, solange er näher kommt"_cp,
    "AOS      nächster Aufgang, UTC; ist er oben, gelb sein Untergang (LOS)"_cp,
    " GEO?    steht scheinbar unter dem Horizont   UNVIS  2 Tage kein Aufgang"_cp,
    "DECAY    die Bahn ist zerfallen   -----  AOS aus   *****  noch nicht gesucht"_cp,
    "Mode     Transpondermodus an diesem Ort der Bahn (SATMODE.DAT)"_cp,
    "D V E    in der Sonne;  sichtbar (Sonne, oben, dunkel);  im Erdschatten"_cp,
    "0..9     höchste Elevation des Durchgangs in Zehnergrad"_cp,
    "Farben   rot: über dem Horizont    magenta: geht gleich auf"_cp,
    "Zwei Standorte: Azimut, Elevation und QRB von QTH 1 und von QTH 2 aus"_cp,
    ""_cp,
    "                   Esc oder F1 schließt dieses Fenster"_cp};

}  // namespace

// The reference is to one of two constant arrays that live as long as the program, so the caller
// may keep it and the views in it.
const std::array<std::string_view, kTrackingHelpLines>& trackingHelpText(bool english) {
    return english ? kEnglish : kGerman;
}

// Runs inside the key handling of a pass, so the list stands still while the window is open. The
// covered screen comes back from the saved copy, and the caller does not have to redraw the list.
void showTrackingHelp(state::ProgramState& s) {
    textui::TextKit& kit = s.kit;
    // Hidden before the screen is saved and drawn over, so that the pointer does not become part
    // of the saved picture.
    textui::mouseHide(kit);
    const bool mono = s.settings.mono;
    // Set before the window is opened, so that the window and its text use these colours. The
    // monochrome form takes black in place of blue as the background.
    textui::setColors(kit, textui::mapped(kit, textui::color::White),
                      textui::mapped(kit, mono ? textui::color::Black : textui::color::Blue));
    // Keeps what the window covers and has to stay alive until closeWindow has used it.
    textui::SavedRect saved;
    textui::openWindow(kit, kLeft, kTop, kRight, kBottom, s.settings.english ? " Help " : " Hilfe ",
                       saved);
    // Rows count from 1, so the first help line goes to row 1 and the 23rd to row 23.
    int row = 1;
    for (const std::string_view line : trackingHelpText(s.settings.english))
        textui::writeAt(kit, kTextColumn, row++, line);
    // The finished window has to be shown before the wait, or the program would wait for a key
    // with the text still unseen.
    kit.display.present();
    waitForHelpToClose(kit);
    // The steps are undone in reverse order: the window, the colour, and the pointer last, when
    // the old screen is back.
    textui::closeWindow(kit, saved);
    textui::restoreColor(kit);
    textui::mouseShow(kit);
}

}  // namespace screens
