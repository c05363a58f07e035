// Drawing and editing of input forms.
#include "textui/input_form.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "orbit/real48.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/number_text.h"

namespace textui {

namespace {

constexpr int kLabelSlot = 0;  // black
constexpr int kValueSlot = 1;  // blue
constexpr char kFill = '_';

// All four words are padded to four characters, so either answer overwrites the other completely
// on the screen. The trailing blanks are part of the text that convert compares.
constexpr std::string_view kYesEnglish = "YES ", kNoEnglish = "NO  ";
constexpr std::string_view kYesGerman = "JA  ", kNoGerman = "NEIN";

// These are the codes readEditKey hands out for the translated cursor keys: Left arrives as 19,
// Right as 4, Up as 5, Down as 24, Del as 7.
constexpr std::uint8_t kCtrlA = 1, kCtrlD = 4, kCtrlE = 5, kCtrlF = 6, kCtrlG = 7, kCtrlS = 19,
                       kCtrlX = 24, kCtrlY = 25;
constexpr std::uint8_t kBlank = ' ';

// The limits are kept as long so that a number is compared before it is narrowed to its stored
// type.
constexpr long kMinInteger = std::numeric_limits<std::int16_t>::min();
constexpr long kMaxInteger = std::numeric_limits<std::int16_t>::max();
constexpr long kMaxByte = 255;

std::string_view yesText(bool english) {
    return english ? kYesEnglish : kYesGerman;
}
std::string_view noText(bool english) {
    return english ? kNoEnglish : kNoGerman;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal integer with an optional sign: 0, or the position (from 1) of the first character
// that does not belong to it (one past the end for an empty or unfinished number).
int convertInteger(std::string_view text, long& value) {
    // Cleared first, so every error return leaves 0 behind.
    value = 0;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // An empty text gives 1 and a lone "-" gives 2, the place where a digit was due.
    if (i == text.size()) return int(i) + 1;
    long magnitude = 0;
    for (; i < text.size(); ++i) {
        // "12a" stops here with 3.
        if (!isDigit(text[i])) return int(i) + 1;
        // Far beyond every range that is checked later; stops growing so nothing overflows.
        if (magnitude < 10 * kMaxInteger) magnitude = magnitude * 10 + (text[i] - '0');
    }
    // The capped magnitude is still at least 327670, so an overlong number is certain to fail the
    // callers' range checks.
    value = negative ? -magnitude : magnitude;
    return 0;
}

// Decimal real: optional sign, digits with an optional point (at least one digit), optional
// exponent. 0 or the position of the first character that does not belong to it.
int convertReal(std::string_view text, long double& value) {
    // Only the syntax is checked by hand here; strtold does the conversion once the whole text is
    // known to fit.
    value = 0;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    int digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // Digits on either side of the point will do: "5." and ".5" both pass, while "." gives 2.
    if (digits == 0) return int(i) + 1;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        int exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
        // An exponent needs a digit of its own: "1E" gives 3.
        if (exponentDigits == 0) return int(i) + 1;
    }
    // Anything left over is an error, such as the second point of "1.2.3", reported as 4.
    if (i != text.size()) return int(i) + 1;
    // strtold needs a terminating zero, which a string_view does not promise, hence the copy.
    const std::string copy(text);
    value = std::strtold(copy.c_str(), nullptr);
    return 0;
}

// The text converted for a field of that kind and size; 0 or an error position, and on an
// error the value 0.
int convert(const FieldDescriptor& field, std::string_view text, bool yesNoEnglish,
            FieldValue& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // Leading blanks are gone by now, so error positions count from the first nonblank character:
    // "  1x" gives 2.
    switch (field.kind) {
        case FieldKind::Character:
            value = text.empty() ? ' ' : text.front();
            return 0;
        case FieldKind::Text:
            // Cuts the text to the field's maximum length. A negative size counts as 0, because
            // converted to size_t it would become a huge length.
            value = std::string(text.substr(0, std::size_t(std::max(field.size, 0))));
            return 0;
        case FieldKind::Integer: {
            long number = 0;
            int error = convertInteger(text, number);
            // A well-formed number outside 16 bits is reported one past its end: "40000" gives 6.
            if (error == 0 && (number < kMinInteger || number > kMaxInteger))
                error = int(text.size()) + 1;
            // The cast also picks the variant's alternative. valueOr looks the value up by exactly
            // this type, so it must match the field kind.
            value = std::int16_t(error == 0 ? number : 0);
            return error;
        }
        case FieldKind::Real: {
            // While a real is typed it may end in a bare point, so "5." is converted as "5". A
            // lone "." becomes empty and fails with 1.
            if (!text.empty() && text.back() == '.') text.remove_suffix(1);
            long double number = 0;
            const int error = convertReal(text, number);
            // Rounded before storing, so the data block holds no more precision than a 6-byte
            // real.
            value = error == 0 ? orbit::roundToReal48(number) : 0.0L;
            return error;
        }
        case FieldKind::Byte: {
            long number = 0;
            int error = convertInteger(text, number);
            // The same rule as for integers, with the range 0 to 255: "256" gives 4.
            if (error == 0 && (number < 0 || number > kMaxByte)) error = int(text.size()) + 1;
            value = std::uint8_t(error == 0 ? number : 0);
            return error;
        }
        case FieldKind::YesNo:
            // Only the exact padded word of the language in force means yes; any other text means
            // no and is not an error. "YES" without its trailing blank is therefore a no.
            value = text == yesText(yesNoEnglish);
            return 0;
    }
    return 0;
}

// Reads a value without throwing. The fallback covers a data block shorter than the form and
// entries of another type, such as those just added by resize, which start out as a char.
template <class T>
T valueOr(const FormData& data, int field, T fallback) {
    if (field < 1 || std::size_t(field) > data.size()) return fallback;
    const T* value = std::get_if<T>(&data[std::size_t(field - 1)]);
    return value ? *value : fallback;
}

// Must hold before any access at field - 1, since a field number of 0 would wrap around to a huge
// index.
bool validField(int field, FormFields fields) {
    return field >= 1 && std::size_t(field) <= fields.size();
}

void setValueColor(state::ProgramState& s) {
    setTextColor(s, s.settings.mono ? mapped(s, kLabelSlot) : mapped(s, kValueSlot));
}

// Whether a key belongs to the field kind's set or to the set common to all kinds.
bool keyTaken(FieldKind kind, std::uint8_t key) {
    // The common keys come first and are taken for every kind. A blank is among them, but type()
    // ignores it in number and yes/no fields.
    switch (key) {
        case kCtrlE:
        case kBackspace:
        case kCtrlEnter:
        case kEnter:
        case kCtrlX:
        case kCtrlY:
        case kEsc:
        case kBlank:
            return true;
        default:
            break;
    }
    const char c = char(key);
    switch (kind) {
        case FieldKind::Character:
            // The unsigned key is compared, not c: where char is signed, codes from 128 up would
            // be negative and look like control codes.
            return key >= kBlank;
        case FieldKind::Text:
            return key >= kBlank || key == kCtrlA || key == kCtrlD || key == kCtrlF ||
                   key == kCtrlG || key == kCtrlS;
        case FieldKind::Integer:
            return c == '-' || isDigit(c);
        case FieldKind::Real:
            // E is not in the set, so an exponent cannot be typed even though convertReal
            // understands one.
            return c == '-' || c == '.' || isDigit(c);
        case FieldKind::Byte:
            return isDigit(c);
        case FieldKind::YesNo:
            // More letters are let through than type() acts on; only J, Y and N change the answer.
            return std::string_view("AEIJNOSYaeijnosy").find(c) != std::string_view::npos;
    }
    return false;
}

// The text of a real field while it is edited: trailing zeros of the decimals and then a
// bare point move out at the right and come back as blanks at the left.
std::string trimmedReal(std::string text) {
    // The loop stops at the point, so zeros of the whole part stay. "  2.00" becomes "    2." here
    // and "     2" below; the length never changes, which keeps the number right-aligned.
    while (text.find('.') != std::string::npos && !text.empty() && text.back() == '0') {
        text.pop_back();
        text.insert(0, 1, ' ');
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
        text.insert(0, 1, ' ');
    }
    return text;
}

// One field being edited: its text, the cursor position in it (from 1) and where it stands.
class FieldEditor {
  public:
    // Keeps references to the program state and the descriptor, so both must outlive the editor.
    FieldEditor(state::ProgramState& s, const FieldDescriptor& field, std::string text,
                int formWidth)
        : s_(s),
          field_(field),
          text_(std::move(text)),
          valueColumn_(field.column + int(field.label.size())),
          formWidth_(formWidth) {
        // One-character and yes/no fields are replaced as a whole, so the cursor rests on the
        // first cell. Texts and numbers start behind the last character, ready for more.
        const bool atStart = field.kind == FieldKind::Character || field.kind == FieldKind::YesNo;
        position_ = atStart ? 1 : int(text_.size()) + 1;
    }

