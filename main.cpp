#include "platform/application.h"
#include "window/Unit1.h"
#include "window/modes.h"
#ifdef Q_OS_WASM
#include "web/web_page.h"
#endif

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    // The modes as remembered, and those the command line turns on for this start (--help and
    // --version end the program here). An option the program does not know is named on the
    // standard error, and the program starts. In the browser the settings are the browser's
    // storage of the page, and the page hands the program the options its address asks for.
    QString unknown;
    const modes::Modes chosen = modes::fromCommandLine(app.arguments(), modes::remembered(), &unknown);
    if (!unknown.isEmpty())
        qWarning("%s", qPrintable(unknown));
    TForm1 Form1;
    Form1.setQuestionsMode(chosen.questions);
    Form1.setExplainMode(chosen.explain);
#ifdef Q_OS_WASM
    WebPage page(Form1); // the page around the window: its title, size, live region and controls
#endif
    Form1.show();
#ifdef Q_OS_WASM
    page.shown();
#endif
    return app.exec();
}
