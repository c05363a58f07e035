/*
 * Words a given age in days as a short phrase in either language, to one decimal.
 */
#include "files/element_age.h"

#include "textui/number_text.h"

namespace files {

std::string elementAgeText(bool english, long double ageDays) {
    const std::string days = textui::fixed(ageDays, 1, 1);
    return english ? "Elements " + days + " days old" : "Elemente " + days + " Tage alt";
}

}  // namespace files
