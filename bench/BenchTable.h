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

// Times of many runs against those of a reference's runs, each taken by its fastest run, the one
// the rest of the machine disturbed least; the median of the runs is printed beside it.
void printFastestRow(const std::string& measure, const std::vector<double>& values,
                     const std::vector<double>& references, const std::string& unit, double most);

// A figure set beside a reference's for comparison only, with no target: in place of a ratio
// the difference, which tells where a total's excess goes when the parts are small.
void printComparisonRow(const std::string& measure, double value, double reference,
                        const std::string& unit);

// A count that should stay at or under a bound whatever the reference shows, such as the
// timer events of an idle program; the reference count is printed for comparison only.
void printCountRow(const std::string& measure, double value, double reference,
                   const std::string& unit, double most);

} // namespace bench
