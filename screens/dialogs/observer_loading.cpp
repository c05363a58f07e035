// The reading window of the observer list: the count of places read, and the keys polled.
#include "screens/dialogs/observer_loading.h"

#include <cstdint>

#include "textui/boxes.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/number_text.h"
#include "textui/windows.h"

namespace screens {

namespace {

constexpr int kCountColumn = 12, kCountRow = 2;

// Shows the reading's progress through the callbacks of ReadProgress. begin has to come before the
// others, since it opens the window they write into and fills the saved screen area that end puts
// back.
class LoadingWindow : public files::ReadProgress {
  public:
    LoadingWindow(textui::TextKit& kit, bool english) : kit_(kit), english_(english) {}

    void begin() override {
        textui::setColors(kit_, textui::mapped(kit_, 15), textui::mapped(kit_, kit_.mono ? 0 : 1));
        textui::openWindow(kit_, 20, 7, 60, 11,
                           english_ ? " Loading Observer " : " Observer laden ", saved_);
        textui::writeAt(kit_, 2, 2, "Observer: ");
    }
    void entriesRead(std::size_t count) override {
        textui::writeAt(kit_, kCountColumn, kCountRow, textui::integerText(long(count)));
    }
    bool stopRequested() override {
        // Does not wait: without a key the reading goes on at once. A key that was pressed is
        // taken from the keyboard and lost, and only Esc asks for a stop.
        if (!textui::keyPressed(kit_)) return false;
        const std::uint8_t key = textui::readKey(kit_);
        // The second byte is taken out too, so the next call does not mistake it for a key of its
        // own.
        if (key == 0 && textui::keyPressed(kit_)) textui::readKey(kit_);  // scan code
        return key == textui::kEsc;
    }
    void end() override {
        textui::setColors(kit_, textui::mapped(kit_, 0), textui::mapped(kit_, 7));
        textui::closeWindow(kit_, saved_);
        textui::setFullWindow(kit_);
    }

  private:
    textui::TextKit& kit_;
    bool english_;
    textui::SavedRect saved_;
};

}  // namespace

void loadObserverList(textui::TextKit& kit, files::ObserverList& list, bool english) {
    textui::StatusLine status(kit);
    LoadingWindow window(kit, english);
    files::loadObserverList(list, english, status, window);
}

}  // namespace screens
