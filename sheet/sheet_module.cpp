// The calculation sheet as a module that sorami-check loads only when it
// is asked for a sheet: linking the drawing libraries into the checker
// itself would double its start-up for every other run.
#include "sheet/sheet_module.h"

#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "sheet/calc_sheet.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt's own notes (font cache, runtime folder) are not the checker's output.
void QuietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}

} // namespace

extern "C" Q_DECL_EXPORT int SoramiWriteCalculationSheet(const QVector<sorami::TRoomResult> *rooms,
                                                          const sorami::TSheetOptions *options,
                                                          const QString *path, QString *error)
{
    const QtMessageHandler previous = qInstallMessageHandler(QuietMessages);
    // Drawing text needs a GUI application; the sheet is never shown, so no
    // display is needed either.
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "sorami-check";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    int status = 0;
    try {
        sorami::WriteFileAtomically(*path, sorami::CalculationSheetPdf(*rooms, *options));
    } catch (const sorami::SoramiError &e) {
        *error = e.message();
        status = 1;
    }
    app.reset();
    qInstallMessageHandler(previous);
    return status;
}
