/*
 * Feeds key codes to the form editor on a headless platform and compares the text left on the
 * screen, the value stored in the form data and, in places, the way the field was left. Most
 * single-field tests follow one path: build a descriptor, show the form, queue the keys with a
 * final Enter, edit, then read the screen row and the data. Fields and data belong together by
 * position; the form functions number them from 1, while the vectors count from 0. Keys must be
 * queued before the edit call, which returns only once a key has ended it.
 */
#include "textui/input_form.h"

#include <string>
#include <vector>

#include "kit_fixture.h"
#include "textui/console.h"
#include "textui/keyboard.h"

using namespace textui;

namespace {

// Editing keys as readEditKey delivers them.
constexpr char kUp = 5, kDown = 24, kLeft = 19, kRight = 4, kDel = 7, kHome = 1, kEnd = 6,
               kClear = 25, kBack = 8, kEnterKey = 13, kEscKey = 27;

// Lists the codes one by one because a hex escape in a literal takes in the hex digits after it:
// "\x01a" is the single character 0x1A, not Ctrl-A and an "a".
std::string keys(std::initializer_list<char> codes) {
    return std::string(codes);
}

// One field at column 2 of row 2 with the label "V: ", so the value starts at column 5.
constexpr int kValueColumn = 5, kValueRow = 2;

// The label's three characters fill columns 2 to 4, which is where kValueColumn = 5 comes from;
// changing the label or the column here moves the value away from the columns the tests read.
FieldDescriptor field(FieldKind kind, int width, int decimals = 0, int size = 0) {
    FieldDescriptor d;
    d.column = 2;
    d.row = kValueRow;
    d.label = "V: ";
    d.kind = kind;
    d.width = width;
    d.decimals = decimals;
    d.size = size;
    return d;
}

struct Edit {
    std::string shown;  // the value's columns after the field was left
    FieldValue stored;
    FieldExit exit = FieldExit::Next;
};

// Shows the one-field form, types the keys into it and leaves it with Enter.
Edit editOne(const FieldDescriptor& d, FieldValue initial, const std::string& typed,
             bool english = true) {
    Machine m;
    // The language must be set before the form is shown, since the words of a yes/no field depend
    // on it.
    m.s.settings.english = english;
    setFullWindow(m.s.kit);
    const std::vector<FieldDescriptor> fields{d};
    FormData data{std::move(initial)};
    showForm(m.s.kit, data, fields);
    // The Enter is added here, so an empty typed string means that the field is entered and left
    // unchanged.
    m.p.pushKeys(typed + "\r");
    Edit e;
    e.exit = editField(m.s.kit, 1, data, fields, 60);
    // At least 8 columns are read and then cut back to the field's width, so what stands to the
    // right of the field is not compared.
    const int columns = std::max(d.width, 8);
    e.shown = m.p.rowText(kValueRow, kValueColumn, columns).substr(0, std::size_t(d.width));
    e.stored = data[0];
    return e;
}

}  // namespace

