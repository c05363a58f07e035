// Taking over the terminal and giving it back; the clock of the terminal backend.
#include "platform/terminal_platform.h"

#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/cp437.h"
#include "platform/real_clock.h"
#include "platform/terminal_state.h"

namespace platform {

namespace {

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// Terminals send UTF-8 even to programs in the plain C locale; only an ISO 8859 locale
// means that typed bytes from 0x80 up are single characters.
bool inputIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return !(codeset && std::strncmp(codeset, "ISO-8859", 8) == 0);
}

// True when the terminal's description has the string capability (by its terminfo name).
bool hasCapability(const char* name) {
    const char* value = tigetstr(name);
    return value && value != reinterpret_cast<const char*>(-1);
}

}  // namespace

std::int64_t monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

void writeToTerminal(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(std::size_t(n));
    }
}

void TerminalPlatform::State::shutdown() {
    if (!active) return;
    active = false;
    window.reset();
    leaveFullScreen();
    restoreSignalHandlers();
}

std::unique_ptr<TerminalPlatform> TerminalPlatform::open(std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "the terminal backend needs a terminal on standard input and output";
        return nullptr;
    }
    // The user's locale for characters; numbers keep the "C" form (a decimal point),
    // which the file readers and the listings rely on.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    const bool utf8 = localeIsUtf8();
    auto state = std::make_unique<State>(inputIsUtf8());
    termios shellModes{};
    const bool haveShellModes = tcgetattr(STDIN_FILENO, &shellModes) == 0;
    // Our handlers go in first, so that curses leaves SIGWINCH and the termination
    // signals to us.
    state->installSignalHandlers();
    const char* term = std::getenv("TERM");
    const std::string termName = std::string("\"") + (term ? term : "") + "\"";
    state->screen = newterm(nullptr, stdout, stdin);
    if (!state->screen) {
        state->restoreSignalHandlers();
        error = "cannot use the terminal of type " + termName + " (unknown TERM?)";
        return nullptr;
    }
    // Without cursor addressing (TERM=dumb) a full screen cannot be drawn.
    if (!hasCapability("cup")) {
        endwin();
        delscreen(state->screen);
        state->restoreSignalHandlers();
        error = "the terminal of type " + termName + " cannot move the cursor";
        return nullptr;
    }
    state->active = true;
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    typeahead(-1);  // never cut a frame short because a key is waiting
    state->setUpColours();
    state->setUpGlyphs(utf8);
    if (hasCapability("Ss")) state->cursorStyle = tigetstr("Ss");
    for (const auto& key : terminfoKeys()) {
        if (hasCapability(key.capability))
            state->decoder.addSequence(tigetstr(key.capability), key.key);
    }
    if (haveShellModes) {
        // What a crash writes to give the terminal back, made now, while it is safe to.
        std::string restore(kMouseOff);
        restore += "\x1b[0m";
        for (const char* capability : {"cnorm", "rmcup"})
            if (hasCapability(capability)) restore += tigetstr(capability);
        prepareEmergencyRestore(restore, shellModes);
        installFatalSignalHandlers();
    }
    writeToTerminal(kMouseOn);
    auto platform = std::unique_ptr<TerminalPlatform>(new TerminalPlatform(std::move(state)));
    for (auto& c : platform->screen().cells) c = Cell{' ', 0x07};
    platform->present();
    return platform;
}

TerminalPlatform::TerminalPlatform(std::unique_ptr<State> state) : state_(std::move(state)) {
    state_->display = this;
}

TerminalPlatform::~TerminalPlatform() {
    state_->shutdown();
    if (state_->screen) delscreen(state_->screen);
}

void TerminalPlatform::present() {
    state_->present(screen());
    if (state_->window) state_->window->show(*this);
}

std::optional<GraphicsRefusal> TerminalPlatform::setMode(DisplayMode mode) {
    state_->windowClosed = false;
    if (mode == DisplayMode::Text) {
        state_->window.reset();  // the terminal's own screen is there all the time
        noteMode(mode);
        return std::nullopt;
    }
    if (!state_->window) {
        // Asked now, not at start-up: a display may have come or gone meanwhile.
        if (auto missing = windowDisplayMissing()) return missing;
        std::string error;
        state_->window = SdlWindow::open(DisplayMode::Graphics, error);
        if (!state_->window)
            return GraphicsRefusal{"No graphics window: " + cp437FromUtf8(error),
                                   cp437FromUtf8("Kein Grafikfenster: ") + cp437FromUtf8(error)};
    }
    noteMode(mode);
    present();
    return std::nullopt;
}

bool TerminalPlatform::graphicsClosed() const {
    return state_->windowClosed;
}

LocalClockReading TerminalPlatform::localClock() {
    return readRealLocalClock();
}

long double TerminalPlatform::steadyMs() {
    return readSteadyMs();
}

void TerminalPlatform::delayMs(int ms) {
    present();
    const std::int64_t deadline = monotonicMs() + std::max(ms, 0);
    do {
        state_->pumpUntil(deadline, screen());
    } while (state_->active && monotonicMs() < deadline);
}

void TerminalPlatform::shutdown() {
    state_->shutdown();
}

}  // namespace platform
