// The conversion of typed text, fuzzed: every input becomes a text, and the program's
// conversion must agree with the reference on whether it converts and to what.
//
// The first byte picks how the rest becomes a text: even, each byte picks one piece from a
// small alphabet of blanks, signs, prefixes, digits, letters and other characters, so that
// short inputs already reach deep into the rules; odd, the bytes are UTF-16 code units, so
// any character at all (lone surrogates too) can come up.

#include "platform/text_to_int.h"
#include "reference_conversion.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

const QString alphabet[] = {
    u" "_s, u" "_s, u"+"_s, u"-"_s, u"$"_s, u"x"_s, u"X"_s, u"0x"_s, u"0X"_s,
    u"0"_s, u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s,
    u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s,
    u"g"_s, u"G"_s, u"z"_s, u"h"_s, u"FFFFFFFF"_s, u"2147483647"_s, u"2147483648"_s, u"4294967295"_s,
    u"\t"_s, u"\n"_s, u"\r"_s, QString(QChar(0)), u"\u00a0"_s, u"\u3000"_s, u"\u2212"_s, u"\uff0b"_s,
    u"\u0663"_s, u"\uff15"_s, u"\u00b2"_s, u"\u00bd"_s, u"\u0416"_s, u"\u0445"_s, u"\u00e9"_s,
    u"."_s, u","_s, u"e"_s, u"#"_s, u"&"_s, u"_"_s, u"'"_s, u"\U0001F600"_s,
};
constexpr std::size_t alphabetSize = sizeof(alphabet) / sizeof(alphabet[0]);

QString textOf(const std::uint8_t *data, std::size_t size)
{
    QString text;
    if (size == 0)
        return text;
    if ((data[0] & 1) == 0) {
        for (std::size_t i = 1; i < size; ++i)
            text += alphabet[data[i] % alphabetSize];
    } else {
        for (std::size_t i = 1; i + 1 < size; i += 2)
            text += QChar(char16_t(data[i] | (data[i + 1] << 8)));
    }
    return text;
}

void fail(const QString &text, const char *what, std::int64_t expected, std::int64_t got)
{
    QByteArray units;
    for (QChar c : text)
        units += QByteArray::number(c.unicode(), 16) + ' ';
    std::fprintf(stderr, "conversion differs: %s: expected %lld, got %lld\n  text: \"%s\"\n  UTF-16: %s\n",
                 what, static_cast<long long>(expected), static_cast<long long>(got),
                 text.toUtf8().constData(), units.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = textOf(data, size);
    const std::optional<std::int32_t> expected = reference::toInt(text);

    // Two different defaults tell "does not convert" apart from a value equal to a default.
    constexpr std::int32_t defaultA = -32001;
    constexpr std::int32_t defaultB = 0x5A5A5A5A;
    const std::int32_t a = StrToIntDef(text, defaultA);
    const std::int32_t b = StrToIntDef(text, defaultB);

    if (!expected) {
        if (a != defaultA || b != defaultB)
            fail(text, "should not convert", defaultA, a != defaultA ? a : b);
    } else {
        if (a != *expected || b != *expected)
            fail(text, "value", *expected, a != *expected ? a : b);
        // And the number's own text is the reference's, and converts back to it.
        const QString shown = IntToStr(*expected);
        if (shown != reference::toText(*expected))
            fail(shown, "IntToStr form", *expected, StrToIntDef(shown, defaultB));
        if (StrToIntDef(shown, defaultB) != *expected)
            fail(shown, "IntToStr round trip", *expected, StrToIntDef(shown, defaultB));
    }
    return 0;
}
