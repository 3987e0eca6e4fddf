// The two number reads of the dialogue, over standard input as a byte stream. Both skip white
// space first and stop at the first byte that does not belong to the number, leaving it unread,
// so several numbers on one line answer successive reads. Independent of the locale; memory is
// bounded and time linear in the input however long a number is.
#pragma once

#include <cstdint>

#include "tty/streams.h"

namespace mt {

enum class ReadStatus {
  ok,          ///< a number was read
  not_a_number,  ///< the input there is not a number of the read's form
  ended,       ///< the input ended before a number
};

/// Real read: [+-] digits [. digits] [(e|E) [+-] digits], at least one mantissa digit. Gives the
/// single-precision value nearest to the decimal number; subnormals and zero for tiny magnitudes,
/// ±3.4028234663852886e38 beyond the range. `value` is unchanged unless the result is ok.
ReadStatus real_read(ByteSource& in, float& value);

/// Integer read: [+-] then 0x/0X and hexadecimal digits, or 0 and octal digits, or decimal
/// digits; a 0 followed by anything else is 0. Accumulated in 32 bits with wrap-around, signed,
/// then the low 16 bits are kept. `value` is unchanged unless the result is ok.
ReadStatus int_read(ByteSource& in, std::int16_t& value);

}  // namespace mt