TEST(InputForm, KeySequencesGiveTheFieldTextAndTheStoredValue) {
    struct Case {
        const char* what;
        FieldDescriptor d;
        FieldValue initial;
        std::string typed;
        std::string shown;
        // Comparing two FieldValues compares the type they hold before the value, so the expected
        // entry must have the field's own type: std::int16_t(5) does not equal std::uint8_t(5).
        // The reals in these tables, such as 2.5 and 0.5, are exact in binary, so == on them does
        // not hang on rounding.
        FieldValue stored;
    };
    // With four columns the width stops a fifth digit; the five columns of integer5 leave room for
    // 32768, so there it is the range that refuses the digit.
    const FieldDescriptor integer4 = field(FieldKind::Integer, 4, 0, 1);
    const FieldDescriptor integer5 = field(FieldKind::Integer, 5, 0, 1);
    // Ten decimals are more than five columns can hold, so the width decides how many are shown: 1
    // gives "1.000" and -12 gives "-12.0".
    const FieldDescriptor real5 = field(FieldKind::Real, 5, 10, 5);
    const FieldDescriptor byte3 = field(FieldKind::Byte, 3);
    const FieldDescriptor byte1 = field(FieldKind::Byte, 1);
    const FieldDescriptor text8 = field(FieldKind::Text, 8, 0, 8);
    const FieldDescriptor character = field(FieldKind::Character, 1);
    const FieldDescriptor yesNo = field(FieldKind::YesNo, 4);
    // A digit is refused when the number it would make does not fit, and the number before it
    // stays: for "300" in a byte field 3 and 30 are taken, 300 is above 255, so 30 remains. A
    // minus flips the sign at any moment, which is why "12-" gives -12 and "-" on -5 gives 5. In a
    // text the cursor starts behind the last character, so a Backspace typed first removes the "c"
    // of "abc".
    const Case cases[] = {
        // Calculator-style numbers: digits enter at the right.
        {"first digit replaces the 0", integer4, std::int16_t(0), "1", "   1", std::int16_t(1)},
        {"second digit shifts left", integer4, std::int16_t(0), "12", "  12", std::int16_t(12)},
        {"Backspace", integer4, std::int16_t(0), keys({'1', '2', kBack}), "   1", std::int16_t(1)},
        {"second Backspace gives 0", integer4, std::int16_t(0), keys({'1', '2', kBack, kBack}),
         "   0", std::int16_t(0)},
        {"fifth digit ignored", integer4, std::int16_t(1234), "5", "1234", std::int16_t(1234)},
        {"minus removed", integer4, std::int16_t(-5), "-", "   5", std::int16_t(5)},
        {"minus put before the number", integer4, std::int16_t(0), "-5", "  -5", std::int16_t(-5)},
        {"Backspace over the sign's digit gives 0", integer4, std::int16_t(-5), keys({kBack}),
         "   0", std::int16_t(0)},
        {"above 32767 refused", integer5, std::int16_t(3276), "8", " 3276", std::int16_t(3276)},
        {"32767 taken", integer5, std::int16_t(3276), "7", "32767", std::int16_t(32767)},
        {"letters ignored", integer4, std::int16_t(0), "a1x", "   1", std::int16_t(1)},
        {"Ctrl-Y clears a number", integer4, std::int16_t(77), keys({kClear}), "   0",
         std::int16_t(0)},
        {"byte refuses 300", byte3, std::uint8_t(0), "300", " 30", std::uint8_t(30)},
        {"byte refuses a minus", byte3, std::uint8_t(0), "-7", "  7", std::uint8_t(7)},
        {"byte of one column", byte1, std::uint8_t(0), "56", "5", std::uint8_t(5)},
        // Reals: shown with their decimals, edited trimmed.
        {"real kept", real5, 1.0L, "", "1.000", 1.0L},
        {"real typed", real5, 0.0L, "2.5", "2.500", 2.5L},
        {"second point ignored", real5, 0.0L, "1..5", "1.500", 1.5L},
        {"point after a lone 0", real5, 0.0L, ".5", "0.500", 0.5L},
        {"negative real", real5, 0.0L, "12-", "-12.0", -12.0L},
        {"Backspace in a real", real5, 2.5L, keys({kBack, kBack}), "2.000", 2.0L},
        // Texts: an insert cursor.
        {"text typed", text8, std::string(), "iss", "iss_____", std::string("iss")},
        {"text full", text8, std::string(), "123456789", "12345678", std::string("12345678")},
        {"insert before the cursor", text8, std::string(), keys({'a', 'c', kLeft, 'b'}), "abc_____",
         std::string("abc")},
        {"Ctrl-A to the start", text8, std::string("bc"), keys({kHome, 'a'}), "abc_____",
         std::string("abc")},
        {"Ctrl-F to the end", text8, std::string("ab"), keys({kHome, kEnd, 'c'}), "abc_____",
         std::string("abc")},
        {"Del", text8, std::string("abc"), keys({kHome, kDel}), "bc______", std::string("bc")},
        {"Right stops after the text", text8, std::string("ab"),
         keys({kHome, kRight, kRight, kRight, 'c'}), "abc_____", std::string("abc")},
        {"Backspace at the start does nothing", text8, std::string("ab"), keys({kHome, kBack}),
         "ab______", std::string("ab")},
        {"Backspace deletes left", text8, std::string("abc"), keys({kBack}), "ab______",
         std::string("ab")},
        {"Ctrl-Y empties a text", text8, std::string("abc"), keys({kClear}), "________",
         std::string()},
        {"blank in a text", text8, std::string(), "a b", "a b_____", std::string("a b")},
        // Character fields.
        {"character typed", character, 'a', "x", "x", 'x'},
        {"Backspace makes a character blank", character, 'a', keys({kBack}), " ", ' '},
        // Yes/no.
        {"Y says yes", yesNo, false, "y", "YES ", true},
        {"N says no", yesNo, true, "n", "NO  ", false},
        {"other letters of the set do nothing", yesNo, true, "aeios", "YES ", true},
        {"Ctrl-Y says no", yesNo, true, keys({kClear}), "NO  ", false},
    };
    // The table holds only data; each case runs on a machine of its own inside editOne, so neither
    // keys nor screen pass from one case to the next.
    for (const Case& c : cases) {
        const Edit e = editOne(c.d, c.initial, c.typed);
        EXPECT_EQ(e.shown, c.shown) << c.what;
        EXPECT_EQ(e.stored, c.stored) << c.what;
    }
}

