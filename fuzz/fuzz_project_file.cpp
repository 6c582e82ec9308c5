// The project file reader on any file: a refusal is one of its two errors,
// never a crash, a leak or a hang; a file it reads writes back to bytes
// that read to an equal document.
#include "fuzz_check.h"

#include "platform/sorami_error.h"
#include "platform/text_codec.h"
#include "project/project_file.h"
#include "project/room_project.h"

using namespace sorami;
using namespace Qt::StringLiterals;

namespace {

const TRoomProject &Current()
{
    static const TRoomProject doc = StartupProject();
    return doc;
}

bool IsReaderError(const QString &message)
{
    return message.endsWith(QStringLiteral("'' は整数ではありません"))
        || message.startsWith(QStringLiteral("リストのインデックスが範囲を超えています ("));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TRoomProject first;
    try {
        first = ParseProjectFile(bytes, Current());
    } catch (const SoramiError &e) {
        FUZZ_CHECK(IsReaderError(e.message()), e.message());
        return 0;
    }

    const QByteArray written = ProjectFileBytes(first);
    TRoomProject second;
    try {
        second = ParseProjectFile(written, Current());
    } catch (const SoramiError &e) {
        FUZZ_CHECK(false, u"written file refused: "_s + e.message());
    }
    // Bytes that are no code page 932 character read as U+FFFD and are
    // written as "?"; any other file reads back to the very same document.
    if (!DecodeAnsi(bytes).contains(QChar(0xFFFD)))
        FUZZ_CHECK(second == first, QString::fromLatin1(written.toHex()));
    FUZZ_CHECK(ProjectFileBytes(second) == written, QString::fromLatin1(written.toHex()));
    return 0;
}
