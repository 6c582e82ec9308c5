#pragma once

// Rooms for the sheet tests, made from the example projects and checked
// as sorami-check checks them; and the PDF read back as a reader sees it.

#include "fittings/fitting_list.h"
#include "project/combo_rules.h"
#include "project/project_file.h"
#include "room/room_check.h"
#include "summary/room_totals.h"
#include "test_files.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <functional>

namespace sorami::test {

inline const QString kCases = QStringLiteral(SORAMI_ACCEPTANCE_DIR "/cases");

// The example `name` as its file holds it, changed by `edit`, saved and
// checked as the file `file` in `basis`.
inline TRoomResult ExampleRoom(const QString &name, const QString &file,
                               const std::function<void(TRoomProject &)> &edit = {}, TBasis basis = TBasis::Classic)
{
    TRoomProject doc = ParseProjectFile(ReadAll(kCases + u'/' + name + QStringLiteral("/project.srm")),
                                        StartupProject());
    if (edit)
        edit(doc);
    return CheckRoomBytes(ProjectFileBytes(doc), file, basis);
}

// Picks the fitting at `position` in daylighting row `row` with d and h.
inline void DaylightRow(TRoomProject &doc, int row, int position, const QString &d, const QString &h)
{
    TDaylightInputRow &input = doc.daylightRows[row];
    SelectPosition(input.fittingIndex, input.symbol, position, doc.fittings.pickList);
    input.horizontalDistanceText = d;
    input.verticalDistanceText = h;
}

inline QString Run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each page's lines as `pdftotext -layout` gives them, blanks at the ends
// trimmed and runs of blanks folded to one (the layout spaces columns by
// its own measure); empty lines left out.
inline QList<QStringList> PdfPageLines(const QString &path)
{
    QList<QStringList> pages;
    const QString text = Run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                              QStringLiteral("-")});
    QStringList byPage = text.split(u'\f');
    if (!byPage.isEmpty() && byPage.constLast().trimmed().isEmpty())
        byPage.removeLast();
    for (const QString &page : byPage) {
        QStringList lines;
        for (const QString &line : page.split(u'\n')) {
            const QString folded = line.simplified();
            if (!folded.isEmpty())
                lines << folded;
        }
        pages << lines;
    }
    return pages;
}

// A line of `pdfinfo`, such as "Title" or "Page size".
inline QString PdfInfo(const QString &path, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(key) + QStringLiteral(":\\s+(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(Run(QStringLiteral("pdfinfo"), {path})).captured(1).trimmed();
}

} // namespace sorami::test
