// The start of the real program as cron starts it, in a copy of the sample station with
// standard input and output on /dev/null; the time is the wall time per run:
// - a tiny batch job: the short form of one satellite for the shortest period;
// - the start-up alone: a batch job whose second line is wrong, so that the program ends
//   with that line's error once it has read the station's files and the batch file;
// - the program started only to print its version (loading, static set-up and exit).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A copy of the sample station with the tiny job in it, removed at the end.
class StationCopy {
  public:
    StationCopy() {
        char pattern[] = "/tmp/celvista-startup-bench-XXXXXX";
        path_ = ::mkdtemp(pattern);
        std::filesystem::copy(CELVISTA_SAMPLE_DIR, path_, std::filesystem::copy_options::recursive);
        // Without DAYS the period is empty: the heading and one step (DAYS = 0 means a day).
        std::ofstream(path_ / "TINY.INI") << "SATELLITE = NOAA 19;\nSHORT_OUTPUT = 1;\n"
                                             "OUTFILE = TINY;\nSTART = 2018-01-21 12:00;\n";
        std::ofstream(path_ / "WRONG.INI") << "SATELLITE = NOAA 19;\nDAYS = x;\n";
    }
    ~StationCopy() { std::filesystem::remove_all(path_); }
    StationCopy(const StationCopy&) = delete;
    StationCopy& operator=(const StationCopy&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The environment without a backend choice: the program picks the one for no terminal.
std::vector<char*> environmentWithoutBackend() {
    std::vector<char*> variables;
    for (char** v = environ; *v; ++v)
        if (std::strncmp(*v, "CELVISTA_BACKEND=", 17) != 0) variables.push_back(*v);
    variables.push_back(nullptr);
    return variables;
}

// Runs the program in `directory` with its standard streams on /dev/null; its exit status,
// or -1 when it could not be started or did not end normally.
int runProgram(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
               std::vector<char*>& environment) {
    std::string program = CELVISTA_BINARY;
    std::vector<char*> argv{program.data()};
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void runEach(benchmark::State& state, const std::vector<std::string>& arguments,
             int expectedStatus = 0) {
    const StationCopy station;
    std::vector<char*> environment = environmentWithoutBackend();
    for (auto _ : state) {
        if (runProgram(station.path(), arguments, environment) != expectedStatus) {
            state.SkipWithError("the program did not end with the expected status");
            break;
        }
    }
}

void BM_TinyBatchJob(benchmark::State& state) {
    runEach(state, {"TINY.INI"});
}
BENCHMARK(BM_TinyBatchJob)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartUpToABatchFileError(benchmark::State& state) {
    runEach(state, {"WRONG.INI"}, 1);
}
BENCHMARK(BM_StartUpToABatchFileError)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProgramVersionOnly(benchmark::State& state) {
    runEach(state, {"--version"});
}
BENCHMARK(BM_ProgramVersionOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
