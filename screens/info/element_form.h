// The element window's form: nine real fields showing a satellite's elements as stored,
// and the way edited values go back into the catalogue entry.
#pragma once

#include <vector>

#include "state/program_state.h"
#include "textui/input_form.h"

namespace screens {

inline constexpr int kElementFields = 9;

std::vector<textui::FieldDescriptor> elementFormFields();
textui::FormData elementFormData(const orbit::ElementSet& e);

// The day of the epoch year (1.0 = 1 January 00:00) of a day number.
long double dayOfEpochYear(long double dayNumber, long double epochYear);

enum class ElementEdit { Unchanged, Stored, Refused };

// Stores the fields that differ from what elementFormData(e) shows; a field left as shown
// keeps its value at full precision. Refused, with e untouched, when the orbit model could
// not use the result (eccentricity outside 0..1, a mean motion not above 0).
ElementEdit storeElementForm(const textui::FormData& edited, orbit::ElementSet& e);

}  // namespace screens
