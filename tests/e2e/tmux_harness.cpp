/*
 * Tests a terminal program by starting the tmux client once per action and reading what it prints.
 * The TmuxSession constructor writes a configuration into a fresh directory and starts a server on
 * a socket there. Keys, resizing, captures and format queries then go through tmux(), which puts
 * that socket in front of the arguments and hands them to run(). The waiting methods wrap such
 * queries in a condition for waitFor(), which repeats it until it holds or the time is up. The
 * destructor has to stop the server before it deletes the directory, because the socket is the way
 * to reach it.
 */
#include "tmux_harness.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/sample_station.h"

extern char** environ;

namespace e2e {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);

std::string makeTemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "celvista-e2e-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so the string returned below holds the real name.
    // Removing the directory is left to the caller.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    return pattern;
}

std::string terminalType() {
    for (const char* dir : {"/usr/share/terminfo/t/", "/lib/terminfo/t/", "/etc/terminfo/t/"})
        if (std::filesystem::exists(std::string(dir) + "tmux-256color")) return "tmux-256color";
    return "screen-256color";
}

// The environment of the tmux server (and so of the pane): ours, UTF-8, without a
// backend choice.
std::vector<std::string> paneEnvironment() {
    // TMUX is set by tmux in its own panes and names the outer server; dropping it keeps that out
    // of sessions when the tests themselves run inside tmux.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        // The old locale entries must go before the new ones are appended: with two LANG entries a
        // lookup would find the first.
        if (entry.starts_with("CELVISTA_BACKEND=") || entry.starts_with("LANG=") ||
            entry.starts_with("LC_ALL=") || entry.starts_with("TMUX="))
            continue;
        env.emplace_back(entry);
    }
    env.emplace_back("LANG=C.UTF-8");
    env.emplace_back("LC_ALL=C.UTF-8");
    return env;
}

// Runs a program with its arguments (no shell) and returns what it wrote on standard output.
std::string run(const std::vector<std::string>& argv, int* status) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order added, so the write end becomes its standard output
    // before both pipe descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // env holds pointers into these strings, so envStrings has to live until the spawn is done.
    std::vector<std::string> envStrings = paneEnvironment();
    std::vector<char*> env;
    for (auto& e : envStrings) env.push_back(e.data());
    env.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    // Our copy of the write end must be closed before reading, or read would never report the end
    // of the output.
    close(pipeFds[1]);
    std::string out;
    if (rc == 0) {
        char buf[4096];
        ssize_t n = 0;
        while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) out.append(buf, std::size_t(n));
    }
    close(pipeFds[0]);
    int waitStatus = 0;
    // Reaped only after the output is drained: a child blocked on a full pipe would never end if
    // we waited first.
    if (rc == 0) waitpid(pid, &waitStatus, 0);
    // -1 stands both for a program that could not be started and for one ended by a signal;
    // otherwise it is the exit code.
    if (status) *status = rc != 0 ? -1 : WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    return out;
}

// tmux ends a printed value with a newline; without this "1\n" would not compare equal to "1" in
// exited().
std::string trimLineEnd(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

}  // namespace

bool TmuxSession::waitFor(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Tested before the deadline is looked at, so a timeout of 0 still gives one test, and a
        // last test follows the last sleep.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
}

