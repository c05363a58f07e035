// The batch file: a job whose listing name stays a plain name inside OUTPUT and whose step
// moves the clock, or the file refused with its line.
#include <cmath>

#include "app/batch_file.h"
#include "files/settings.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless_platform.h"
#include "prediction/listing_file.h"
#include "state/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeInput("JOB.INI", data, size);
    static platform::HeadlessPlatform p;  // one for the whole run: a fresh one costs most of a run
    state::ProgramState s{p};
    s.settings.english = size % 2 == 0;
    try {
        app::readBatchFile(s, "JOB.INI");
    } catch (const files::FatalError& e) {
        fuzzing::checkRefusal(e, "Batchdatei");
        return 0;
    }
    const prediction::BatchJob& job = s.batch;
    FUZZ_CHECK(prediction::plainListingName(job.outputFile), job.outputFile);
    FUZZ_CHECK(job.satelliteName.size() <= 11, job.satelliteName);
    FUZZ_CHECK(job.days >= 0, std::to_string(job.days));
    FUZZ_CHECK(std::fabs(s.settings.incrementSeconds) <= files::kMaxIncrementSeconds, "increment");
    return 0;
}
