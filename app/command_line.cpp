/*
 * Sorts the command line by its first argument alone and supplies the texts of the two options
 * that end at once. runProgram asks for this before it makes a backend, so help and version work
 * without a terminal.
 */
#include "app/command_line.h"

namespace app {

CommandLineRequest commandLineRequest(const std::vector<std::string>& arguments) {
    // Run covers both the interactive start and a batch job; the caller tells them apart by
    // whether there are arguments.
    if (arguments.empty()) return CommandLineRequest::Run;
    const std::string& first = arguments.front();
    // Later arguments are not looked at: JOB --help is a run with the batch file JOB.
    if (first == "--help" || first == "-h") return CommandLineRequest::Help;
    if (first == "--version" || first == "-V") return CommandLineRequest::Version;
    return CommandLineRequest::Run;
}

std::string versionText() {
    return "celvista 2.3a\n";
}

// The raw literal is printed as it stands, with its indentation and final line break. The key
// names listed here must be kept in step with kRules in app/batch_file.cpp, which decides what is
// accepted.
std::string usageText() {
    return R"(Usage: celvista              track satellites in real time (needs a terminal)
       celvista BATCHFILE    write one pass prediction and end
       celvista --help       show this text
       celvista --version    show the version

Celvista reads SATELLIT.INI, ELEMENTE.DAT and SATMODE.DAT from the current
directory and writes its prediction listings into OUTPUT/<name>.SAT.

A batch file (BATCHFILE, or BATCHFILE.INI when that does not exist) holds one
key a line, "KEY = value;", in the syntax of SATELLIT.INI:
  SATELLITE (SATELLIT)   name of the satellite as in ELEMENTE.DAT
  CATALOG (KATALOG)      catalogue number; takes precedence over the name
  DAYS (TAGE)            duration of the prediction in days (at least 1)
  INCREMENT              step in seconds (default 3600)
  MINIMUM_ELEVATION      lower limit of the elevation window, degrees (0)
  MAXIMUM_ELEVATION      upper limit of the elevation window, degrees (90)
  SHORT_OUTPUT (KURZFORM) 1 = one line per pass
  VISUAL (VISUELL)       1 = only lines while the satellite is visible
  OUTFILE                listing name, at most 8 letters or digits (OUT)
Example:
  SATELLITE = NOAA 19;
  DAYS = 2;
  INCREMENT = 120;
  OUTFILE = NOAA19;

Exit status: 0 when the program or the batch job ended normally (the listing
is complete); 1 on an error in a file, a satellite not found, or a listing
that could not be created or written.

Environment: CELVISTA_BACKEND chooses the backend: terminal (the default on a
terminal), unattended (the default without one: real clock, no keyboard),
headless (virtual clock, for tests).
)";
}

}  // namespace app
