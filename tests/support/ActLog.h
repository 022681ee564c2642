#pragma once

#include <string>
#include <vector>

// The effects of a handler in the order they happened, shared by the fakes of one test.
using ActLog = std::vector<std::string>;
