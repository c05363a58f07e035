// Pass times keep only a 6-byte real's precision (a 40-bit mantissa), so that a time that
// is shown, stored and compared is the same value everywhere.
#pragma once

namespace orbit {

long double roundToReal48(long double value);

}  // namespace orbit
