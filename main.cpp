#include "platform/application.h"
#include "window/Unit1.h"
#include "window/modes.h"
#ifdef Q_OS_WASM
#include "web/web_page.h"
#endif

int main(int argc, char *argv[])
{
    Application app(argc, argv);
#ifndef Q_OS_WASM
    // The modes as remembered, and those the command line turns on for this start (--help and
    // --version end the program here). An option the program does not know is named on the
    // standard error, and the program starts.
    QString unknown;
    const modes::Modes chosen = modes::fromCommandLine(app.arguments(), modes::remembered(), &unknown);
    if (!unknown.isEmpty())
        qWarning("%s", qPrintable(unknown));
#endif
    TForm1 Form1;
#ifndef Q_OS_WASM
    Form1.setQuestionsMode(chosen.questions);
    Form1.setExplainMode(chosen.explain);
#else
    // In the browser the page turns the modes on, from its address and its own storage.
    WebPage page(Form1); // the page around the window: its title, live region and controls
#endif
    Form1.show();
    return app.exec();
}
