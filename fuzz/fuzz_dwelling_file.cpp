// The dwelling file reader on any bytes: a refusal is a message naming the
// file, never a crash, a leak or a hang; a file it reads writes to bytes
// that read back to the same dwelling and write again to the same bytes.
#include "fuzz_check.h"

#include "dwelling/dwelling_file.h"
#include "platform/sorami_error.h"

using namespace sorami;
using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString name = u"F.srd"_s;
    TDwelling first;
    try {
        first = ParseDwelling(bytes, name);
    } catch (const SoramiError &e) {
        FUZZ_CHECK(e.message().startsWith(u"F.srd: "_s), e.message());
        return 0;
    }
    const QByteArray written = DwellingFileBytes(first);
    FUZZ_CHECK(written.endsWith('\n') && !written.startsWith("\xEF\xBB\xBF"), QString::fromUtf8(written));
    TDwelling second;
    try {
        second = ParseDwelling(written, name);
    } catch (const SoramiError &e) {
        FUZZ_CHECK(false, u"written file refused: "_s + e.message() + u"\n"_s + QString::fromUtf8(written));
    }
    FUZZ_CHECK(second == first, QString::fromUtf8(written));
    FUZZ_CHECK(DwellingFileBytes(second) == written, QString::fromUtf8(written));
    return 0;
}
