#pragma once
// The typed-text rules written out a second time, as plainly as they can be: one rule per
// line, 64-bit arithmetic, then the 32-bit wrap for hexadecimal; and the number's text, digit
// by digit. The fuzzer and the random event test hold the program's conversion against it.

#include <QString>
#include <cstdint>
#include <optional>

namespace reference {

inline int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The value of the whole text, or nothing when the text does not convert.
inline std::optional<std::int32_t> toInt(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;

    // Leading blanks (U+0020 only) are skipped.
    while (i < n && text[i] == u' ')
        ++i;

    // An optional sign.
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // A hexadecimal prefix: "$", "x", "X", "0x" or "0X".
    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        i += 1;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    // The digits, at least one; past 2^33 the exact value no longer matters.
    const qsizetype firstDigit = i;
    std::int64_t value = 0;
    while (i < n && digitValue(text[i]) >= 0 && digitValue(text[i]) < base) {
        value = value * base + digitValue(text[i]);
        if (value > (std::int64_t(1) << 33))
            value = std::int64_t(1) << 33;
        ++i;
    }
    if (i == firstDigit)
        return std::nullopt;

    // Nothing may follow the digits.
    if (i != n)
        return std::nullopt;

    // Decimal: the signed value must fit 32 bits.
    if (base == 10) {
        const std::int64_t signedValue = negative ? -value : value;
        if (signedValue < INT32_MIN || signedValue > INT32_MAX)
            return std::nullopt;
        return std::int32_t(signedValue);
    }

    // Hexadecimal: at most $FFFFFFFF, taken as a 32-bit pattern; the sign negates the pattern.
    if (value > 0xFFFFFFFFLL)
        return std::nullopt;
    const std::uint32_t pattern = std::uint32_t(value);
    const std::uint32_t result = negative ? 0u - pattern : pattern;
    return std::int32_t(result);
}

// Decimal digits, with a "-" in front of a negative value; no blanks, no "+", no leading zeros.
inline QString toText(std::int32_t value)
{
    std::int64_t rest = value < 0 ? -std::int64_t(value) : std::int64_t(value);
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(rest % 10)));
        rest /= 10;
    } while (rest > 0);
    return value < 0 ? QChar(u'-') + digits : digits;
}

} // namespace reference
