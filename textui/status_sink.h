// Where a status text goes (the status line of the text screen, or a recorder in tests).
#pragma once

#include <string>

namespace textui {

class StatusSink {
  public:
    virtual ~StatusSink() = default;
    virtual void show(const std::string& text) = 0;
    virtual void clear() = 0;
};

class NullStatusSink : public StatusSink {
  public:
    void show(const std::string&) override {}
    void clear() override {}
};

}  // namespace textui
