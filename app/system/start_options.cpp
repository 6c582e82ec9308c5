#include "app/system/start_options.h"

#include "platform/sorami_error.h"
#include "sorami_version.h"

namespace sorami {

QString ProgramUsage()
{
    return QStringLiteral("使い方: sorami [PROJECT.srm]\n"
                          "詳しくは sorami --help");
}

QString ProgramHelp()
{
    return QStringLiteral(
        "使い方: sorami [PROJECT.srm]\n"
        "\n"
        "居室の開口部が採光・換気・排煙の面積基準を満たすかを確かめるウィンドウを開きます。\n"
        "PROJECT.srm を指定すると、起動の直後にそのプロジェクトを開きます（「開く」と同じ）。\n"
        "\n"
        "作業フォルダ（建具リスト te.txt とヘルプ help/help.htm のあるフォルダ）は、端末から\n"
        "起動したときに現在のフォルダが te.txt を含んでいればそのフォルダ、そうでなければ\n"
        "環境変数 SORAMI_WORK のフォルダ、それもなければ ~/Sorami です。\n"
        "\n"
        "  --desktop         デスクトップからの起動として、現在のフォルダを作業フォルダにしない\n"
        "  --help            この説明を表示する\n"
        "  --version         版を表示する\n"
        "  --                これより後の引数はすべてファイル名とする\n"
        "\n"
        "終了状態: 0 ウィンドウを閉じた、1 作業フォルダを用意できない、2 使い方の誤り。");
}

QString ProgramVersion()
{
    return QStringLiteral("sorami ") + QLatin1String(kVersionText);
}

TStartOptions ParseStartOptions(const QStringList &args)
{
    TStartOptions parsed;
    bool help = false;
    bool version = false;
    bool showError = false;
    bool haveProject = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (!optionsEnded && arg.startsWith(u'-') && arg.size() > 1) {
            if (arg == u"--") {
                optionsEnded = true;
            } else if (arg == u"--help" || arg == u"-h") {
                help = true;
            } else if (arg == u"--version") {
                version = true;
            } else if (arg == u"--show-error") {
                if (i + 1 >= args.size())
                    throw SoramiError(QStringLiteral("--show-error には表示する文を指定してください"));
                parsed.message = args.at(++i);
                showError = true;
            } else {
                throw SoramiError(QStringLiteral("不明なオプションです: ") + arg);
            }
            continue;
        }
        if (haveProject)
            throw SoramiError(QStringLiteral("一度に開けるプロジェクトファイルは一つです"));
        if (arg.isEmpty())
            throw SoramiError(QStringLiteral("プロジェクトファイルの名前が空です"));
        parsed.project = arg;
        haveProject = true;
    }
    if (help)
        parsed.action = TStartOptions::Action::Help;
    else if (version)
        parsed.action = TStartOptions::Action::Version;
    else if (showError)
        parsed.action = TStartOptions::Action::ShowError;
    return parsed;
}

} // namespace sorami
