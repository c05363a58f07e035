// Reading a file's bytes as they are, in pieces, for readers that keep the line ends.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace platform {

class ByteReader {
  public:
    // The file whose name equals `name` ignoring case; null when it cannot be opened.
    static std::unique_ptr<ByteReader> open(const std::string& name);
    ~ByteReader();
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    // Up to `size` bytes into `buffer`; 0 at the end of the file (or on a read error).
    std::size_t read(char* buffer, std::size_t size);
    // True once a read has failed (as opposed to reaching the end of the file).
    bool failed() const;

  private:
    explicit ByteReader(std::FILE* f) : file_(f) {}
    std::FILE* file_;
};

}  // namespace platform
