// The programs SATELLIT.INI names for the passes of the marked satellites: AOS_COMMAND at
// AOS (PRE_AOS minutes earlier when given; at once when the program finds the satellite
// already up), LOS_COMMAND at LOS. Each is started directly, not through a shell, in the
// background with the pass in its environment, its output appended to OUTPUT/COMMANDS.LOG;
// it is reaped without waiting, and one that cannot start or ends with a non-zero exit code
// shows on the status row. Nothing is started in a batch job or while a prediction runs in
// simulated time. Without marked satellites no command runs.
#pragma once

#include <string>
#include <vector>

#include "state/program_state.h"

namespace rotor {

// The environment of a pass's command: CELVISTA_EVENT (AOS or LOS), CELVISTA_SATELLITE,
// CELVISTA_CATALOG_NUMBER, CELVISTA_AOS and CELVISTA_LOS (ISO 8601 UTC, to the second),
// CELVISTA_MAX_ELEVATION and CELVISTA_MAX_AZIMUTH (degrees, one decimal), CELVISTA_LOCATOR.
std::vector<std::string> passEnvironment(const std::string& event, const std::string& name,
                                         std::int32_t catalogNumber, const state::PassWatch& pass,
                                         const std::string& locator);
// "2018-01-21T12:34:56Z" for a day number.
std::string isoTimeUtc(long double day);

// Once in every pass of the tracking list: starts what is due on the real clock and reaps
// what has ended. True when the status row's command text changed.
bool servePassCommands(state::ProgramState& s);

}  // namespace rotor