TEST(InputForm, YesNoInGerman) {
    const FieldDescriptor yesNo = field(FieldKind::YesNo, 4);
    Machine m;
    m.s.settings.english = false;
    setFullWindow(m.s.kit);
    const std::vector<FieldDescriptor> fields{yesNo};
    FormData data{false};
    showForm(m.s.kit, data, fields);
    EXPECT_EQ(m.p.rowText(kValueRow, 2, 7), "V: NEIN");

    // The key changes with the language as the word does: J is yes here. "JA" is padded to the
    // field's four columns, which wipes the rest of "NEIN".
    const Edit e = editOne(yesNo, false, "J", false);
    EXPECT_EQ(e.shown, "JA  ");
    EXPECT_EQ(e.stored, FieldValue(true));
}

TEST(InputForm, RealIsTrimmedWhileEdited) {
    Machine m;
    setFullWindow(m.s.kit);
    const std::vector<FieldDescriptor> fields{field(FieldKind::Real, 5, 10, 5)};
    FormData data{1.0L};
    showForm(m.s.kit, data, fields);
    EXPECT_EQ(m.p.rowText(kValueRow, kValueColumn, 5), "1.000");

    std::string whileEdited;
    // The callback runs when the editor asks for a key and none is queued, which is the moment the
    // field stands open with its editing text. It must push the Enter itself, or the edit would
    // not end.
    m.p.setOutOfKeys([&] {
        whileEdited = m.p.rowText(kValueRow, kValueColumn, 5);
        m.p.pushKeys("\r");
    });
    editField(m.s.kit, 1, data, fields, 60);
    EXPECT_EQ(whileEdited, "    1");
    EXPECT_EQ(m.p.rowText(kValueRow, kValueColumn, 5), "1.000");
}

// A value the field cannot show in full is kept when the field is left unchanged.
TEST(InputForm, FieldLeftUnchangedKeepsItsValue) {
    // With no decimals 1.5 is shown as 2. Storing the text on leaving would turn the value into 2,
    // so an untouched field must not be converted back.
    const Edit shift = editOne(field(FieldKind::Real, 3, 0, 5), 1.5L, "");
    EXPECT_EQ(shift.shown, "  2");
    EXPECT_EQ(shift.stored, FieldValue(1.5L));

    // Once a key is typed the shown text counts, not the stored value: the "2" on the screen and
    // the typed 2 make 22, and the .5 is gone.
    const Edit typed = editOne(field(FieldKind::Real, 3, 0, 5), 1.5L, "2");
    EXPECT_EQ(typed.shown, " 22");
    EXPECT_EQ(typed.stored, FieldValue(22.0L));
}

TEST(InputForm, ExtendedKeysArriveAsEditingKeys) {
    Machine m;
    setFullWindow(m.s.kit);
    const std::vector<FieldDescriptor> fields{field(FieldKind::Text, 8, 0, 8)};
    FormData data{std::string("ac")};
    // The cursor starts behind "ac". Left and "b" give "abc"; Ctrl+Left goes to the start and Del
    // leaves "bc"; End moves only one to the right, behind the "b", so the "x" lands in the
    // middle: "bxc". Up then stores the text and leaves towards the previous field.
    m.p.pushExtendedKey(scan::Left);
    m.p.pushKeys("b");
    m.p.pushExtendedKey(scan::CtrlLeft);
    m.p.pushExtendedKey(scan::Del);
    m.p.pushExtendedKey(scan::End);  // Ctrl-Q (not taken), then Ctrl-D: one to the right
    // A function key is no character: its scan code (59 = ';') is not typed.
    m.p.pushExtendedKey(scan::F1);
    m.p.pushKeys("x");
    m.p.pushExtendedKey(scan::Up);
    EXPECT_EQ(editField(m.s.kit, 1, data, fields, 60), FieldExit::Previous);
    EXPECT_EQ(data[0], FieldValue(std::string("bxc")));
}

