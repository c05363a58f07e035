// ROTOR.INI: the rotator's port, update rule and offsets, and the Hamlib daemons that may
// take the place of the parallel port and tune the radio.
#pragma once

#include <string>

#include "files/rotor_config.h"
#include "textui/text_kit.h"

namespace rotor {

// Reads ROTOR.INI from the current directory into `config`; throws files::FatalError with the
// error line. Then waits 500 ms and, when a key is waiting, shows the configuration window.
void loadRotorConfig(textui::TextKit& kit, files::RotorConfig& config, bool english);

// Only the file: what loadRotorConfig reads, without the wait and the window.
void readRotorConfig(files::RotorConfig& config, bool english);

// "rotor.ini : line  <n> : <message>" (German "Zeile "), thrown as files::FatalError.
[[noreturn]] void rotorError(bool english, const std::string& message, int lineNumber);

// A daemon's address as written after ROTCTLD or RIGCTLD: "host", "host:port", "[v6]" or
// "[v6]:port". False when it is not of that form.
struct DaemonAddress {
    std::string host;
    int port = 0;
};
bool parseDaemonAddress(const std::string& text, int defaultPort, DaemonAddress& address);

}  // namespace rotor
