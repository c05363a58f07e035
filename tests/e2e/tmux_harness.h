// Drives a program in a detached tmux session on a private tmux server (its socket in a
// temporary directory of its own), as a user at a terminal would: keys in, the pane's text
// out, the exit status at the end.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class TmuxSession {
  public:
    static constexpr int kDefaultColumns = 80;
    static constexpr int kDefaultRows = 25;
    static constexpr int kDefaultTimeoutMs = 10000;

    // Runs `command` (a program and its arguments as shell words; it is exec'ed, so the
    // pane's process is the program itself) in `directory`, in a pane of the given size with
    // TERM tmux-256color (screen-256color where that is missing) and LANG=C.UTF-8.
    // CELVISTA_BACKEND is removed from the environment. The pane stays after the program
    // has ended, so its last screen and exit status can be read.
    TmuxSession(const std::string& command, const std::string& directory,
                int columns = kDefaultColumns, int rows = kDefaultRows);
    ~TmuxSession();  // kills the private tmux server
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    bool started() const { return started_; }

    // Keys by tmux name: "Escape", "Enter", "C-s", "Up", "F1", "a" ...
    void sendKeys(const std::vector<std::string>& keyNames) const;
    void sendKey(const std::string& keyName) const { sendKeys({keyName}); }
    // Bytes as typed, unchanged: text, or raw sequences such as "\x1b[<0;11;6M".
    void sendText(const std::string& text) const;

    // The visible pane, one line per row, trailing blanks removed.
    std::string capture() const;
    std::string captureWithColours() const;  // with the escape sequences of the attributes
    // The pane with what scrolled into its history: after the end of a program that
    // wrote below the last row, and tmux's own "Pane is dead" line.
    std::string captureAll() const;
    std::vector<std::string> lines() const;

    // Polls the pane until the text appears (after the program's end also in the history),
    // or until it has gone from the visible pane; false on timeout.
    bool waitForText(const std::string& text, int timeoutMs = kDefaultTimeoutMs) const;
    bool waitForTextGone(const std::string& text, int timeoutMs = kDefaultTimeoutMs) const;
    // Polls a tmux format (e.g. "#{alternate_on}") until it has the value; false on timeout.
    bool waitForFormat(const std::string& format, const std::string& value,
                       int timeoutMs = kDefaultTimeoutMs) const;

    // Polls any condition every 50 ms; false on timeout.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = kDefaultTimeoutMs);

    // Waits until the program has ended; false on timeout.
    bool waitForExit(int timeoutMs = kDefaultTimeoutMs) const;
    bool exited() const;
    std::optional<int> exitStatus() const;  // once exited

    void resize(int columns, int rows) const;
    // The value of a tmux format for the pane, e.g. "#{cursor_flag}".
    std::string format(const std::string& format) const;
    int programPid() const;
    // The first child of the program (when the program is a shell running another one).
    std::optional<int> childPid() const;

  private:
    std::string tmux(const std::vector<std::string>& arguments, int* status = nullptr) const;
    std::string captureArgs(const std::vector<std::string>& extra) const;

    std::string session_ = "e2e";
    std::string workDirectory_;  // holds the tmux configuration and the server's socket
    std::string socketPath_;
    bool started_ = false;
};

// A fresh temporary directory with the station files of `from` copied in (see
// tests/sample_station.h); removed by the destructor.
class TemporaryCopy {
  public:
    explicit TemporaryCopy(const std::string& from);
    ~TemporaryCopy();
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Quotes a word for the shell.
std::string shellQuote(const std::string& word);

}  // namespace e2e