    const std::string& text() const { return text_; }

    // Reads keys until the field is left.
    FieldExit run() {
        // draw() writes in the current attribute, so the colour has to be set before the first
        // draw.
        setValueColor(s_);
        draw();
        for (;;) {
            // draw() leaves the cursor behind the last cell it wrote, so it is put back before
            // each read.
            placeCursor();
            const std::uint8_t key = readEditKey(s_);
            if (key == 0) {
                // An extended key that no editing key stands for: its scan code follows and
                // is no character typed.
                readEditKey(s_);
                continue;
            }
            // A key the field does not take is dropped without a redraw.
            if (!keyTaken(field_.kind, key)) continue;
            switch (key) {
                case kCtrlEnter:
                    break;
                case kEsc:
                    // Leaving with Esc does not undo anything: text_ stays as edited and editField
                    // still stores it.
                    return FieldExit::LeaveForm;
                case kEnter:
                    return FieldExit::Next;
                case kCtrlE:
                    return FieldExit::Previous;
                case kCtrlX:
                    return FieldExit::NextByDown;
                case kCtrlA:
                    position_ = 1;
                    break;
                case kCtrlF:
                    position_ = int(text_.size()) + 1;
                    break;
                case kCtrlG:
                    // Behind the last character there is nothing to delete. The cursor stays put
                    // and the rest of the text closes up.
                    if (position_ <= int(text_.size())) text_.erase(std::size_t(position_ - 1), 1);
                    break;
                case kCtrlS:
                    if (position_ > 1) --position_;
                    break;
                case kCtrlD:
                    // Stops at the last column of the field, although typing or Ctrl-F can place
                    // the cursor one behind it.
                    if (position_ <= int(text_.size()) && position_ < field_.width) ++position_;
                    break;
                case kBackspace:
                    backspace();
                    break;
                case kCtrlY:
                    clear();
                    break;
                default:
                    type(char(key));
                    break;
            }
            draw();
        }
    }

