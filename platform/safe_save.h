// Replacing a file so that its old content survives any failure. The usual way: the new
// bytes go to a temporary file beside it, are flushed to disk, and only then renamed over the
// original. Where a rename would change the file's identity (a second hard link, an owner or
// group the new file cannot be given), the file is rewritten in place instead, after a copy
// of its old content has been flushed to disk beside it; a failed rewrite is undone from
// that copy. A file the user may not write is refused before anything is written.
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
    // Opens an existing file for reading and writing, without truncating it.
    virtual int openExisting(const std::string& path);
    virtual long write(int fd, const char* data, std::size_t size);
    virtual int truncate(int fd, off_t size);
    virtual int changeOwner(int fd, uid_t owner, gid_t group);
    virtual int changeMode(int fd, mode_t mode);
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);
};

struct SaveResult {
    bool ok = false;
    bool notPermitted = false;  // refused: the user may not write the file
    bool inPlace = false;       // the file was rewritten in place (see above)
    std::string path;           // the file written (the link's target when the name is a link)
    std::string error;          // why it failed, for the log of a test or a developer
};

// Writes `bytes` as the file `name`. An existing file of that name in any case is replaced
// under its own spelling and keeps its owner, group, mode and links; a symbolic link is
// followed to its target (the link stays). A new file gets the spelling given, the user as
// its owner and the usual mode (0666 minus the umask). On failure the original is untouched.
// Temporary files are named after the file (".NAME.celvista-new.XXXXXX", and for the copy of
// an in-place rewrite ".NAME.celvista-old.XXXXXX"); a successful save removes every one
// that an interrupted save left beside the file.
SaveResult saveFileSafely(const std::string& name, std::string_view bytes, FileCalls& calls);
SaveResult saveFileSafely(const std::string& name, std::string_view bytes);

// Removes what an interrupted save of `name` left beside it that never holds the only copy
// of anything: the unfinished new files. The copy of an interrupted in-place rewrite stays
// until the next save succeeds, since the file itself may then be incomplete.
void removeSaveLeftovers(const std::string& name);

}  // namespace platform
