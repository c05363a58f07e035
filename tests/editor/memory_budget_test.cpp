// The memory rule with the program's injectable budget: a text cut short is flagged and
// never written back, copies and reads that cannot complete insert nothing.
#include <gtest/gtest.h>

#include "editor/line_file.h"
#include "editor/memory_rule.h"
#include "tests/editor/editor_fixture.h"

namespace {

using editor::EditOutcome;
using editor_testing::keys;
using editor_testing::runEdit;

// The memory the text takes once loaded.
std::size_t textBytesInMemory(const std::string& bytes) {
    testing_files::TempDir dir;
    dir.write("m.txt", bytes);
    editor::LineList list;
    editor::loadLines("m.txt", list, state::kDefaultMemoryBudgetBytes);
    return list.bytes();
}

bool shows(const std::vector<std::string>& screens, const std::string& text) {
    for (const auto& screen : screens)
        if (screen.find(text) != std::string::npos) return true;
    return false;
}

std::string numbered(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "line " + std::to_string(100 + i) + "\r\n";
    return out;
}

TEST(MemoryBudget, ATextCutShortIsNeverWrittenBack) {
    const std::string text = numbered(50);
    editor_testing::EditSetup setup;
    // Room for about half of the lines.
    setup.memoryBudgetBytes = editor::kMemoryReserveBytes + textBytesInMemory(text) / 2;
    // Typing, and deleting lines until memory would suffice again.
    for (const char* script : {"X^KD", "^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^Y^KD"}) {
        const auto run = runEdit(text, keys(script), true, setup);
        EXPECT_EQ(run.outcome, EditOutcome::NotSavedMemoryFull) << script;
        EXPECT_EQ(run.bytes, text);
        EXPECT_TRUE(shows(run.messages, "Speicher voll: Text nicht gespeichert!!!"));
    }
}

TEST(MemoryBudget, BelowTheReserveTheStatusLineSaysSoBeforeEveryKey) {
    const std::string text = "abc\r\n";
    editor_testing::EditSetup setup;
    setup.memoryBudgetBytes = textBytesInMemory(text) + editor::kMemoryReserveBytes - 1;
    const auto run = runEdit(text, keys("{Down}{Down}X{Esc}"), true, setup);
    EXPECT_EQ(run.bells, 4);
    EXPECT_NE(run.screen.find("SpeicherVoll!"), std::string::npos);
    EXPECT_EQ(run.outcome, EditOutcome::NotSavedMemoryFull);
    EXPECT_EQ(run.bytes, text);
}

// At exactly the reserve the editor is not short of memory, but a copy may not go on:
// it inserts nothing, with the bell, and the text is saved as it is.
TEST(MemoryBudget, ACopyThatCannotCompleteInsertsNothing) {
    const std::string text = "abc\r\ndef\r\n";
    editor_testing::EditSetup setup;
    setup.memoryBudgetBytes = textBytesInMemory(text) + editor::kMemoryReserveBytes;
    const auto run = runEdit(text, keys("^KC{Enter}^X{Enter}^X{Enter}^KD"), true, setup);
    EXPECT_EQ(run.bells, 1);
    EXPECT_EQ(run.outcome, EditOutcome::Saved);
    EXPECT_EQ(run.bytes, text);
    EXPECT_EQ(run.screen.find("SpeicherVoll!"), std::string::npos);

    setup.memoryBudgetBytes = state::kDefaultMemoryBudgetBytes;
    const auto roomy = runEdit(text, keys("^KC{Enter}^X{Enter}^X{Enter}^KD"), true, setup);
    EXPECT_EQ(roomy.bytes, "abc\r\nabc\r\ndef\r\n");
}

TEST(MemoryBudget, AFileReadThatCannotCompleteInsertsNothing) {
    const std::string text = "abc\r\n";
    editor_testing::EditSetup setup;
    setup.memoryBudgetBytes = textBytesInMemory(text) + editor::kMemoryReserveBytes + 100;
    setup.prepare = [](testing_files::TempDir& dir) { dir.write("BIG.TXT", numbered(40)); };
    const auto run = runEdit(text, keys("^KRBIG.TXT{Enter}^KD"), true, setup);
    EXPECT_EQ(run.bells, 1);
    EXPECT_EQ(run.bytes, text);
}

}  // namespace
