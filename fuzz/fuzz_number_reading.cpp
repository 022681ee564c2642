// Any text as a stored score: the reading is a number the game can show and store again.

#include "FuzzCheck.h"
#include "services/NumberForms.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

bool IsNegativeZero(double value)
{
    return value == 0 && std::signbit(value);
}

// Written the game's ways and read again, a number comes back unchanged.
void CheckForms(double value)
{
    FuzzCheck(NumberReading(PlainForm(value)) == value, "a number stored reads back the same");
    FuzzCheck(NumberReading(SpacedForm(value)) == value, "a number shown reads back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double reading = NumberReading(text);
    FuzzCheck(std::isfinite(reading), "a reading is finite");
    FuzzCheck(!IsNegativeZero(reading), "a reading is never -0");
    CheckForms(reading);

    // A whole number of any magnitude, from the input's first eight bytes.
    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        if (std::isfinite(bits)) {
            const double whole = std::trunc(bits);
            CheckForms(whole);
            FuzzCheck(NumberReading(WholeForm(whole)) == whole,
                      "a whole number shown rounded reads back the same");
        }
    }
    return 0;
}
