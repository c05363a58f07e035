// OBSERVER.DAT read for the choice of the second station, its progress in the
// " Loading Observer " window; Esc stops the reading.
#pragma once

#include "files/observer_file.h"
#include "textui/text_kit.h"

namespace screens {

void loadObserverList(textui::TextKit& kit, files::ObserverList& list, bool english);

}  // namespace screens
