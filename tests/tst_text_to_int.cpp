// Typed text to integer: every acceptance rule, both range limits, the hexadecimal pattern.

#include "platform/text_to_int.h"

#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;

// Checks the conversions between text and int in both directions, one table row at a time. Qt Test
// pairs each test slot with the slot of the same name ending in _data, runs that one first to fill
// the table, then calls the test once for each row. The rows of the first pair carry either the
// number a text stands for or nothing, and the test turns "nothing" into whichever default it has
// just passed. No state is kept in the class, so rows can be added or run singly.
class TextToIntTest : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
    void toText_data();
    void toText();
};

// Each text is converted with two defaults: the program's own "no value" and another, so a
// text refused is never mistaken for one taken whose value happens to be the default.
constexpr int NoValue = -32001; // the default the program passes
constexpr int OtherDefault = 12345;
// Left empty on purpose: an empty optional stays distinct from an accepted 0, which "0" and "-0"
// must give.
constexpr std::optional<qint64> Refused; // the default comes back

void TextToIntTest::conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("expected"); // nothing when refused

    // The 64-bit value lets the lower limit be written as a plain literal: 2147483648 does not fit
    // a 32-bit int, even with a minus in front.
    struct Row { const char *name; QString text; std::optional<qint64> value; };
    // Decimal text must fit the int range, but hexadecimal is a 32-bit pattern: $FFFF82FF is
    // 4294935295, less 4294967296 gives -32001. A sign applies after that, so -$FFFFFFFF is -(-1)
    // = 1, and -$80000000 wraps back to itself. Only spaces are skipped, and only ahead of the
    // sign.
    const Row rows[] = {
        {"decimal", u"42"_s, 42},
        {"zero", u"0"_s, 0},
        {"minus zero", u"-0"_s, 0},
        {"plus sign", u"+5"_s, 5},
        {"minus sign", u"-5"_s, -5},
        {"leading zeros", u"+007"_s, 7},
        {"many leading zeros", u"0000000000000000000012"_s, 12},
        {"leading blanks skipped", u"   12"_s, 12},
        {"blank between sign and digits", u"- 5"_s, Refused},
        {"trailing blank", u"12 "_s, Refused},
        {"inner blank", u"1 2"_s, Refused},
        {"leading tab", u"\t12"_s, Refused},
        {"leading newline", u"\n12"_s, Refused},
        {"leading no-break space", u"\u00A012"_s, Refused},
        {"trailing newline", u"12\n"_s, Refused},
        {"empty", u""_s, Refused},
        {"blanks only", u"   "_s, Refused},
        {"plus alone", u"+"_s, Refused},
        {"minus alone", u"-"_s, Refused},
        {"doubled minus", u"--5"_s, Refused},
        {"plus minus", u"+-5"_s, Refused},
        {"letters", u"abc"_s, Refused},
        {"digits then letter", u"12a"_s, Refused},
        {"decimal point", u"1.5"_s, Refused},
        {"exponent", u"1e3"_s, Refused},
        {"thousands separator", u"1,000"_s, Refused},
        {"arabic-indic digit", u"\u0661"_s, Refused},
        {"fullwidth digit", u"\uFF11"_s, Refused},
        {"max", u"2147483647"_s, 2147483647},
        {"max + 1", u"2147483648"_s, Refused},
        {"min", u"-2147483648"_s, -2147483648LL},
        {"min - 1", u"-2147483649"_s, Refused},
        {"far too long", u"99999999999999999999999"_s, Refused},
        {"$ hex", u"$1F"_s, 31},
        {"x hex", u"x1f"_s, 31},
        {"X hex", u"X1F"_s, 31},
        {"0x hex", u"0x1F"_s, 31},
        {"0X hex", u"0Xff"_s, 255},
        {"mixed case hex digits", u"$aBcD"_s, 0xABCD},
        {"hex with blanks before", u"  $10"_s, 16},
        {"signed hex", u"+$10"_s, 16},
        {"negated hex", u"-0x10"_s, -16},
        {"$FFFFFFFF is -1", u"$FFFFFFFF"_s, -1},
        {"-$FFFFFFFF is 1", u"-$FFFFFFFF"_s, 1},
        {"$7FFFFFFF", u"$7FFFFFFF"_s, 2147483647},
        {"$80000000 wraps", u"$80000000"_s, -2147483648LL},
        {"-$80000000 wraps", u"-$80000000"_s, -2147483648LL},
        {"hex above $FFFFFFFF", u"$100000000"_s, Refused},
        {"hex leading zeros do not count", u"$0000000000FFFFFFFF"_s, -1},
        {"$ alone", u"$"_s, Refused},
        {"0x alone", u"0x"_s, Refused},
        {"x alone", u"x"_s, Refused},
        {"sign and prefix alone", u"-$"_s, Refused},
        {"prefix then bad digit", u"$1G"_s, Refused},
        {"doubled prefix", u"$$1"_s, Refused},
        {"0 then $", u"0$1"_s, Refused},
        {"blank after prefix", u"$ 1"_s, Refused},
        {"h suffix", u"1Fh"_s, Refused},
        {"-32001 decimal", u"-32001"_s, -32001},
        {"-32001 as pattern", u"$FFFF82FF"_s, -32001},
        {"-32001 negated hex", u"-$7D01"_s, -32001},
        {"-32001 with zeros", u"-0032001"_s, -32001},
        {"-32001 with blanks", u"  -32001"_s, -32001},
    };
    // The cast would silently cut a value outside the int range, so a text beyond the limits must
    // be entered as Refused, not with its true number.
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.text << (r.value ? std::optional<int>(int(*r.value)) : std::nullopt);
}

void TextToIntTest::conversion()
{
    QFETCH(QString, text);
    // The type named here must be the one given to addColumn, or QFETCH aborts the test.
    QFETCH(std::optional<int>, expected);
    // For "12 " the results must be -32001, then 12345; for "-$7D01" they must be -32001 both
    // times.
    for (int defaultValue : {NoValue, OtherDefault})
        QCOMPARE(StrToIntDef(text, defaultValue), expected.value_or(defaultValue));
}

void TextToIntTest::toText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << u"0"_s;
    QTest::newRow("positive") << 31 << u"31"_s;
    QTest::newRow("negative") << -3 << u"-3"_s;
    QTest::newRow("max") << 2147483647 << u"2147483647"_s;
    // The lowest int has no positive counterpart, so a conversion that negates first and then
    // writes digits would overflow here.
    QTest::newRow("min") << int(-2147483648LL) << u"-2147483648"_s;
}

void TextToIntTest::toText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(IntToStr(value), text);
}

// No application object is created, so the functions tested here have to work without one.
QTEST_APPLESS_MAIN(TextToIntTest)
#include "tst_text_to_int.moc"
