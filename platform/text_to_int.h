#pragma once
// Typed text <-> 32-bit integer, with the program's own rules: leading spaces, an optional
// sign, decimal digits or a hexadecimal prefix ($, x, X, 0x, 0X), and nothing after the digits.

#include <QString>
#include <cstdint>

// The whole text as a 32-bit integer, or defaultValue when it does not convert.
std::int32_t StrToIntDef(const QString &text, std::int32_t defaultValue);

// Decimal digits with a leading "-" for negative values; no blanks, no "+", no leading zeros.
QString IntToStr(std::int32_t value);