// Inside single quotes the shell takes everything literally except the quote itself, which closes
// the word, is added escaped and opens it again: it's becomes 'it'\''s'. An empty word becomes ''
// and stays an argument.
std::string shellQuote(const std::string& word) {
    std::string q = "'";
    for (char c : word) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

TmuxSession::TmuxSession(const std::string& command, const std::string& directory, int columns,
                         int rows) {
    workDirectory_ = makeTemporaryDirectory();
    socketPath_ = workDirectory_ + "/tmux.socket";
    const std::string config = workDirectory_ + "/tmux.conf";
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // tmux reads it. With escape-time 0 a lone Esc is passed on at once instead of being held as
    // the possible start of a sequence.
    std::ofstream(config) << "set -g status off\n"
                             "set -g remain-on-exit on\n"
                             "set -g history-limit 2000\n"
                             "set -s escape-time 0\n"
                             "set -g default-terminal "
                          << terminalType() << "\n";
    int status = 0;
    run({"tmux", "-u", "-S", socketPath_, "-f", config, "new-session", "-d", "-s", session_, "-x",
         std::to_string(columns), "-y", std::to_string(rows), "-c", directory, "exec " + command},
        &status);
    // Tells that tmux created the session, not that the command could be run.
    started_ = status == 0;
}

TmuxSession::~TmuxSession() {
    tmux({"kill-server"});
    std::error_code ignored;
    // The error_code overload does not throw for a file system error, which would end the test
    // program from within a destructor.
    std::filesystem::remove_all(workDirectory_, ignored);
}

std::string TmuxSession::tmux(const std::vector<std::string>& arguments, int* status) const {
    std::vector<std::string> argv = {"tmux", "-u", "-S", socketPath_};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return run(argv, status);
}

void TmuxSession::sendKeys(const std::vector<std::string>& keyNames) const {
    std::vector<std::string> args = {"send-keys", "-t", session_};
    args.insert(args.end(), keyNames.begin(), keyNames.end());
    tmux(args);
}

void TmuxSession::sendText(const std::string& text) const {
    // -l turns off the lookup of key names, so "Enter" is typed as five letters; -- lets the text
    // begin with a dash.
    tmux({"send-keys", "-t", session_, "-l", "--", text});
}

std::string TmuxSession::captureArgs(const std::vector<std::string>& extra) const {
    std::vector<std::string> args = {"capture-pane", "-p", "-t", session_};
    args.insert(args.end(), extra.begin(), extra.end());
    return tmux(args);
}

std::string TmuxSession::capture() const {
    return captureArgs({});
}
std::string TmuxSession::captureWithColours() const {
    return captureArgs({"-e"});
}
std::string TmuxSession::captureAll() const {
    return captureArgs({"-S", "-"});
}

std::vector<std::string> TmuxSession::lines() const {
    std::vector<std::string> result;
    std::istringstream in(capture());
    // Pane row n ends up at index n - 1.
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

bool TmuxSession::waitForText(const std::string& text, int timeoutMs) const {
    // Whether the program has ended is asked again at each poll, so a wait that began on the
    // visible pane goes on in the history.
    return waitFor(
        [&] { return (exited() ? captureAll() : capture()).find(text) != std::string::npos; },
        timeoutMs);
}

bool TmuxSession::waitForTextGone(const std::string& text, int timeoutMs) const {
    // True at once if the text is not there yet; wait for it to appear first where that matters.
    return waitFor([&] { return capture().find(text) == std::string::npos; }, timeoutMs);
}

bool TmuxSession::waitForFormat(const std::string& fmt, const std::string& value,
                                int timeoutMs) const {
    return waitFor([&] { return format(fmt) == value; }, timeoutMs);
}

bool TmuxSession::waitForExit(int timeoutMs) const {
    return waitFor([&] { return exited(); }, timeoutMs);
}

bool TmuxSession::exited() const {
    // tmux marks the pane dead before it has reaped the program; the pane has ended only
    // once its status (or the signal that ended it) is known.
    if (format("#{pane_dead}") != "1") return false;
    if (!format("#{pane_dead_status}#{pane_dead_signal}").empty()) return true;
    // On a busy machine tmux 3.3 now and then misses the end of its child and leaves it a
    // zombie without a status; a repeated SIGCHLD makes the server reap it.
    const std::string server = format("#{pid}");
    // format() gives an empty string when tmux does not answer, and std::stol would throw on that.
    if (!server.empty() && server.find_first_not_of("0123456789") == std::string::npos)
        ::kill(static_cast<pid_t>(std::stol(server)), SIGCHLD);
    // The effect of the signal shows in a later query, so the caller's next poll finds it.
    return false;
}

std::optional<int> TmuxSession::exitStatus() const {
    // No value means either still running or ended by a signal; exited() tells the two apart.
    if (!exited()) return std::nullopt;
    const std::string s = format("#{pane_dead_status}");
    if (s.empty()) return std::nullopt;  // ended by a signal
    return std::stoi(s);
}

void TmuxSession::resize(int columns, int rows) const {
    tmux({"resize-window", "-t", session_, "-x", std::to_string(columns), "-y",
          std::to_string(rows)});
}

std::string TmuxSession::format(const std::string& fmt) const {
    return trimLineEnd(tmux({"display-message", "-p", "-t", session_, fmt}));
}

int TmuxSession::programPid() const {
    const std::string s = format("#{pane_pid}");
    return s.empty() ? -1 : std::stoi(s);
}

std::optional<int> TmuxSession::childPid() const {
    const int pid = programPid();
    if (pid <= 0) return std::nullopt;
    // Linux lists the child pids here separated by blanks. Reading one number takes the first; an
    // empty or unreadable file makes the extraction fail and gives no value.
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                           "/children");
    int child = 0;
    if (children >> child) return child;
    return std::nullopt;
}

TemporaryCopy::TemporaryCopy(const std::string& from) : path_(makeTemporaryDirectory()) {
    testing_sample::copySampleStation(from, path_);
}

TemporaryCopy::~TemporaryCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace e2e
