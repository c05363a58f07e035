// The parallel ports through Linux ppdev: a port is claimed for each burst of writes and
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

class PpdevPorts : public ParallelPort {
  public:
    PpdevPorts() = default;
    ~PpdevPorts() override {
        for (int lpt = 1; lpt <= int(kPortDevices.size()); ++lpt) close(lpt);
    }
    PpdevPorts(const PpdevPorts&) = delete;
    PpdevPorts& operator=(const PpdevPorts&) = delete;

    bool open(int lpt, std::string& error) override {
        if (lpt < 1 || lpt > int(kPortDevices.size())) {
            error = "no such port";
            return false;
        }
        int& fd = fds_[std::size_t(lpt - 1)];
        if (fd >= 0) return true;
        const char* device = kPortDevices[std::size_t(lpt - 1)];
        fd = ::open(device, O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            error = std::string(device) + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }

    // A failed write closes the port, so the next open() reaches for the device again.
    bool writeData(int lpt, std::span<const std::uint8_t> values) override {
        if (lpt < 1 || lpt > int(kPortDevices.size())) return false;
        const int fd = fds_[std::size_t(lpt - 1)];
        if (fd < 0) return false;
        bool written = ::ioctl(fd, PPCLAIM) == 0;
        if (written) {
            for (std::uint8_t value : values) {
                unsigned char data = value;
                if (::ioctl(fd, PPWDATA, &data) != 0) {
                    written = false;
                    break;
                }
            }
            ::ioctl(fd, PPRELEASE);
        }
        if (!written) close(lpt);
        return written;
    }

  private:
    void close(int lpt) {
        int& fd = fds_[std::size_t(lpt - 1)];
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    std::array<int, kPortDevices.size()> fds_{-1, -1};
};

}  // namespace

std::shared_ptr<ParallelPort> makeSystemParallelPort() {
    return std::make_shared<PpdevPorts>();
}

}  // namespace platform
