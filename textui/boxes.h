// The question box, the message box and the status line (row 24 from column 10).
#pragma once

#include <string>
#include <string_view>

#include "state/fatal_error.h"
#include "state/program_state.h"
#include "state/status_sink.h"

namespace textui {

bool askYesNo(state::ProgramState& s, std::string_view question);
void showMessage(state::ProgramState& s, std::string_view text);
void showStatus(state::ProgramState& s, std::string_view text);
void clearStatus(state::ProgramState& s);

// The status line as a sink for the orbit model's progress texts.
class StatusLine : public state::StatusSink {
  public:
    explicit StatusLine(state::ProgramState& s) : s_(s) {}
    void show(const std::string& text) override { showStatus(s_, text); }
    void clear() override { clearStatus(s_); }

  private:
    state::ProgramState& s_;
};

}  // namespace textui
