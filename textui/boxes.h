// The question box, the message box and the status line (row 24 from column 10).
#pragma once

#include <string>
#include <string_view>

#include "textui/status_sink.h"
#include "textui/text_kit.h"

namespace textui {

bool askYesNo(TextKit& kit, std::string_view question);
void showMessage(TextKit& kit, std::string_view text);
void showStatus(TextKit& kit, std::string_view text);
void clearStatus(TextKit& kit);

// The status line as a sink for the orbit model's progress texts.
class StatusLine : public StatusSink {
  public:
    explicit StatusLine(TextKit& kit) : kit_(kit) {}
    void show(const std::string& text) override { showStatus(kit_, text); }
    void clear() override { clearStatus(kit_); }

  private:
    TextKit& kit_;
};

}  // namespace textui