TEST(InputForm, StoreValueConversions) {
    struct Case {
        FieldDescriptor d;
        std::string text;
        int error;  // 0 or not
        FieldValue stored;
    };
    // Leading blanks are skipped, but a trailing one is an error in a number. A real may lack the
    // digits on one side of the point, not on both. The yes/no text must match with its padding:
    // "YES" without the blank is taken as no, and without an error.
    const Case cases[] = {
        {field(FieldKind::Integer, 4), "  -12", 0, std::int16_t(-12)},
        {field(FieldKind::Integer, 4), "   -", 1, std::int16_t(0)},
        {field(FieldKind::Integer, 6), "-32769", 1, std::int16_t(0)},
        {field(FieldKind::Integer, 4), "1 ", 1, std::int16_t(0)},
        {field(FieldKind::Byte, 3), "256", 1, std::uint8_t(0)},
        {field(FieldKind::Byte, 3), "255", 0, std::uint8_t(255)},
        {field(FieldKind::Real, 5, 2), "  12.", 0, 12.0L},
        {field(FieldKind::Real, 5, 2), "  -.5", 0, -0.5L},
        {field(FieldKind::Real, 5, 2), "    .", 1, 0.0L},
        {field(FieldKind::Real, 5, 2), "1.2.3", 1, 0.0L},
        {field(FieldKind::Text, 8, 0, 8), "  AB C", 0, std::string("AB C")},
        {field(FieldKind::Character, 1), "  z", 0, 'z'},
        {field(FieldKind::YesNo, 4), "YES ", 0, true},
        {field(FieldKind::YesNo, 4), "YES", 0, false},
    };
    for (const Case& c : cases) {
        Machine m;
        const std::vector<FieldDescriptor> fields{c.d};
        // The slot starts as a default FieldValue, so the refused byte and real cases also show
        // that an error leaves a zero of the field's own type behind.
        FormData data{FieldValue{}};
        const int error = storeValue(m.s.kit, 1, data, c.text, fields);
        // Only zero against non-zero is compared, so the error's exact number is left open here.
        EXPECT_EQ(error != 0, c.error != 0) << c.text;
        EXPECT_EQ(data[0], c.stored) << c.text;
    }
}

TEST(InputForm, FormatValueByKind) {
    Machine m;
    const std::vector<FieldDescriptor> fields{
        field(FieldKind::Integer, 4), field(FieldKind::Real, 5, 10),
        field(FieldKind::Real, 3, 0), field(FieldKind::Byte, 3),
        field(FieldKind::YesNo, 4),   field(FieldKind::Text, 8, 0, 8)};
    // The entries stand in the order of the fields. A text comes back without padding, as "X" and
    // not "X_______"; the fill belongs to drawing the form. For 90 the width again limits the
    // decimals, two of the ten asked for.
    const FormData data{std::int16_t(-7), 90.0L, -12.0L, std::uint8_t(9), true, std::string("X")};
    const std::vector<std::string> expected{"  -7", "90.00", "-12", "  9", "YES ", "X"};
    for (int i = 1; i <= int(fields.size()); ++i)
        EXPECT_EQ(formatValue(m.s.kit, i, data, fields), expected[std::size_t(i - 1)]) << i;
    // The same data gives the other word at once, so the language is looked up at each formatting
    // and not kept with the field.
    m.s.settings.english = false;
    EXPECT_EQ(formatValue(m.s.kit, 5, data, fields), "JA  ");
}

TEST(InputForm, ShowFormColoursAndFill) {
    Machine m;
    setFullWindow(m.s.kit);
    setColors(m.s.kit, 15, 3);  // the dialog's background: cyan
    std::vector<FieldDescriptor> fields{field(FieldKind::Text, 4, 0, 4),
                                        field(FieldKind::Real, 5, 1, 5)};
    // field() puts each field in row 2; without a row of its own the second would be drawn over
    // the first.
    fields[1].row = 3;
    const FormData data{std::string("ab"), 2.0L};
    // Only the background of the colours in force is used: 3 * 16 plus 0 for the label and plus 1
    // for the value. The white text colour 15 set above does not show up in the result.
    showForm(m.s.kit, data, fields);
    EXPECT_EQ(m.p.rowText(2, 2, 7), "V: ab__");
    EXPECT_EQ(m.p.rowText(3, 2, 8), "V:   2.0");
    EXPECT_EQ(m.p.attrAt(2, 2), 0x30);  // label black on cyan
    EXPECT_EQ(m.p.attrAt(5, 2), 0x31);  // value blue on cyan
    EXPECT_EQ(m.p.attrAt(7, 2), 0x31);  // the fill too

    Machine mono;
    mono.s.settings.mono = true;
    setFullWindow(mono.s.kit);
    setColors(mono.s.kit, 15, 7);
    showForm(mono.s.kit, data, fields);
    EXPECT_EQ(mono.p.attrAt(5, 2), 0x70);  // value black in monochrome
}

