#include "cli/checker_args.h"

#include "platform/sorami_error.h"
#include "sorami_version.h"

namespace sorami {

QString CheckerUsage()
{
    return QStringLiteral("使い方: sorami-check [--save OUT.srm] PROJECT.srm\n"
                          "        sorami-check --summary [--format text|csv|json] [--sheet OUT.pdf] [--jobs N] [--advise] PATH...\n"
                          "詳しくは sorami-check --help");
}

QString CheckerHelp()
{
    return QStringLiteral(
        "使い方: sorami-check [--save OUT.srm] PROJECT.srm\n"
        "        sorami-check --summary [--format text|csv|json] [--sheet OUT.pdf] [--jobs N] [--advise] PATH...\n"
        "\n"
        "保存した部屋のプロジェクトファイルを読み、計算選択のある計算（採光、換気、排煙の順）を\n"
        "画面の「計　算」と「決　定」と同じように行います。\n"
        "\n"
        "一部屋の形: 計算確認の行を標準出力に、情報と誤りを標準エラーに書きます。\n"
        "  --save OUT.srm    計算後の部屋を OUT.srm に保存する（名前を付けて保存と同じ形式）\n"
        "\n"
        "多数の部屋の形 (--summary): PATH はプロジェクトファイルかフォルダ（その下の *.srm すべて）。\n"
        "  --format text     端末向けの一覧表（既定）\n"
        "  --format csv      表計算向け（UTF-8、BOM 付き、CR LF）\n"
        "  --format json     スクリプト向けの JSON\n"
        "  --sheet OUT.pdf   計算書を PDF で書き出す\n"
        "  --jobs N          同時に確認する部屋の数（既定: プロセッサの数）\n"
        "  --advise          判定を変えない注意（関係する条文つき）を加える\n"
        "\n"
        "  --help            この説明を表示する\n"
        "  --version         版を表示する\n"
        "\n"
        "終了状態: 0 すべてＯＫ（計算選択がないときも）、1 ＮＧがある、2 誤り（使い方、読めない\n"
        "ファイル、計算の誤り、書き出せない出力）。");
}

QString CheckerVersion()
{
    return QStringLiteral("sorami-check ") + QLatin1String(kVersionText);
}

TCheckerArgs ParseCheckerArgs(const QStringList &args)
{
    TCheckerArgs parsed;
    bool haveProject = false;
    bool haveSave = false;
    bool optionsEnded = false;
    const auto takeSavePath = [&](const QString &path) {
        if (haveSave)
            throw SoramiError(QStringLiteral("--save が二度以上指定されています"));
        if (path.isEmpty())
            throw SoramiError(QStringLiteral("--save には書き出すファイルの名前を指定してください"));
        parsed.savePath = path;
        haveSave = true;
    };

    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (!optionsEnded && arg.startsWith(u'-') && arg.size() > 1) {
            if (arg == u"--") {
                optionsEnded = true;
            } else if (arg == u"--help" || arg == u"-h") {
                parsed.help = true;
            } else if (arg == u"--version") {
                parsed.version = true;
            } else if (arg == u"--save") {
                if (i + 1 >= args.size())
                    throw SoramiError(QStringLiteral("--save には書き出すファイルの名前を指定してください"));
                takeSavePath(args.at(++i));
            } else if (arg.startsWith(QLatin1String("--save="))) {
                takeSavePath(arg.mid(7));
            } else {
                throw SoramiError(QStringLiteral("不明なオプションです: ") + arg);
            }
            continue;
        }
        if (haveProject)
            throw SoramiError(QStringLiteral("一度に確認できるプロジェクトファイルは一つです（多数の部屋は --summary で）"));
        if (arg.isEmpty())
            throw SoramiError(QStringLiteral("プロジェクトファイルの名前が空です"));
        parsed.projectPath = arg;
        haveProject = true;
    }
    if (!haveProject && !parsed.help && !parsed.version)
        throw SoramiError(QStringLiteral("プロジェクトファイルを指定してください"));
    return parsed;
}

} // namespace sorami
