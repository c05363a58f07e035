// The two forms' layout and their labels in English and German.
#include "screens/dialogs/dialog_labels.h"

#include <array>
#include <string_view>

namespace screens {

namespace {

using textui::FieldKind;

// One field of a form with both of its labels, so that a change of language needs no second table.
// Size, width and decimals go to the descriptor unchanged.
struct FieldLayout {
    int column, row;
    std::string_view english, german;
    FieldKind kind;
    int size, width, decimals;
};

// The position in the table is the field's number less one, so a row's place must agree with
// predictionField and with the block built by predictionFormData: the increment stands at index 8
// and is field 9. A row moved here alone would pair a label with another field's value. A missing
// row is not reported by the compiler but leaves an empty one at the end.
constexpr std::array<FieldLayout, state::kPredictionFields> kPredictionLayout{{
    {2, 2, "Day   : ", "Tag   : ", FieldKind::Text, 2, 2, 0},
    {2, 3, "Month : ", "Monat : ", FieldKind::Text, 2, 2, 0},
    {2, 4, "Year  : ", "Jahr  : ", FieldKind::Text, 2, 2, 0},
    {2, 5, "Start (h) : ", "Start (h) : ", FieldKind::Text, 2, 2, 0},
    {25, 5, "Start (min) : ", "Start (min) : ", FieldKind::Text, 2, 2, 0},
    {2, 7, "Durat.(d) : ", "Dauer (d) : ", FieldKind::Text, 3, 3, 0},
    {2, 8, "Durat.(h) : ", "Dauer (h) : ", FieldKind::Text, 2, 2, 0},
    {25, 8, "Durat.(min) : ", "Dauer (min) : ", FieldKind::Text, 2, 2, 0},
    {2, 9, "Increment (min): ", "Increment (min): ", FieldKind::Real, 5, 5, 10},
    {2, 11, "elev (min)  : ", "elev (min)  : ", FieldKind::Real, 5, 5, 10},
    {25, 11, "elev (max)  : ", "elev (max)  : ", FieldKind::Real, 5, 5, 10},
    {2, 13, "short output?  : ", "Kurzform?      : ", FieldKind::YesNo, 0, 4, 0},
    {25, 13, "Output File  : ", "Ausgabedatei : ", FieldKind::Text, 8, 8, 0},
}};

// The same rule holds here with setupField: the English switch stands at index 9 and is field 10.
constexpr std::array<FieldLayout, state::kSetupFields> kSetupLayout{{
    {2, 2, "Locator   : ", "Locator   : ", FieldKind::Text, 6, 6, 0},
    {2, 4, "Points    : ", "Punkte    : ", FieldKind::Integer, 1, 4, 0},
    {25, 4, "Time Shift  : ", "Zeitversch. : ", FieldKind::Real, 5, 3, 0},
    {2, 6, "AOS on?   : ", "AOS ein?  : ", FieldKind::YesNo, 0, 4, 0},
    {25, 6, "Track on?   : ", "Spur ein?   : ", FieldKind::YesNo, 0, 4, 0},
    {2, 8, "Area on?  : ", "Fleck ein?: ", FieldKind::YesNo, 0, 4, 0},
    {25, 8, "Sound on?   : ", "Sound ein?  : ", FieldKind::YesNo, 0, 4, 0},
    {2, 10, "MILES on?    : ", "MILES ein?   : ", FieldKind::YesNo, 0, 4, 0},
    {25, 10, "Rotor on? : ", "Rotor ein?: ", FieldKind::YesNo, 0, 4, 0},
    {2, 12, "English on?  : ", "English ein? : ", FieldKind::YesNo, 0, 4, 0},
    {25, 12, "SGP4 on?    : ", "SGP4 ein?   : ", FieldKind::YesNo, 0, 4, 0},
}};

// Both arrays share N, so a layout and a label array of different length do not compile.
template <std::size_t N>
void chooseLabels(const std::array<FieldLayout, N>& layout, bool english,
                  std::array<std::string, N>& labels) {
    for (std::size_t i = 0; i < N; ++i)
        labels[i] = std::string(english ? layout[i].english : layout[i].german);
}

template <std::size_t N>
std::vector<textui::FieldDescriptor> fieldsOf(const std::array<FieldLayout, N>& layout,
                                              const std::array<std::string, N>& labels) {
    std::vector<textui::FieldDescriptor> fields;
    for (std::size_t i = 0; i < N; ++i) {
        const FieldLayout& l = layout[i];
        // The descriptor takes the kind last, whereas the layout has it before the size.
        fields.push_back({l.column, l.row, labels[i], l.size, l.width, l.decimals, l.kind});
    }
    return fields;
}

}  // namespace

// The labels are stored, not looked up at each use, so this has to run again after
// Settings::english changes; until then both forms keep the former language.
void buildDialogLabels(state::ProgramState& s) {
    chooseLabels(kPredictionLayout, s.settings.english, s.dialogLabels.prediction);
    chooseLabels(kSetupLayout, s.settings.english, s.dialogLabels.setup);
}

std::vector<textui::FieldDescriptor> predictionFields(const state::ProgramState& s) {
    return fieldsOf(kPredictionLayout, s.dialogLabels.prediction);
}

std::vector<textui::FieldDescriptor> setupFields(const state::ProgramState& s) {
    return fieldsOf(kSetupLayout, s.dialogLabels.setup);
}

}  // namespace screens
