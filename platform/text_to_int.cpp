#include "text_to_int.h"

namespace {

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

std::int32_t StrToIntDef(const QString &text, std::int32_t defaultValue)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ') // blanks only: a tab or a newline is not skipped
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    bool hex = false;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }

    if (i == n)
        return defaultValue; // nothing, a sign alone, or a prefix alone

    // Accumulate in 64 bits and stop as soon as the value can no longer fit.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < n; ++i) {
        const int d = hex ? hexDigit(text[i].unicode())
                          : (text[i] >= u'0' && text[i] <= u'9' ? text[i].unicode() - u'0' : -1);
        if (d < 0)
            return defaultValue;
        value = value * (hex ? 16 : 10) + std::uint64_t(d);
        if (value > limit)
            return defaultValue;
    }

    // A hexadecimal value is a 32-bit pattern; the sign negates that pattern (wrapping).
    const auto pattern = std::uint32_t(value);
    return std::int32_t(negative ? 0u - pattern : pattern);
}

QString IntToStr(std::int32_t value)
{
    return QString::number(value);
}
