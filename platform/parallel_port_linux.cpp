// The parallel port through Linux ppdev: the port is claimed for each burst of writes and
// released after it, so a printer driver can share it between updates.
#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/parallel_port.h"

namespace platform {

namespace {

// The device of each port comes from this table only, never from text read from a file.
constexpr std::array<const char*, 2> kPortDevices{"/dev/parport0", "/dev/parport1"};

class PpdevPort : public ParallelPort {
  public:
    explicit PpdevPort(int fd) : fd_(fd) {}
    ~PpdevPort() override { ::close(fd_); }
    PpdevPort(const PpdevPort&) = delete;
    PpdevPort& operator=(const PpdevPort&) = delete;

    bool writeData(std::span<const std::uint8_t> values) override {
        if (::ioctl(fd_, PPCLAIM) != 0) return false;
        bool written = true;
        for (std::uint8_t value : values) {
            unsigned char data = value;
            if (::ioctl(fd_, PPWDATA, &data) != 0) {
                written = false;
                break;
            }
        }
        ::ioctl(fd_, PPRELEASE);
        return written;
    }

  private:
    int fd_;
};

}  // namespace

std::unique_ptr<ParallelPort> openParallelPort(int lpt, std::string& error) {
    if (lpt < 1 || lpt > int(kPortDevices.size())) {
        error = "no such port";
        return nullptr;
    }
    const char* device = kPortDevices[std::size_t(lpt - 1)];
    const int fd = ::open(device, O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        error = std::string(device) + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::make_unique<PpdevPort>(fd);
}

}  // namespace platform