  private:
    // Screen place of a text position, wrapped at the form width.
    void gotoPosition(int position) {
        int column = valueColumn_ + position - 1;
        int row = field_.row;
        // With a value column of 30 and a form width of 40, position 12 computes to column 41 and
        // lands in column 1 of the next row. A form width of 0 or less turns wrapping off; without
        // that test the loop would not end.
        while (formWidth_ > 0 && column > formWidth_) {
            column -= formWidth_;
            ++row;
        }
        gotoXY(s_, column, row);
    }

    void placeCursor() { gotoPosition(position_); }

    void draw() {
        // Covers the whole width even when the text is shorter, so the cell freed by a deletion
        // gets its fill character back.
        const int shown = std::max(int(text_.size()), field_.width);
        for (int position = 1; position <= shown; ++position) {
            // Every character is placed on its own, because the value wraps at the form width and
            // not at the window's edge.
            gotoPosition(position);
            const bool inText = position <= int(text_.size());
            writeText(s_, std::string(1, inText ? text_[std::size_t(position - 1)] : kFill));
        }
    }

    // Tries the text with the same conversion that storeValue uses, into a scratch value, so a
    // rejected key leaves the data block untouched.
    bool converts(const std::string& text) const {
        FieldValue scratch;
        return convert(field_, text, s_.kit.yesNoEnglish, scratch) == 0;
    }

    void backspace() {
        switch (field_.kind) {
            case FieldKind::Character:
                text_ = " ";
                break;
            case FieldKind::Text:
                if (position_ > 1) {
                    // The cursor moves first, then the character now under it goes: in "abc" with
                    // the cursor at 3, the "b" is removed and the cursor ends at 2.
                    --position_;
                    text_.erase(std::size_t(position_ - 1), 1);
                }
                break;
            case FieldKind::YesNo:
                break;
            default:  // numbers
                // The number moves right by one column: "  12" becomes "   1". When no digit is
                // left at the end a 0 takes its place, so both "   7" and "  -5" end as "   0".
                if (text_.empty()) break;
                text_.pop_back();
                text_.insert(0, 1, ' ');
                if (text_.back() == ' ' || text_.back() == '-') text_.back() = '0';
                position_ = int(text_.size()) + 1;
                break;
        }
    }

