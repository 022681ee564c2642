#pragma once

#include <string>
#include <vector>

// The rows every benchmark prints, in the one table that tools/bench.sh gathers:
// | measure | value | reference | ratio | target | met |
namespace bench {

double median(std::vector<double> values);

// A value against a reference measured in the same run; met when value / reference <= most.
void printRatioRow(const std::string& measure, double value, double reference,
                   const std::string& unit, double most);

// A count that should stay at or under a bound whatever the reference shows, such as the
// timer events of an idle program; the reference count is printed for comparison only.
void printCountRow(const std::string& measure, double value, double reference,
                   const std::string& unit, double most);

} // namespace bench
