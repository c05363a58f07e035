// The start-up: module initialisation, the start screen with the reading sequence, the
// output directory, the notice window or the batch job, and the hand-over to the tracking
// screen.
#pragma once

#include <string>

#include "state/program_state.h"

namespace app {

// Sets the defaults that the start-up gives before SATELLIT.INI is read.
void initialiseModules(state::ProgramState& s);
// The whole run: the batch job of the named file, or without a name the tracking list;
// throws files::FatalError for a fatal error.
void startProgram(state::ProgramState& s, const std::string& batchFileName);

// The steps of the run, in the order startProgram takes them.
void showStartScreen(state::ProgramState& s);  // the frame over the whole screen, the title
void readStartFiles(state::ProgramState& s);   // SATELLIT.INI, ELEMENTE.DAT, SATMODE.DAT
void ensureOutputDirectory();                  // OUTPUT below the current directory
void showNotice(state::ProgramState& s);       // ROTOR.INI, "Initializing...", the notice
void waitForAnyKey(state::ProgramState& s);    // a key or a click, which then has no effect
// The batch job of the file named on the command line, in place of the notice and the keys;
// throws files::FatalError when the job ends without its listing.
void runBatchJob(state::ProgramState& s, const std::string& batchFileName);

// A message of the tracking list as one line: without its leading and trailing blanks.
std::string trimmedMessage(const std::string& message);

}  // namespace app