    void clear() {
        switch (field_.kind) {
            case FieldKind::Character:
                text_ = " ";
                position_ = 1;
                break;
            case FieldKind::Text:
                text_.clear();
                position_ = 1;
                break;
            case FieldKind::YesNo:
                text_ = std::string(noText(s_.kit.yesNoEnglish));
                position_ = 1;
                break;
            default:  // numbers
                // Right-aligns the 0 in the full width; the blanks in front are the room that
                // enterAtRight uses up.
                text_ = std::string(std::size_t(std::max(field_.width - 1, 0)), ' ') + "0";
                position_ = int(text_.size()) + 1;
                break;
        }
    }

    void type(char c) {
        switch (field_.kind) {
            case FieldKind::Character:
                text_ = std::string(1, c);
                break;
            case FieldKind::Text:
                // A full field takes no more characters. Since the cursor is at most one behind
                // the text, the insert index is always valid.
                if (int(text_.size()) < field_.width) {
                    text_.insert(std::size_t(position_ - 1), 1, c);
                    ++position_;
                }
                break;
            case FieldKind::YesNo:
                // J and Y both mean yes whatever the language; the language only decides which
                // word appears.
                if (c == 'J' || c == 'j' || c == 'Y' || c == 'y')
                    text_ = std::string(yesText(s_.kit.yesNoEnglish));
                else if (c == 'N' || c == 'n')
                    text_ = std::string(noText(s_.kit.yesNoEnglish));
                break;
            default:
                if (c == '-')
                    toggleSign();
                else if (c != ' ')
                    enterAtRight(c);
                position_ = int(text_.size()) + 1;
                break;
        }
    }

    // A minus sign directly before the number, or away again; kept only if it converts.
    void toggleSign() {
        // The first column must be blank or hold the sign itself, otherwise there is no room for a
        // minus. This also keeps first - 1 below valid: a leading blank puts the first nonblank at
        // index 1 or later.
        if (text_.empty() || (text_[0] != ' ' && text_[0] != '-')) return;
        const std::size_t first = text_.find_first_not_of(' ');
        if (first == std::string::npos) return;
        const std::string before = text_;
        if (text_[first] == '-')
            text_[first] = ' ';
        else
            text_[first - 1] = '-';
        // Removing the sign can fail too: "-32768" would become 32768, which is beyond 16 bits, so
        // the minus returns.
        if (!converts(text_)) text_ = before;
    }

    // A digit or the point enters at the right end; the text moves left by one column.
    void enterAtRight(char c) {
        if (c == '.' && text_.find('.') != std::string::npos) return;
        if (text_.empty()) return;
        // A blank in the first column is the free place. A field one column wide never has one, so
        // there a "0" counts as room because the digit replaces it.
        const bool room = text_[0] == ' ' || (field_.width == 1 && text_ == "0");
        if (!room) return;
        const std::string before = text_;
        // A lone 0 gives way to a digit; a point keeps it, as on a calculator ("0.").
        const bool loneZero = c != '.' && text_.back() == '0' &&
                              std::count_if(text_.begin(), text_.end(), isDigit) == 1;
        // "   0" and 5 give "   5", while "  0" and a point give " 0.". A sign does not matter: "
        // -0" and 5 give "  -5".
        if (loneZero) {
            text_.back() = c;
        } else {
            // Dropping the leading blank before appending keeps the length equal: "  12" and 3
            // give " 123".
            text_.erase(0, 1);
            text_.push_back(c);
        }
        // A digit that would leave the range is refused: in an integer field "  3276" and 9 would
        // give 32769, so the old text stays.
        if (!converts(text_)) text_ = before;
    }

