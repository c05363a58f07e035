// The name of a prediction listing: a plain DOS base name, put into OUTPUT with ".SAT".
#pragma once

#include <string>
#include <string_view>

namespace screens {

// 1 to 8 characters, each a letter, a digit or one of ! # $ % & ' ( ) - @ ^ _ ` { } ~; so no
// path separator, no "." and no ".." can reach the path.
bool plainOutputName(std::string_view name);
// "OUTPUT/" + the name in capitals + ".SAT", below the current directory.
std::string outputFilePath(std::string_view name);

}  // namespace screens
