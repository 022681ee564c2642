/*
 * Prints the rows of the benchmarks' shared table on the standard output, one printf per row. Each
 * row is flushed at once, so whatever reads the pipe gets it as soon as it is made. Each figure
 * goes through figure, which adds the unit.
 */
#include "BenchTable.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

// Whole numbers and values of 100 or more lose their decimals, the rest keep two: 250.7 prints
// "251", 3 prints "3" and 12.5 prints "12.50"; a non-empty unit follows after a space.
std::string figure(double value, const std::string& unit)
{
    char text[64];
    std::snprintf(text, sizeof text, value >= 100 || value == double(long(value)) ? "%.0f" : "%.2f",
                  value);
    return unit.empty() ? text : text + (" " + unit);
}

} // namespace

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // Sorts its own copy, and an even count averages the two middle values: {4, 1, 3, 2} sorts to
    // 1 2 3 4 and gives (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printRatioRow(const std::string& measure, double value, double reference,
                   const std::string& unit, double most)
{
    const double ratio = value / reference;
    // Ratios under 0.001 would print as 0.000 in fixed notation, so they go out in scientific
    // form.
    std::printf(ratio < 0.001 ? "| %s | %s | %s | %.1e | ≤ %g× | %s |\n" : "| %s | %s | %s | %.3f | ≤ %g× | %s |\n",
                measure.c_str(), figure(value, unit).c_str(), figure(reference, unit).c_str(), ratio,
                most, ratio <= most ? "yes" : "no");
    std::fflush(stdout);
}

void printFastestRow(const std::string& measure, const std::vector<double>& values,
                     const std::vector<double>& references, const std::string& unit, double most)
{
    // Both lists must hold at least one time, since the smallest is dereferenced without a check.
    const double fastest = *std::min_element(values.begin(), values.end());
    const double fastestReference = *std::min_element(references.begin(), references.end());
    const double ratio = fastest / fastestReference;
    std::printf("| %s | %s (median %s) | %s (median %s) | %.3f | ≤ %g× | %s |\n", measure.c_str(),
                figure(fastest, unit).c_str(), figure(median(values), unit).c_str(),
                figure(fastestReference, unit).c_str(), figure(median(references), unit).c_str(), ratio,
                most, ratio <= most ? "yes" : "no");
    std::fflush(stdout);
}

void printComparisonRow(const std::string& measure, double value, double reference,
                        const std::string& unit)
{
    // The difference carries its sign, as in +1.50 or -0.20, and the target and met columns stay
    // empty.
    std::printf("| %s | %s | %s | %+.2f %s | – | – |\n", measure.c_str(), figure(value, unit).c_str(),
                figure(reference, unit).c_str(), value - reference, unit.c_str());
    std::fflush(stdout);
}

void printCountRow(const std::string& measure, double value, double reference,
                   const std::string& unit, double most)
{
    std::printf("| %s | %s | %s | – | ≤ %s | %s |\n", measure.c_str(),
                figure(value, unit).c_str(), figure(reference, unit).c_str(),
                figure(most, unit).c_str(), value <= most ? "yes" : "no");
    std::fflush(stdout);
}

} // namespace bench
