// Replacing a file without ever losing it: the new text goes to a work file first, and the
// old file becomes the backup only when the new one is safely on disk.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The whole file, bytes untouched; nothing when it cannot be opened or read to its end.
// The name is looked up whatever its case.
std::optional<std::string> readWholeFile(const std::string& name);

// The calls of a replace that a test can change: the exchange and the hard link a file
// system may lack, and a look at the files after every step that changes them.
class ReplaceCalls {
  public:
    virtual ~ReplaceCalls() = default;
    // renameat2 with RENAME_EXCHANGE; 0 or -1 with errno.
    virtual int exchange(const std::string& a, const std::string& b);
    // link(2); 0 or -1 with errno.
    virtual int hardLink(const std::string& from, const std::string& to);
    virtual void stepDone() {}
};

// Writes `text` to `workFile` (created new, never through a link or into an existing file,
// written, flushed to the disk and closed without error), then installs it as `target` and
// keeps the previous `target` as `backup`; true when that is done. `target` exists at every
// moment, with its old or its new text. A leftover work file or a link of that name is
// removed first (the link's target is never touched). Existing files are found whatever the
// case of their names and keep their spelling. On any failure the work file is removed (a
// directory of that name is left alone) and target and backup stay as they were, except
// that where the file system has no atomic exchange the backup may already hold the old
// target. A work file that is the target or the backup under another name is refused.
bool replaceKeepingBackup(const std::string& target, const std::string& backup,
                          const std::string& workFile, const std::string& text);
bool replaceKeepingBackup(const std::string& target, const std::string& backup,
                          const std::string& workFile, const std::string& text,
                          ReplaceCalls& calls);

// True when both names (looked up whatever their case) lead to one and the same existing
// file, also through links or another path ("./TMP.DAT" and "tmp.dat").
bool sameFile(const std::string& a, const std::string& b);

}  // namespace platform
