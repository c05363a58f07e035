// Maidenhead locators.
#pragma once

#include <string>

namespace geo {

bool locatorValid(const std::string& text);
// The south-west corner of the subsquare.
void locatorToLonLat(const std::string& locator, long double& longitudeDeg,
                     long double& latitudeDeg);
std::string lonLatToLocator(long double longitudeDeg, long double latitudeDeg);

}  // namespace geo
