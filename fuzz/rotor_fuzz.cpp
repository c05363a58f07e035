// ROTOR.INI: the rotator's settings within their ranges, or the file refused with its line.
#include "fuzz/fuzz_support.h"
#include "rotor/rotor_config_file.h"
#include "state/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeInput("ROTOR.INI", data, size);
    files::RotorConfig config;
    try {
        rotor::readRotorConfig(config, size % 2 == 0);
    } catch (const files::FatalError& e) {
        fuzzing::checkRefusal(e, "rotor.ini");
        return 0;
    }
    FUZZ_CHECK(config.portName.size() <= 4, config.portName);
    FUZZ_CHECK(config.mode >= 0 && config.mode <= 2, std::to_string(config.mode));
    return 0;
}