// A form of three integer fields in rows 1 to 3 for the navigation tests.
class FormNavigation : public KitTest {
  protected:
    std::vector<FieldDescriptor> fields;
    FormData data{std::int16_t(0), std::int16_t(0), std::int16_t(0)};

    // Runs after KitTest has built the platform and the kit, so s.kit can be used here. With the
    // label at column 2 the two-digit values stand in columns 5 and 6.
    FormNavigation() {
        for (int i = 1; i <= 3; ++i) {
            FieldDescriptor d = field(FieldKind::Integer, 2, 0, 1);
            d.row = i;
            fields.push_back(d);
        }
        setFullWindow(s.kit);
    }
    // The keys must contain one that ends the form, Esc or an Enter on the last field, since
    // editForm comes back only then. No showForm is needed before it; the form is on the screen
    // afterwards.
    void run(const std::string& typed) {
        p.pushKeys(typed);
        editForm(s.kit, data, fields, 60);
    }
    // std::get throws when an entry holds another type, so this suits only forms made of integer
    // fields.
    std::vector<std::int16_t> values() const {
        std::vector<std::int16_t> v;
        for (const FieldValue& x : data) v.push_back(std::get<std::int16_t>(x));
        return v;
    }
};

TEST_F(FormNavigation, EnterMovesOnAndEndsOnTheLastField) {
    run("1\r2\r3\r");
    EXPECT_EQ(values(), (std::vector<std::int16_t>{1, 2, 3}));
    // No key left over and three values stored mean that the form ended on the third Enter,
    // neither earlier nor later.
    EXPECT_FALSE(p.keyPressed());
}

TEST_F(FormNavigation, UpOnTheFirstFieldGoesToTheLast) {
    run(keys({kUp, '7', kEnterKey}));
    EXPECT_EQ(values(), (std::vector<std::int16_t>{0, 0, 7}));
}

TEST_F(FormNavigation, DownOnTheLastFieldGoesToTheFirst) {
    // Two Downs reach field 3 and the third wraps to field 1, where 4 is typed. Up wraps back to
    // field 3, the next Up goes to field 2, and Esc ends there. Unlike Enter, Down does not end
    // the form on the last field.
    run(keys({kDown, kDown, kDown, '4', kUp, kUp, kEscKey}));
    EXPECT_EQ(values(), (std::vector<std::int16_t>{4, 0, 0}));
}

