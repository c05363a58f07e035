// The editor on the headless backend: key scripts in a readable form, a machine that hands
// its keys out all at once or one at a time, and a run over a file in a temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "editor/edit_file.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"
#include "tests/files/temp_dir.h"

namespace editor_testing {

inline constexpr int kBellHz = 880;

// "^X" is Ctrl+X, "{Up}" an extended key, "{Esc}", "{Enter}", "{BS}", "{Tab}" and "{Caret}"
// the keys of those names; every other character stands for itself.
inline std::string keys(std::string_view script) {
    static const std::map<std::string, std::string> named = {
        {"Up", std::string("\0\x48", 2)},
        {"Down", std::string("\0\x50", 2)},
        {"Left", std::string("\0\x4b", 2)},
        {"Right", std::string("\0\x4d", 2)},
        {"PgUp", std::string("\0\x49", 2)},
        {"PgDn", std::string("\0\x51", 2)},
        {"Home", std::string("\0\x47", 2)},
        {"End", std::string("\0\x4f", 2)},
        {"Ins", std::string("\0\x52", 2)},
        {"Del", std::string("\0\x53", 2)},
        {"CtrlLeft", std::string("\0\x73", 2)},
        {"CtrlRight", std::string("\0\x74", 2)},
        {"CtrlHome", std::string("\0\x77", 2)},
        {"CtrlEnd", std::string("\0\x75", 2)},
        {"CtrlPgUp", std::string("\0\x84", 2)},
        {"CtrlPgDn", std::string("\0\x76", 2)},
        {"F1", std::string("\0\x3b", 2)},
        {"F10", std::string("\0\x44", 2)},
        {"Esc", "\x1b"},
        {"Enter", "\r"},
        {"BS", "\b"},
        {"Tab", "\t"},
        {"Caret", "^"},
    };
    std::string out;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '^' && i + 1 < script.size()) {
            out += char(std::uint8_t(script[++i]) & 31);
        } else if (c == '{') {
            const std::size_t close = script.find('}', i);
            out += named.at(std::string(script.substr(i + 1, close - i - 1)));
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

// Hands out scripted keys either all queued from the start, or one at a time: a key becomes
// visible only when the program blocks for one or waits for input, so no poll ever sees one.
class DripPlatform : public platform::HeadlessPlatform {
  public:
    DripPlatform(const std::string& script, bool onePerRead) {
        if (!onePerRead) {
            pushKeys(script);
            return;
        }
        for (const char c : script) script_.push_back(std::uint8_t(c));
        setOutOfKeys([this] { releaseOne(); });
    }
    // More keys for when the script has run out (one at a time as well).
    void addLater(const std::string& more) {
        for (const char c : more) script_.push_back(std::uint8_t(c));
    }
    void setWhenEmpty(std::function<void()> hook) { whenEmpty_ = std::move(hook); }

    void waitForInput(int maxMs) override {
        if (!HeadlessPlatform::keyPressed()) releaseOne();
        HeadlessPlatform::waitForInput(maxMs);
    }
    // Message boxes stay for seconds: what they show is kept.
    void delayMs(int ms) override {
        if (ms >= 1000) messages.push_back(screenText());
        HeadlessPlatform::delayMs(ms);
    }

    std::string screenText() const {
        std::string text;
        for (int row = 1; row <= platform::kScreenRows; ++row) text += rowText(row) + "\n";
        text += "cursor " + std::to_string(screen().cursorColumn) + "," +
                std::to_string(screen().cursorRow) + "\n";
        return text;
    }

    std::string lastScreen;                // as it was when the editor read its last key
    std::vector<std::string> messages;     // screens shown during long delays
    std::vector<std::string> readScreens;  // one key per read: the screen at every read

  private:
    void releaseOne() {
        readScreens.push_back(screenText());
        if (script_.empty() && whenEmpty_) whenEmpty_();
        if (script_.empty()) return;
        pushKey(script_.front());
        script_.pop_front();
    }
    std::deque<std::uint8_t> script_;
    std::function<void()> whenEmpty_;
};

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct EditRun {
    std::string bytes;  // the file afterwards
    int bells = 0;
    std::string screen;  // when the last key was read
    editor::EditOutcome outcome = editor::EditOutcome::Unchanged;
    std::vector<std::string> messages;
    std::vector<std::string> readScreens;
};

struct EditSetup {
    std::size_t memoryBudgetBytes = state::kDefaultMemoryBudgetBytes;
    bool english = false;  // the German texts unless a test asks for the English ones
    platform::FileCalls* files = nullptr;
    std::function<void(testing_files::TempDir&)> prepare;  // more files in the directory
    std::function<void(testing_files::TempDir&, EditRun&)> inspect;
};

// Edits the file T.SAT holding `fileBytes` with the listing's window and the keys given.
inline EditRun runEdit(const std::string& fileBytes, const std::string& keyScript, bool onePerRead,
                       const EditSetup& setup = {}) {
    testing_files::TempDir dir;
    dir.write("T.SAT", fileBytes);
    if (setup.prepare) setup.prepare(dir);
    DripPlatform p(keyScript, onePerRead);
    state::ProgramState s{p};
    s.memoryBudgetBytes = setup.memoryBudgetBytes;
    s.settings.english = setup.english;
    editor::EditRequest request;
    request.fileName = "T.SAT";
    EditRun run;
    platform::FileCalls systemCalls;
    const editor::EditorProbe probe = [&p](const editor::EditorState&, const editor::LineList&) {
        p.lastScreen = p.screenText();
    };
    run.outcome = editor::editFileProbed({s.kit, s.editor, s.memoryBudgetBytes, s.settings.english},
                                         request, setup.files ? *setup.files : systemCalls, probe);
    run.bytes = readBytes(dir.path() / "T.SAT");
    for (const auto& tone : p.tones()) run.bells += tone.frequencyHz == kBellHz ? 1 : 0;
    run.screen = p.lastScreen;
    run.messages = p.messages;
    run.readScreens = p.readScreens;
    if (setup.inspect) setup.inspect(dir, run);
    return run;
}

}  // namespace editor_testing
