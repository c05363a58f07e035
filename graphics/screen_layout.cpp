/*
 * Paints the fixed parts of the graphics screen in layers: cleared screen, panels, scroll frame,
 * texts, then buttons. The mapView flag decides what fills the place below the picture's middle:
 * the mouse position panel in the map, the rotor button in the horizon view.
 */
#include "graphics/screen_layout.h"

#include "graphics/message_list.h"
#include "graphics/scroll_bar.h"
#include "textui/number_text.h"

namespace graphics {

// The frames lie one and two pixels outside the bar, so they take nothing from the panel: panel 1
// fills x 10 to 610 and its outer frame starts at x 8.
void drawPanel(Canvas& canvas, const PanelRect& p, Color fill) {
    canvas.fb.bar(p.x, p.y, p.x + p.width, p.y + p.height, canvas(fill));
    canvas.fb.rectangle(p.x - 2, p.y - 2, p.x + p.width + 2, p.y + p.height + 2,
                        canvas(Color::DarkGray));
    canvas.fb.rectangle(p.x - 1, p.y - 1, p.x + p.width + 1, p.y + p.height + 1,
                        canvas(Color::White));
}

// The returned places hold views of the labels, so the text behind rotorLabel must outlive the
// vector.
std::vector<ButtonPlace> screenButtons(bool english, bool mapView, bool predicting,
                                       std::string_view rotorLabel) {
    // Both states of the label have 17 characters in either language, as the (Q)uit label does, so
    // switching does not change the text's width.
    std::string_view prediction;
    if (english)
        prediction = predicting ? "Stop (P)rediction" : "   (P)rediction  ";
    else
        prediction = predicting ? "Stop (V)orhersage" : "   (V)orhersage  ";
    std::vector<ButtonPlace> buttons = {
        {420, 445, "     (Q)uit      "},
        {420, 410, prediction},
        {570, 410, " ()+ "},
        {370, 410, " ()- "},
        {570, 445, " ()* "},
        {370, 445, "(A)ll"},
    };
    if (!mapView) buttons.push_back({215, 445, rotorLabel});
    return buttons;
}

void drawScreenBackground(Canvas& canvas, const state::Settings& settings, bool mapView,
                          bool predicting, std::string_view rotorLabel) {
    auto& fb = canvas.fb;
    fb.clear();
    fb.clear(canvas(Color::Cyan));
    drawPanel(canvas, kPanels[1], Color::LightBlue);
    drawPanel(canvas, kPanels[2], Color::LightGray);
    drawPanel(canvas, kPanels[6], Color::LightGray);
    // Has to follow panel 6, whose bar covers the same columns 600 to 610.
    drawScrollFrame(canvas, kMessageScrollX1, kMessageScrollY1, kMessageScrollX2, kMessageScrollY2);
    const std::uint8_t black = canvas(Color::Black);
    if (mapView) {
        drawPanel(canvas, kPanels[3], Color::LightGray);
        fb.text(190, 426, "Longitude : ", black);
        fb.text(190, 436, "Latitude  : ", black);
        fb.text(190, 446, "Locator   : ", black);
        fb.text(190, 456, settings.english ? "Distance  : " : "Distanz   : ", black);
    }
    drawPanel(canvas, kPanels[4], Color::LightGray);
    drawPanel(canvas, kPanels[5], Color::LightGray);
    fb.text(15, 389, "Azimuth   : ", black);
    fb.text(15, 399, "Elevation : ", black);
    fb.text(15, 426, "AOS/LOS    : ", black);
    fb.text(15, 436, "max. Elev. :", black);
    fb.text(15, 446, "Mode:      MA", black);
    fb.text(15, 456, "QRB        :", black);
    // Rows 379, 389 and 399; the last two are level with the azimuth and elevation texts.
    for (int k = 0; k < 3; ++k)
        fb.text(190, 379 + 10 * k,
                textui::fixed(settings.dopplerFrequencyMHz[std::size_t(k)], 8, 3) + ":        kHz",
                black);
    for (const auto& b : screenButtons(settings.english, mapView, predicting, rotorLabel))
        drawButton(canvas, b.x, b.y, b.label);
}

}  // namespace graphics
