// Runs a piece of a test as a user without privileges: as root, in a child process that has
// become nobody:nogroup; as any other user, in the test's own process, since that user is
// unprivileged already. The piece returns 0 when it saw what it expected.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_users {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

inline bool root() {
    return ::geteuid() == 0;
}

// The child's exit code, or -1 when it could not become nobody or did not exit normally.
inline int runUnprivileged(const std::function<int()>& piece) {
    if (!root()) return piece();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kNogroup, kNogroup, kNogroup) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0)
            ::_exit(126);
        ::_exit(piece());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 126 ? -1 : WEXITSTATUS(status);
}

}  // namespace testing_users
