#include "cli/author_file.h"

#include "platform/file_io.h"
#include "platform/room_paths.h"
#include "platform/sorami_error.h"
#include "platform/text_codec.h"

#include <QStringDecoder>

namespace sorami {
namespace {

struct TAuthorKey
{
    const char *key;
    QString TSheetAuthor::*field;
};

const TAuthorKey kAuthorKeys[] = {
    {"name", &TSheetAuthor::name},
    {"qualification", &TSheetAuthor::qualification},
    {"registration", &TSheetAuthor::registration},
    {"office", &TSheetAuthor::office},
    {"officeRegistration", &TSheetAuthor::officeRegistration},
};

bool HasByteOrderMark(const QByteArray &bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QString DecodeAuthorBytes(const QByteArray &bytes)
{
    if (HasByteOrderMark(bytes))
        return DecodeTextFile(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? DecodeAnsi(bytes) : text;
}

} // namespace

QStringList AuthorQualifications()
{
    return {QStringLiteral("一級建築士"), QStringLiteral("二級建築士"), QStringLiteral("木造建築士")};
}

TSheetAuthor ParseAuthorText(const QString &text, const QString &shownPath)
{
    TSheetAuthor author;
    QList<const TAuthorKey *> given;
    const QStringList lines = SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QString where = QStringLiteral("--author のファイル %1 の %2 行目: ").arg(shownPath).arg(i + 1);
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            throw SoramiError(where + QStringLiteral("key=value の形ではありません: ") + line);
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        const TAuthorKey *found = nullptr;
        for (const TAuthorKey &candidate : kAuthorKeys) {
            if (key == QLatin1String(candidate.key))
                found = &candidate;
        }
        if (!found)
            throw SoramiError(where + QStringLiteral("不明なキーです: ") + key);
        if (given.contains(found))
            throw SoramiError(where + key + QStringLiteral(" が二度以上指定されています"));
        given.append(found);
        if (found->field == &TSheetAuthor::qualification && !value.isEmpty()
            && !AuthorQualifications().contains(value))
            throw SoramiError(where + QStringLiteral("qualification には ") + AuthorQualifications().join(u'、')
                              + QStringLiteral(" のどれかを指定してください: ") + value);
        author.*found->field = value;
    }
    return author;
}

TSheetAuthor ReadAuthorFile(const QByteArray &path)
{
    return ParseAuthorText(DecodeAuthorBytes(ReadFileBytes(path, ShownPath(path))), ShownPath(path));
}

} // namespace sorami
