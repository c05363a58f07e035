/*
 * Starts a program with posix_spawnp and later collects its exit code with a non-blocking waitpid.
 * The pid in StartResult links the two: the caller polls reapChildProgram with it until a value
 * comes back, which ends that pid's use.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

StartResult startChildProgram(const std::vector<std::string>& words,
                              const std::vector<std::string>& environment,
                              const std::string& logPath) {
    StartResult result;
    if (words.empty()) {
        result.error = "no program";
        return result;
    }
    std::vector<char*> argv;
    // The pointers borrow the strings' storage, so both vectors must stay unchanged until the
    // spawn returns.
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    // The given variables first, so they win over the program's own of the same name.
    std::vector<char*> envp;
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    for (char** e = environ; e && *e; ++e) envp.push_back(*e);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    // File actions run in the order added, so standard error copies the log descriptor opened just
    // before.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group: a Ctrl+C meant for the terminal's program does not reach it.
    posix_spawnattr_setpgroup(&attributes, 0);
    // Without this flag the group set above is ignored; group 0 means the child's own pid.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        result.error = std::strerror(error);
        return result;
    }
    result.pid = pid;
    return result;
}

std::optional<int> reapChildProgram(int pid) {
    int status = 0;
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == 0) return std::nullopt;
    // ECHILD means no such child is left to wait for, so -1 ends the polling; after other errors
    // the caller may ask again.
    if (ended < 0) return errno == ECHILD ? std::optional<int>(-1) : std::nullopt;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child ended by SIGKILL (9) gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return std::nullopt;
}

}  // namespace platform
