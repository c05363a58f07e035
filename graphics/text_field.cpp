/*
 * Works from the caller's copy of the last text instead of reading the screen, so that copy must
 * be emptied whenever the screen is cleared.
 */
#include "graphics/text_field.h"

namespace graphics {

namespace {
constexpr int kCell = 8;
constexpr std::size_t kShownMax = 30;
}  // namespace

void updateTextField(Canvas& canvas, int x, int y, std::string_view text, std::string& shown,
                     Color textColor, Color backgroundColor) {
    auto clearCell = [&](std::size_t i) {
        const int left = x + kCell * int(i);
        canvas.fb.bar(left, y, left + kCell - 1, y + kCell - 1, canvas(backgroundColor));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i < shown.size() && shown[i] == text[i]) continue;
        clearCell(i);
        canvas.fb.text(x + kCell * int(i), y, text.substr(i, 1), canvas(textColor));
    }
    // Going from "100" to "99" clears cell 2 here.
    for (std::size_t i = text.size(); i < shown.size(); ++i) clearCell(i);
    // Replaced last, because both loops compare against the old text.
    shown = std::string(text.substr(0, kShownMax));
}

}  // namespace graphics
