// Replacing a file so that its old content survives any failure: the new bytes go to a
// temporary file beside it, are flushed to disk, and only then renamed over the original.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The operating-system calls a safe save makes, one virtual function each, so that a test
// can make any one of them fail. The defaults are the real calls (POSIX return values).
class FileCalls {
  public:
    virtual ~FileCalls() = default;
    // Creates and opens a new file from a template ending in "XXXXXX" (mkstemp).
    virtual int createTemporary(std::string& pathTemplate);
    virtual long write(int fd, const char* data, std::size_t size);
    virtual int changeMode(int fd, mode_t mode);
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);
};

struct SaveResult {
    bool ok = false;
    std::string path;   // the file written (the link's target when the name is a link)
    std::string error;  // why it failed, for the log of a test or a developer
};

// Writes `bytes` as the file `name`. An existing file of that name in any case is replaced
// under its own spelling, keeps its permission bits, and a symbolic link is followed to its
// target (the link stays). A new file gets the spelling given and the usual mode (0666
// minus the umask). On failure the original is untouched and no temporary file is left.
SaveResult saveFileSafely(const std::string& name, std::string_view bytes, FileCalls& calls);
SaveResult saveFileSafely(const std::string& name, std::string_view bytes);

}  // namespace platform
