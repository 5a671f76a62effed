#include "spoken.h"

#include <QCoreApplication>

// In the catalogues they are among the window's texts (the context TForm1).

namespace spoken {

QString linePerformed(int n, const QString &text)
{
    return QCoreApplication::translate("TForm1", "Строка %1: %2").arg(n).arg(text);
}

QString written(const QString &value)
{
    return QCoreApplication::translate("TForm1", "Записано x = %1").arg(value);
}

QString read(std::int32_t x)
{
    return QCoreApplication::translate("TForm1", "Читается x = %1").arg(x);
}

QString conditionTested(bool holds)
{
    return holds ? QCoreApplication::translate("TForm1", "Условие истинно, будет выполнена ветвь then")
                 : QCoreApplication::translate("TForm1", "Условие ложно, будет выполнена ветвь else");
}

QString onScreen(const QString &text)
{
    return QCoreApplication::translate("TForm1", "Экран: %1").arg(text);
}

QString steppedBack()
{
    return QCoreApplication::translate("TForm1", "Шаг назад");
}

} // namespace spoken