    state::ProgramState& s_;
    const FieldDescriptor& field_;
    std::string text_;
    // Counts from 1 and may be one behind the last character, where typing appends.
    int position_ = 1;
    int valueColumn_;
    int formWidth_;
};

}  // namespace

FieldDescriptor displayLine(int column, int row, std::string label) {
    // Size, width and kind keep their zero defaults, which is what isDisplayOnly looks for.
    FieldDescriptor line;
    line.column = column;
    line.row = row;
    line.label = std::move(label);
    return line;
}

bool isDisplayOnly(const FieldDescriptor& field) {
    // An editable one-character field may also have size 0, so it needs a width other than 0 to be
    // told apart from a plain label.
    return field.size == 0 && field.width == 0 && field.kind == FieldKind::Character;
}

std::string formatValue(const state::ProgramState& s, int field, const FormData& data,
                        FormFields fields) {
    if (!validField(field, fields)) return {};
    const FieldDescriptor& d = fields[std::size_t(field - 1)];
    switch (d.kind) {
        case FieldKind::Character:
            return std::string(1, valueOr<char>(data, field, ' '));
        case FieldKind::Text:
            // Neither padded nor cut here; showForm adds the fill characters, and the editor needs
            // the bare text.
            return valueOr<std::string>(data, field, {});
        case FieldKind::Integer:
            return integerText(valueOr<std::int16_t>(data, field, 0), d.width);
        case FieldKind::Real:
            return fixed(valueOr<long double>(data, field, 0), d.width, d.decimals)
                .substr(0, std::size_t(std::max(d.width, 0)));
        case FieldKind::Byte:
            return integerText(valueOr<std::uint8_t>(data, field, 0), d.width);
        case FieldKind::YesNo: {
            const bool yes = valueOr<bool>(data, field, false);
            return std::string(yes ? yesText(s.kit.yesNoEnglish) : noText(s.kit.yesNoEnglish));
        }
    }
    return {};
}

int storeValue(const state::ProgramState& s, int field, FormData& data, std::string_view text,
               FormFields fields) {
    // An invalid field number gives 1, the same result as an error at the first character, and
    // leaves the data alone.
    if (!validField(field, fields)) return 1;
    // Grows a short data block so the entry exists before it is written; existing values are kept.
    if (data.size() < fields.size()) data.resize(fields.size());
    return convert(fields[std::size_t(field - 1)], text, s.kit.yesNoEnglish,
                   data[std::size_t(field - 1)]);
}

void showForm(state::ProgramState& s, const FormData& data, FormFields fields) {
    for (int field = 1; field <= int(fields.size()); ++field) {
        const FieldDescriptor& d = fields[std::size_t(field - 1)];
        // Set again for each field, because the previous value left its own colour in force.
        setTextColor(s, mapped(s, kLabelSlot));
        // The value below is written straight on from where the label ends, so nothing may move
        // the cursor in between.
        writeAt(s, d.column, d.row, d.label);
        if (isDisplayOnly(d)) continue;
        setValueColor(s);
        std::string value = formatValue(s, field, data, fields);
        if (d.kind != FieldKind::Real && int(value.size()) < d.width)
            value.append(std::size_t(d.width - int(value.size())), kFill);
        writeText(s, value);
    }
}

FieldExit editField(state::ProgramState& s, int field, FormData& data, FormFields fields,
                    int formWidth) {
    // Reported as leaving the form, so that a caller looping over the fields stops.
    if (!validField(field, fields)) return FieldExit::LeaveForm;
    const FieldDescriptor& d = fields[std::size_t(field - 1)];
    // A label takes no keys and is passed over at once. As the last line it ends the form, there
    // being no field after it.
    if (isDisplayOnly(d))
        return field == int(fields.size()) ? FieldExit::LeaveForm : FieldExit::Next;

    std::string start = formatValue(s, field, data, fields);
    // Trimmed before the editor gets it, so digits can enter at the right end. The comparison
    // after editing relies on the same trimmed text; against the untrimmed one, an untouched real
    // could look changed.
    if (d.kind == FieldKind::Real) start = trimmedReal(start);
    FieldEditor editor(s, d, start, formWidth);
    const FieldExit exit = editor.run();

    // A field left as it was shown keeps its stored value: a real's text shows fewer digits
    // than the value holds, and storing it back would round the value.
    if (editor.text() != start) storeValue(s, field, data, editor.text(), fields);
    // The editor showed the trimmed text, so the value is written again with its full decimals,
    // read back from the data block.
    if (d.kind == FieldKind::Real) {
        setValueColor(s);
        writeAt(s, d.column + int(d.label.size()), d.row, formatValue(s, field, data, fields));
    }
    return exit;
}

void editForm(state::ProgramState& s, FormData& data, FormFields fields, int formWidth) {
    // Gives every field an entry before anything is drawn or edited.
    if (data.size() < fields.size()) data.resize(fields.size());
    showForm(s, data, fields);
    const int count = int(fields.size());
    int field = 1;
    // A form without fields returns at once. Otherwise only Enter on the last field or LeaveForm
    // ends the loop.
    while (count > 0) {
        switch (editField(s, field, data, fields, formWidth)) {
            case FieldExit::Previous:
                // Up and Down wrap around the ends of the form, unlike Enter, which finishes it at
                // the last field.
                field = field == 1 ? count : field - 1;
                break;
            case FieldExit::NextByDown:
                field = field == count ? 1 : field + 1;
                break;
            case FieldExit::Next:
                if (field == count) return;
                ++field;
                break;
            case FieldExit::LeaveForm:
                return;
        }
    }
}

}  // namespace textui