TEST_F(FormNavigation, EscKeepsWhatWasTyped) {
    // Esc leaves the form without undoing anything: even the 3, not confirmed with Enter, is
    // stored.
    run(keys({'1', kEnterKey, '2', kEnterKey, '3', kEscKey}));
    EXPECT_EQ(values(), (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(p.rowText(3, 5, 2), " 3");
}

TEST_F(FormNavigation, DisplayLinesAreSkipped) {
    fields.insert(fields.begin() + 1, displayLine(2, 5, "-- info --"));
    // The display line needs an entry in the data as well, or the entries behind it would shift
    // against their fields. Its own entry is passed over, so the typed numbers land in 0, 2 and 3.
    data.insert(data.begin() + 1, FieldValue{});
    run("1\r2\r3\r");
    EXPECT_EQ(std::get<std::int16_t>(data[0]), 1);
    EXPECT_EQ(std::get<std::int16_t>(data[2]), 2);
    EXPECT_EQ(std::get<std::int16_t>(data[3]), 3);
    EXPECT_EQ(p.rowText(5, 2, 10), "-- info --");
}

TEST(InputForm, CursorWrapsAtTheFormWidth) {
    Machine m;
    setFullWindow(m.s.kit);
    FieldDescriptor d = field(FieldKind::Text, 8, 0, 8);
    d.column = 15;  // the value starts at column 18 of a form 20 columns wide
    const std::vector<FieldDescriptor> fields{d};
    FormData data{std::string("abcd")};
    m.p.pushKeys("\r");
    // Columns 18 to 20 take "abc"; the other five of the eight places, "d" and four fill
    // characters, go on at column 1 of the next row.
    editField(m.s.kit, 1, data, fields, 20);
    EXPECT_EQ(m.p.rowText(kValueRow, 18, 3), "abc");
    EXPECT_EQ(m.p.rowText(kValueRow + 1, 1, 5), "d____");
    EXPECT_EQ(m.p.screen().cursorColumn, 2);  // after "d": position 5 is column 22 - 20
    EXPECT_EQ(m.p.screen().cursorRow, kValueRow + 1);
}

TEST(InputForm, ACursorAtTheFormWidthStaysOnTheFieldsRow) {
    Machine m;
    setFullWindow(m.s.kit);
    FieldDescriptor d = field(FieldKind::Text, 8, 0, 8);
    d.column = 15;  // the value starts at column 18 of a form 20 columns wide
    const std::vector<FieldDescriptor> fields{d};
    FormData data{std::string("ab")};
    m.p.pushKeys("\r");
    // Position 3 is column 18 + 2 = 20, equal to the form width. Only a column beyond the width
    // wraps, so this pins the border that the test above passes by two.
    editField(m.s.kit, 1, data, fields, 20);
    EXPECT_EQ(m.p.screen().cursorColumn, 20);  // after "ab": position 3 is the last column
    EXPECT_EQ(m.p.screen().cursorRow, kValueRow);
}

TEST(InputForm, TheCursorStaysInsideAFullTextField) {
    Machine m;
    setFullWindow(m.s.kit);
    const std::vector<FieldDescriptor> fields{field(FieldKind::Text, 4, 0, 4)};
    FormData data{std::string("abcd")};
    // Three Rights reach the last character and the other two must do nothing. In a field that is
    // not full the cursor may stand behind the text; here that place would lie outside the field.
    m.p.pushKeys(keys({kHome, kRight, kRight, kRight, kRight, kRight, kEnterKey}));
    editField(m.s.kit, 1, data, fields, 60);
    EXPECT_EQ(m.p.screen().cursorColumn, kValueColumn + 3);  // on the "d", not behind the field
    EXPECT_EQ(fieldAs<std::string>(data, 1), "abcd");
}

// The value's colours while it is edited and after a real field is written again on leaving:
// blue on the background, black in monochrome; the label stays black.
TEST(InputForm, EditedValuesKeepTheValueColours) {
    struct Case {
        bool mono;
        std::uint8_t background, value;
    };
    for (const Case c : {Case{false, 3, 0x31}, Case{true, 7, 0x70}}) {
        Machine m;
        m.s.settings.mono = c.mono;
        setFullWindow(m.s.kit);
        setColors(m.s.kit, 15, c.background);
        std::vector<FieldDescriptor> fields{field(FieldKind::Text, 4, 0, 4),
                                            field(FieldKind::Real, 5, 1, 5)};
        fields[1].row = 3;
        FormData data{std::string("ab"), 2.0L};
        showForm(m.s.kit, data, fields);
        setTextColor(m.s.kit, 0);  // what the caller left in force must not matter
        m.p.pushKeys("x\r");
        editField(m.s.kit, 1, data, fields, 60);
        EXPECT_EQ(m.p.rowText(2, 5, 4), "abx_");
        EXPECT_EQ(m.p.attrAt(7, 2), c.value) << c.mono;  // the typed "x"
        EXPECT_EQ(m.p.attrAt(8, 2), c.value) << c.mono;  // the fill
        // Set again because the edit before may have left another colour in force, and this field
        // must not depend on it either.
        setTextColor(m.s.kit, 0);
        // The real opens trimmed as "2", so the 3 makes 23, and leaving writes it again with one
        // decimal. The loop below covers all five columns, since that rewriting touches the whole
        // value.
        m.p.pushKeys("3\r");
        editField(m.s.kit, 2, data, fields, 60);
        EXPECT_EQ(m.p.rowText(3, 5, 5), " 23.0");
        for (int column = 5; column <= 9; ++column)
            EXPECT_EQ(m.p.attrAt(column, 3), c.value) << c.mono << " column " << column;
        // The shift works in int; the cast brings it back to the attribute's type. With text
        // colour 0 the label is 0x30 or 0x70.
        EXPECT_EQ(m.p.attrAt(2, 3), std::uint8_t(c.background << 4)) << c.mono;  // the label
    }
}
