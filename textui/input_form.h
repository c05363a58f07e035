// Input forms: a table of field descriptors and a block of values, drawn in the current
// console window and edited field by field. Numbers are typed like on a pocket calculator
// (digits enter at the right end), texts with an insert cursor, yes/no fields with J, Y, N.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "textui/text_kit.h"

namespace textui {

enum class FieldKind : std::uint8_t { Character, Text, Integer, Real, Byte, YesNo };

struct FieldDescriptor {
    int column = 0;     // of the label, in the current console window
    int row = 0;        // of the label
    std::string label;  // at most 80 characters; the value starts right after it
    int size = 0;       // bytes of the value minus 1; for a text its maximum length
    int width = 0;      // columns of the value
    int decimals = 0;   // real fields: decimals when the value is formatted
    FieldKind kind = FieldKind::Character;
};

// A line that only shows its label: size, width and kind all zero.
FieldDescriptor displayLine(int column, int row, std::string label);
bool isDisplayOnly(const FieldDescriptor& field);

// One field's value. The alternative's index is the field kind: a character (a code page 437
// byte), a text, a 16-bit integer, a real (kept with a 6-byte real's precision), a byte, a
// yes/no. A display-only line's value is not used.
using FieldValue = std::variant<char, std::string, std::int16_t, long double, std::uint8_t, bool>;
// The data block: the value of field i (counted from 1) at index i - 1.
using FormData = std::vector<FieldValue>;
using FormFields = std::span<const FieldDescriptor>;

// The value of field `field` (from 1) as its kind T.
template <class T>
const T& fieldAs(const FormData& data, int field) {
    return std::get<T>(data.at(std::size_t(field - 1)));
}

// Ways of leaving a field.
enum class FieldExit { Next = 1, Previous = 2, NextByDown = 3, LeaveForm = 4 };

// The value of field `field` (from 1) as text: yes/no by kit.english.
std::string formatValue(const TextKit& kit, int field, const FormData& data, FormFields fields);
// Converts `text` (leading blanks skipped) into field `field` of the data block. Gives 0, or on
// a conversion error the position (from 1) where it failed and stores 0.
int storeValue(const TextKit& kit, int field, FormData& data, std::string_view text,
               FormFields fields);

// Labels in black, values in blue (black when mono), on the background in force; every kind
// but real fills the rest of its width with "_".
void showForm(TextKit& kit, const FormData& data, FormFields fields);
// Shows the form and edits from field 1 until the last field is left with Enter or any field
// with Esc. A value that runs past `formWidth` columns continues on the next row. Every field
// keeps the value it had when it was left, also after Esc.
void editForm(TextKit& kit, FormData& data, FormFields fields, int formWidth);
FieldExit editField(TextKit& kit, int field, FormData& data, FormFields fields, int formWidth);

}  // namespace textui
