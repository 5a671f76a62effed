#include "program_text.h"

using namespace Qt::StringLiterals;

const QStringList programText = {
    u"program lab;"_s,
    u"var x: integer;"_s,
    u"begin"_s,
    u"  write('Введите x: ');"_s,
    u"  readln(x);"_s,
    u"  if x mod 2 = 0 then"_s,
    u"    writeln('Это четное число')"_s,
    u"  else "_s,
    u"    writeln('Это нечетное число');"_s,
    u"end."_s,
};
