// The calculation sheet as a module that sorami-check loads only when it
// is asked for a sheet: linking the drawing libraries into the checker
// itself would double its start-up for every other run.
#include "sheet/sheet_module.h"

#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "sheet/calc_sheet.h"
#include "sorami_version.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace sorami {
namespace {

// Qt's own notes (font cache, runtime folder) are not the checker's output.
void QuietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}

int WriteSheet(const QVector<TRoomResult> &rooms, const TSheetOptions &options, const QString &path, QString &error)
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
        WriteFileAtomically(path, CalculationSheetPdf(rooms, options));
    } catch (const SoramiError &e) {
        error = e.message();
        status = 1;
    }
    app.reset();
    qInstallMessageHandler(previous);
    return status;
}

constexpr TSheetModule kModule{WriteSheet};

} // namespace
} // namespace sorami

extern "C" Q_DECL_EXPORT const sorami::TSheetModule *SoramiSheetModule(const char *hostVersion)
{
    if (!hostVersion || std::strcmp(hostVersion, sorami::kVersionText) != 0)
        return nullptr;
    return &sorami::kModule;
}
