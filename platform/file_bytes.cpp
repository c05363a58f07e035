/*
 * Reads raw bytes through a C stream that open acquires and the destructor closes.
 */
#include "platform/file_bytes.h"

#include "platform/file_system.h"

namespace platform {

std::unique_ptr<ByteReader> ByteReader::open(const std::string& name) {
    const auto path = findFile(name);
    if (!path) return nullptr;
    std::FILE* f = std::fopen(path->c_str(), "rb");
    if (!f) return nullptr;
    // The constructor is private, out of make_unique's reach.
    return std::unique_ptr<ByteReader>(new ByteReader(f));
}

ByteReader::~ByteReader() {
    std::fclose(file_);
}

std::size_t ByteReader::read(char* buffer, std::size_t size) {
    return std::fread(buffer, 1, size, file_);
}

// The error flag sticks, so one check after the last read suffices.
bool ByteReader::failed() const {
    return std::ferror(file_) != 0;
}

}  // namespace platform
