/*
 * Maps errno values to the reason texts that file messages quote; a code with no sentence of its
 * own gets the numbered I/O text.
 */
#include "platform/system_error_text.h"

#include <cerrno>

namespace sorami {

QString SystemErrorText(int errorCode)
{
    switch (errorCode) {
    case ENOENT:
        return QStringLiteral("指定されたファイルが見つかりません。");
    case ENOTDIR:
        return QStringLiteral("指定されたパスが見つかりません。");
    case EACCES:
    case EPERM:
    case EROFS:
    // ReadFileBytes reports a folder as EACCES and WriteFileAtomically as EISDIR; sharing this
    // case gives both the same reason.
    case EISDIR:
        return QStringLiteral("アクセスが拒否されました。");
    case ENOSPC:
        return QStringLiteral("ディスクに十分な空き領域がありません。");
    case ENAMETOOLONG:
        return QStringLiteral("ファイル名または拡張子が長すぎます。");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("プロセスはファイルにアクセスできません。別のプロセスが使用中です。");
    default:
        return InOutErrorText(errorCode);
    }
}

QString NotRegularFileText()
{
    return QStringLiteral("通常のファイルではありません。");
}

QString FileTooLargeText()
{
    return QStringLiteral("ファイルが大きすぎます (上限 8 MB)。");
}

// GoBackToFolder calls this directly, so a missing folder (ENOENT, 2) reads "I/O エラー (2)".
QString InOutErrorText(int errorCode)
{
    return QStringLiteral("I/O エラー (%1)").arg(errorCode);
}

} // namespace sorami
