// F1 on the graphics screen: its keys, its mouse actions and what its panels show, on a
// panel over the picture in the screen's own style; Esc or F1 puts the picture back.
#include "screens/graphics/graphics_help.h"

#include "graphics/graphics_cursor.h"
#include "graphics/screen_layout.h"
#include "platform/cp437.h"
#include "screens/help_window.h"

namespace screens {

namespace {

using namespace platform::literals;

// Lays a panel of help text over the picture and blocks until it is closed. The pixels beneath are
// saved first and copied back afterwards, so no background, field or message has to be drawn again
// and the remembered field texts stay true. The text is a fixed table for each language; the
// colour of a line follows from its position and its first character. The 27 lines start at y 14
// and are 12 pixels apart, so the last one begins at 14 + 26 * 12 = 326.
constexpr int kTextX = 22, kFirstLineY = 14, kLineHeight = 12;
constexpr int kFrame = 2;

// A line without a leading space is a group name and is drawn in Blue, so each ordinary line needs
// its space. A missing entry would compile and leave an empty line at the end; one too many would
// not compile. Some lines state values set elsewhere and must change with them: the 4 seconds of
// kCycleDays, the 2 pixels of kArrowPixels and the one second at which slowerTimeStep stops.
constexpr std::array<std::string_view, kGraphicsHelpLines> kEnglish{
    "                    --- Help: graphics screen ---"_cp,
    "Keys"_cp,
    " Q, Esc     quit (also the right mouse button)"_cp,
    " Tab        world map or horizon view"_cp,
    " P, V       start or stop a prediction"_cp,
    " + -        step of the prediction twice or half as long (at least 1 s)"_cp,
    " A          through the marked satellites, 4 seconds each"_cp,
    " PgUp PgDn  previous or next satellite"_cp,
    " T          day/night line on or off       *  draw the picture again"_cp,
    " Space      pause                          F2  save the picture (OUTPUT)"_cp,
    " arrows     move the mouse pointer by 2 pixels"_cp,
    " Ctrl+R     rotator follows the satellite (with ROTOR on)"_cp,
    " R          horizon view: manual rotator;  Enter  point it at the mouse"_cp,
    "Mouse"_cp,
    " click on the map: that point becomes the second station"_cp,
    " click on a button: its key                scroll bar: the event list"_cp,
    "Panels"_cp,
    " Azimuth, Elevation  degrees; ↑ rising ↓ setting; letter D V E: sunlit,"_cp,
    "            visible (sunlit, up, dark sky), in the Earth's shadow"_cp,
    " AOS/LOS    next rise (blue) or, while it is up, its set (yellow), UTC;"_cp,
    "            GEO? stands still  UNVIS no rise in 2 days  DECAY decayed"_cp,
    " max. Elev. highest elevation of the pass   QRB  range (km or mi)"_cp,
    " Mode       transponder mode;  MA  phase, 256ths of a revolution"_cp,
    " Doppler    shift of the frequencies DOPPLER1..3 in kHz"_cp,
    " Longitude, Latitude, Locator, Distance: the mouse pointer on the map"_cp,
    " event list: rises (AOS) and sets (LOS) of the other satellites"_cp,
    "                     Esc or F1 closes this window"_cp};

// Goes line for line with the English table, group names in the same places. For the prediction it
// names V alone, because handleGraphicsKey accepts P for it just in English.
constexpr std::array<std::string_view, kGraphicsHelpLines> kGerman{
    "                    --- Hilfe: Grafikbild ---"_cp,
    "Tasten"_cp,
    " Q, Esc     Ende (auch die rechte Maustaste)"_cp,
    " Tab        Weltkarte oder Horizontansicht"_cp,
    " V          Vorhersage starten oder stoppen"_cp,
    " + -        Schritt der Vorhersage doppelt oder halb so lang (mind. 1 s)"_cp,
    " A          reihum die markierten Satelliten, je 4 Sekunden"_cp,
    " Bild auf/ab  voriger oder nächster Satellit"_cp,
    " T          Tag-/Nachtgrenze ein oder aus  *  Bild neu zeichnen"_cp,
    " Leertaste  Pause                          F2  Bild speichern (OUTPUT)"_cp,
    " Pfeile     Mauszeiger um 2 Pixel bewegen"_cp,
    " Strg+R     Rotor folgt dem Satelliten (mit ROTOR ein)"_cp,
    " R          Horizontansicht: Rotor von Hand;  Enter  auf den Zeiger"_cp,
    "Maus"_cp,
    " Klick auf die Karte: der Punkt wird der zweite Standort"_cp,
    " Klick auf eine Schaltfläche: ihre Taste   Rollbalken: die Statusliste"_cp,
    "Felder"_cp,
    " Azimut, Elevation  Grad; ↑ steigt ↓ sinkt; Buchstabe D V E: in der"_cp,
    "            Sonne, sichtbar (Sonne, oben, dunkel), im Erdschatten"_cp,
    " AOS/LOS    nächster Aufgang (blau), ist er oben, sein Untergang (gelb),"_cp,
    "            UTC; GEO? steht still  UNVIS 2 Tage kein Aufgang  DECAY weg"_cp,
    " max. Elev. höchste Elevation des Durchgangs   QRB  Entfernung (km, mi)"_cp,
    " Mode       Transpondermodus;  MA  Phase, 256stel Umlauf"_cp,
    " Doppler    Verschiebung der Frequenzen DOPPLER1..3 in kHz"_cp,
    " Longitude, Latitude, Locator, Distanz: der Mauszeiger auf der Karte"_cp,
    " Statusliste: Aufgänge (AOS) und Untergänge (LOS) der anderen Satelliten"_cp,
    "                   Esc oder F1 schließt dieses Fenster"_cp};

}  // namespace

// Gives a reference to one of the two constant tables, which last as long as the program.
const std::array<std::string_view, kGraphicsHelpLines>& graphicsHelpText(bool english) {
    return english ? kEnglish : kGerman;
}

void showGraphicsHelp(state::ProgramState& s, GraphicsScreen& g) {
    platform::Framebuffer& fb = g.canvas.fb;
    const graphics::PanelRect& picture = graphics::kPanels[1];
    graphics::toggleCursor(g.canvas, g.cursor);  // the picture is kept without the cross
    // The panel's frame lies two pixels outside it.
    const int left = picture.x - kFrame, top = picture.y - kFrame;
    // The saved area includes the frame on all four sides; without these margins a border of the
    // panel would remain in the picture after closing.
    const platform::PixelImage under = fb.getImage(left, top, picture.x + picture.width + kFrame,
                                                   picture.y + picture.height + kFrame);
    graphics::drawPanel(g.canvas, picture, graphics::Color::LightGray);
    int y = kFirstLineY;
    // The title begins with spaces for centring and would pass for an ordinary line; this flag
    // makes the first line Blue all the same.
    bool heading = true;
    for (const std::string_view line : graphicsHelpText(s.settings.english)) {
        // The title and the group names in Blue, the rest in Black.
        const bool group = heading || (!line.empty() && line[0] != ' ');
        fb.text(kTextX, y, line, g.canvas(group ? graphics::Color::Blue : graphics::Color::Black));
        heading = false;
        y += kLineHeight;
    }
    // The panel must be brought to the display before the wait, during which nothing more is drawn
    // here.
    s.devices.display.present();
    waitForHelpToClose(s.kit);
    // Copy replaces the panel's pixels with the saved ones instead of combining the two.
    fb.putImage(left, top, under, platform::PutRule::Copy);
    // The cross returns after the picture: toggled earlier, it would be overwritten by the copy,
    // and the next toggle would leave a mark instead of removing it.
    graphics::toggleCursor(g.canvas, g.cursor);
    s.devices.display.present();
}

}  // namespace screens
