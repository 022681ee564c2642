// Any text as a stored score: the reading is a number the game can show and store again.

#include "FuzzCheck.h"
#include "services/NumberForms.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

bool isNegativeZero(double value)
{
    return value == 0 && std::signbit(value);
}

// Written the game's ways and read again, a number comes back unchanged.
void checkForms(double value)
{
    fuzzCheck(readNumber(plainForm(value)) == value, "a number stored reads back the same");
    fuzzCheck(readNumber(spacedForm(value)) == value, "a number shown reads back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double reading = readNumber(text);
    fuzzCheck(std::isfinite(reading), "a reading is finite");
    fuzzCheck(!isNegativeZero(reading), "a reading is never -0");
    checkForms(reading);

    // A whole number of any magnitude, from the input's first eight bytes.
    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        if (std::isfinite(bits)) {
            const double whole = std::trunc(bits);
            checkForms(whole);
            fuzzCheck(readNumber(wholeForm(whole)) == whole,
                      "a whole number shown rounded reads back the same");
        }
    }
    return 0;
}
