// How a reader of a long list shows that it is at work and learns that the user wants it to
// stop; the screens put a window behind it, tests a recorder, unattended runs nothing.
#pragma once

#include <cstddef>

namespace files {

class ReadProgress {
  public:
    virtual ~ReadProgress() = default;
    virtual void begin() = 0;  // the file is open and its entries are read
    virtual void entriesRead(std::size_t count) = 0;
    virtual bool stopRequested() = 0;  // asked after every entry
    virtual void end() = 0;            // after the last entry, also when stopped
};

class NoReadProgress : public ReadProgress {
  public:
    void begin() override {}
    void entriesRead(std::size_t) override {}
    bool stopRequested() override { return false; }
    void end() override {}
};

}  // namespace files
