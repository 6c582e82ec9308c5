#include "print/report_ui.h"

namespace sorami {

QString StatusText(QStringView form, int pageNumber)
{
    return form.toString().replace(QStringLiteral("%p"), QString::number(pageNumber));
}

QString FileFormatName(ReportFileFormat format)
{
    switch (format) {
    case ReportFileFormat::Pdf:
        return QStringLiteral("PDF");
    case ReportFileFormat::PlainText:
        return QStringLiteral("Plain Text (TXT)");
    }
    return {};
}

QString FileFormatExtension(ReportFileFormat format)
{
    switch (format) {
    case ReportFileFormat::Pdf:
        return QStringLiteral("*.pdf");
    case ReportFileFormat::PlainText:
        return QStringLiteral("*.txt");
    }
    return {};
}

QString FileFormatFilter(ReportFileFormat format)
{
    return FileFormatName(format) + QStringLiteral(" (") + FileFormatExtension(format) + u')';
}

} // namespace sorami
