// ReplaceAll: every `what` in a text made `with`, left to right, without reading what was put
// in for more. An empty `what` changes nothing.
#pragma once

#include <string>
#include <string_view>

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
