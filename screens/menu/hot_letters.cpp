// The hot-letter table of the menu bar.
#include "screens/menu/hot_letters.h"

#include <string_view>

namespace screens {

namespace {
// The letters of both languages and all states together, so a letter accepted here may still
// select nothing at the moment. It must hold the same letters as the cases of menuItemForLetter.
constexpr std::string_view kMenuLetters = "CEILOPSTVWZ";
constexpr int kPrediction = 1, kInformation = 2, kWorldMap = 3, kTwoSites = 4, kLocator = 5,
              kSetup = 6;
}  // namespace

bool isMenuLetter(char upperLetter) {
    return upperLetter != '\0' && kMenuLetters.find(upperLetter) != std::string_view::npos;
}

// An unchanged currentItem can mean that the letter has no effect now or that its item was already
// selected; the caller cannot tell the two apart.
int menuItemForLetter(char upperLetter, bool english, bool predicting, bool twoSiteMode,
                      int currentItem) {
    switch (upperLetter) {
        case 'P':
            return english && !predicting ? kPrediction : currentItem;
        case 'V':
            return !english && !predicting ? kPrediction : currentItem;
        case 'S':
            return predicting ? kPrediction : currentItem;
        case 'I':
            return kInformation;
        case 'W':
            return kWorldMap;
        case 'L':
            return kLocator;
        case 'T':
            return english ? kTwoSites : currentItem;
        case 'Z':
            return !english ? kTwoSites : currentItem;
        case 'O':
            return english && twoSiteMode ? kTwoSites : currentItem;
        // "eig. Standort" and "Einstellung" both start with E in German, and the two-site item
        // wins while that mode is on.
        case 'E':
            return !english && twoSiteMode ? kTwoSites : kSetup;
        case 'C':
            return english ? kSetup : currentItem;
        default:
            return currentItem;
    }
}

}  // namespace screens
