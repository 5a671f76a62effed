#pragma once
// The typed-text rules written out a second time, and another way than the program's
// conversion: the form of an accepted text as one regular expression, the value from its
// significant digits with 64-bit arithmetic, then the 32-bit wrap for hexadecimal; and the
// number's text, digit by digit. The fuzzer and the random event test hold the program's
// conversion against it.
//
// The rules: leading blanks (U+0020 only) are skipped; an optional "+" or "-"; then decimal
// digits, or a hexadecimal prefix ("$", "x", "X", "0x", "0X") and hexadecimal digits of either
// case; nothing after the digits. A decimal value must lie within -2147483648...2147483647. A
// hexadecimal value must not exceed $FFFFFFFF, leading zeros not counting; it is a 32-bit
// pattern ($FFFFFFFF is -1), and the minus sign negates the pattern (-$FFFFFFFF is 1).

#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <optional>

namespace reference {

// The value of the whole text, or nothing when the text does not convert.
inline std::optional<std::int32_t> toInt(const QString &text)
{
    // \z, not $: "$" would also match before a final newline. Only ASCII digits count.
    static const QRegularExpression form(QStringLiteral(
        R"(\A *(?<sign>[+-]?)(?:(?:\$|0[xX]|[xX])(?<hex>[0-9A-Fa-f]+)|(?<decimal>[0-9]+))\z)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool negative = match.captured(u"sign") == u"-";
    const bool hex = match.hasCaptured(u"hex");
    QStringView digits = hex ? match.capturedView(u"hex") : match.capturedView(u"decimal");

    // Leading zeros never count: what is left of more than 10 digits, or 8 hexadecimal ones,
    // is out of range whatever they are; 10 or fewer fit 64 bits comfortably.
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    if (digits.size() > (hex ? 8 : 10))
        return std::nullopt;
    bool ok = false;
    const std::int64_t magnitude = digits.toLongLong(&ok, hex ? 16 : 10);
    if (!ok)
        return std::nullopt;

    const std::int64_t two32 = std::int64_t(1) << 32;
    std::int64_t value = 0;
    if (hex) { // a pattern of 32 bits, negated modulo 2^32, read as a signed number
        value = negative ? (two32 - magnitude) % two32 : magnitude;
        if (value >= two32 / 2)
            value -= two32;
    } else {
        value = negative ? -magnitude : magnitude;
        if (value < -two32 / 2 || value >= two32 / 2)
            return std::nullopt;
    }
    return std::int32_t(value);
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
