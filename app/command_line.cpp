/*
 * Decides from the arguments which one thing the program is to do, and holds the texts it prints
 * about itself. parseCommandLine looks the first argument up in kOptions and returns a request, on
 * which runProgram then acts. Nothing is printed here: an error travels back as text in an Invalid
 * request, and the caller adds the program's name and the synopsis.
 */
#include "app/command_line.h"

#include <string_view>

namespace app {

namespace {

// The program's own options. Any other first argument that begins with "-" is refused, so
// that a mistyped option is not taken for the name of a batch file.
struct Option {
    std::string_view name;
    std::string_view shortName;  // "" when there is none
    CommandLineRequest request;
    std::string_view valueName;  // "" for an option without a value
};

// A new option needs a row here, a CommandLineRequest value and a case in runProgram. The usage
// and help texts are not built from this table and have to be changed by hand.
constexpr Option kOptions[] = {
    {"--help", "-h", CommandLineRequest::Help, ""},
    {"--version", "-V", CommandLineRequest::Version, ""},
    {"--new-station", "", CommandLineRequest::NewStation, "DIR"},
    {"--update-elements", "", CommandLineRequest::UpdateElements, "FILE"},
};

// Compares the whole argument, so "--new-station=DIR" is unknown; the value has to be an argument
// of its own.
const Option* optionNamed(std::string_view argument) {
    for (const Option& o : kOptions)
        if (argument == o.name || (!o.shortName.empty() && argument == o.shortName)) return &o;
    return nullptr;
}

// Starts from a fresh CommandLine, so nothing gathered before the error reaches the caller.
CommandLine invalid(std::string error) {
    CommandLine c;
    c.request = CommandLineRequest::Invalid;
    c.error = std::move(error);
    return c;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine c;
    // The defaults stand for Run with no batch file, which is the tracking list.
    if (arguments.empty()) return c;
    const std::string& first = arguments.front();
    // The size test keeps first[0] within the string and lets a lone "-" through as a batch file
    // name. Only the first argument is examined for an option: "JOB --help" runs JOB.
    if (first.size() < 2 || first[0] != '-') {
        c.batchFile = first;  // further arguments are ignored
        return c;
    }
    const Option* option = optionNamed(first);
    if (!option) return invalid("unknown option " + first);
    c.request = option->request;
    if (!option->valueName.empty()) {
        // An empty value counts as missing, so --new-station with "" gives "--new-station needs
        // DIR".
        if (arguments.size() < 2 || arguments[1].empty())
            return invalid(first + " needs " + std::string(option->valueName));
        c.argument = arguments[1];
    }
    // With three arguments the third must be --add-new; a fourth is refused whatever it is. The
    // other options ignore what follows them and their value.
    if (c.request == CommandLineRequest::UpdateElements && arguments.size() > 2) {
        if (arguments[2] != "--add-new" || arguments.size() > 3)
            return invalid("--update-elements FILE takes only --add-new after it");
        c.addNew = true;
    }
    return c;
}

// The line break belongs to the text, because runProgram writes it with fputs, which adds none.
std::string versionText() {
    return "celvista 2.3a\n";
}

// A raw string: its blanks and line breaks are printed as they stand here, so the columns are
// aligned in the source.
std::string usageText() {
    return R"(Usage: celvista                    track satellites in real time (needs a terminal)
       celvista BATCHFILE          write one pass prediction and end
       celvista --new-station DIR  make a station folder DIR from the sample station
       celvista --update-elements FILE [--add-new]
                                   refresh ELEMENTE.DAT from FILE and end
       celvista --help             show the arguments, backends and environment
       celvista --version          show the version
)";
}

// The literal begins with a line break, which leaves a blank line after the synopsis. It is plain
// text, so a change to the keys, limits or defaults in batch_file.cpp does not reach it by itself.
// The text must not contain a closing parenthesis directly followed by a double quote, which would
// end the literal.
std::string helpText() {
    return usageText() + R"(
Celvista reads SATELLIT.INI, ELEMENTE.DAT and SATMODE.DAT from the current
directory (a station folder) and writes its prediction listings into
OUTPUT/<name>.SAT.

A batch file is taken as written when its name has an extension (JOB.INI);
a name without one is tried as written, then with ".INI" (JOB, then JOB.INI).
It holds one key a line, "KEY = value;", in the syntax of SATELLIT.INI:
  SATELLITE (SATELLIT)   name of the satellite as in ELEMENTE.DAT
  CATALOG (KATALOG)      catalogue number; takes precedence over the name
  DAYS (TAGE)            duration of the prediction in days (at least 1)
  INCREMENT              step in seconds (default 3600)
  MINIMUM_ELEVATION      lower limit of the elevation window, degrees (0)
  MAXIMUM_ELEVATION      upper limit of the elevation window, degrees (90)
  SHORT_OUTPUT (KURZFORM) 1 = one line per pass
  VISUAL (VISUELL)       1 = only lines while the satellite is visible
  OUTFILE                listing name, at most 8 letters or digits (OUT)
  MODEL                  orbit model for this job: KEPLER or SGP4 (as in
                         SATELLIT.INI)
Example:
  SATELLITE = NOAA 19;
  DAYS = 2;
  INCREMENT = 120;
  OUTFILE = NOAA19;

--new-station DIR makes the folder DIR (new or empty) with the sample station's
SATELLIT.INI (every key explained; TIME = AUTO;), ROTOR.INI (used only with
ROTOR = 1;), OBSERVER.DAT, SATMODE.DAT, WELT.MAP and ELEMENTE.DAT, and says
what to change next.

--update-elements FILE takes every set of FILE (two-line, keyword or OMM form:
JSON, CSV or XML) whose catalogue number ELEMENTE.DAT holds and whose epoch is
newer, and writes it into that entry in the entry's own form; every other byte
stays, elemente.old keeps the previous file. --add-new also adds FILE's other
sets. It prints what it did (updated, already current, older in the file, not
in the file) and ends with status 0, or 1 with the reason.

Orbit model (MODEL in SATELLIT.INI):
  MODEL = KEPLER;  the Kepler orbit with J2 drift and linear decay (the default)
  MODEL = SGP4;    SGP4/SDP4 (WGS-72, improved mode), the model the element sets
                   are made for; keyword-form sets have no BSTAR and propagate
                   without drag

Backends (CELVISTA_BACKEND):
  terminal     full screen in the terminal; the default on a terminal
  unattended   no terminal: the real clock, no keys; the default otherwise
               (batch jobs from cron)
  headless     a virtual clock and no devices, for tests
  window       one SDL window on the desktop (needs DISPLAY or WAYLAND_DISPLAY)

Environment:
  CELVISTA_BACKEND   the backend, as above
  TERM               the terminal's type (not "dumb")
  LANG, LC_ALL       a UTF-8 locale shows line drawing, arrows, the degree sign
                     and umlauts; otherwise ASCII look-alikes are shown
  TZ                 the time zone that TIME = AUTO; in SATELLIT.INI follows
                     (the system's own zone when TZ is not set)
  DISPLAY, WAYLAND_DISPLAY  the desktop for the window and the graphics screen
  SDL_AUDIODRIVER    SDL's sound driver in the window; "dummy" silences the tones

Exit status: 0 when the program or the batch job ended normally (the listing
is complete); 1 on an error in a file, a satellite not found, or a listing
that could not be created or written; 2 on a command line it does not take.
)";
}

}  // namespace app
