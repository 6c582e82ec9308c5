#include "cli/checker_args.h"

#include "platform/sorami_error.h"
#include "platform/room_paths.h"
#include "sorami_version.h"

#include <QFile>

namespace sorami {

QString CheckerUsage()
{
    return QStringLiteral("使い方: sorami-check [--save OUT.srm] PROJECT.srm\n"
                          "        sorami-check --summary [--format text|csv|json] [--sheet OUT.pdf] [--jobs N] [--advise] [--basis classic|law] PATH...\n"
                          "詳しくは sorami-check --help");
}

QString CheckerHelp()
{
    return QStringLiteral(
        "使い方: sorami-check [--save OUT.srm] PROJECT.srm\n"
        "        sorami-check --summary [--format text|csv|json] [--sheet OUT.pdf] [--author FILE] [--jobs N] [--advise] [--basis classic|law] PATH...\n"
        "\n"
        "保存した部屋のプロジェクトファイルを読み、計算選択のある計算（採光、換気、排煙の順）を\n"
        "画面の「計　算」と「決　定」と同じように行います。\n"
        "\n"
        "一部屋の形: 計算確認の行を標準出力に、情報と誤りを標準エラーに書きます。\n"
        "  --save OUT.srm    計算後の部屋を OUT.srm に保存する（名前を付けて保存と同じ形式）。確認する\n"
        "                    プロジェクトファイル（別名やリンクも）と、プロジェクトファイルとして読めない\n"
        "                    既存のファイルには書かない。置き換えるプロジェクトは OUT.srm.~1~ などの\n"
        "                    番号付きバックアップとして残す\n"
        "\n"
        "多数の部屋の形 (--summary): PATH はプロジェクトファイルかフォルダ（その下の *.srm すべて）。\n"
        "  --format text     端末向けの一覧表（既定）\n"
        "  --format csv      表計算向け（UTF-8、BOM 付き、CR LF）\n"
        "  --format json     スクリプト向けの JSON\n"
        "  --sheet OUT.pdf   計算書を PDF で書き出す（--basis の計算基準で）\n"
        "  --author FILE     計算書の作成者欄: FILE の key=value の行（name、qualification（一級建築士、\n"
        "                    二級建築士、木造建築士）、registration、office、officeRegistration）。\n"
        "                    UTF-8 かシフト JIS。ないときは作成者欄を空欄で印刷する\n"
        "  --jobs N          同時に確認する部屋の数（既定: プロセッサの数）\n"
        "  --advise          判定を変えない注意（関係する条文つき）を加える\n"
        "\n"
        "計算基準（両方の形）:\n"
        "  --basis classic   従来の計算（既定）。--summary は法令の規定どおりの計算も行い、判定が\n"
        "                    異なるか判定できない計算に ※ を付けて、その必要面積・合計と理由を示す\n"
        "  --basis law       法令の規定どおりの計算: 縁側・天窓の倍率は制限の後に乗じる、割合 1/7 は\n"
        "                    端数なし、必要面積は 0.01 ㎡ 単位で切り上げ、有効面積は切り捨て（安全側）。\n"
        "                    計算確認の見出しに［法令の規定どおり］が付く。判定できない計算（床面積が\n"
        "                    未入力など）は「判定できません（…）」として誤りになり、ほかの計算は続ける\n"
        "\n"
        "  --help            この説明を表示する\n"
        "  --version         版を表示する\n"
        "\n"
        "終了状態: 0 すべてＯＫ（計算選択がないときも）、1 ＮＧがある、2 誤り（使い方、読めない\n"
        "ファイル、計算の誤り、判定できない計算、書き出せない出力）。");
}

QString CheckerVersion()
{
    return QStringLiteral("sorami-check ") + QLatin1String(kVersionText);
}

namespace {

// The forms an option belongs to.
enum : unsigned { kOneRoom = 1u, kSummary = 2u };

// An option's value: its bytes for a file name the system gives, its text
// for everything else.
struct TValue
{
    QByteArray raw;
    QString text;
};

struct TOption
{
    const char *name;
    const char *alias; // another spelling, or nullptr
    unsigned forms;
    bool takesValue; // "--name VALUE" or "--name=VALUE"
    const char *missingValue; // the fault of an absent value; nullptr: "<name> の値がありません"
    void (*apply)(TCheckerArgs &parsed, const TValue &value);
};

void ApplySave(TCheckerArgs &parsed, const TValue &value)
{
    if (value.text.isEmpty())
        throw SoramiError(QStringLiteral("--save には書き出すファイルの名前を指定してください"));
    parsed.savePath = value.text;
}

void ApplyBasis(TCheckerArgs &parsed, const TValue &value)
{
    if (value.text == u"classic")
        parsed.basis = TBasis::Classic;
    else if (value.text == u"law")
        parsed.basis = TBasis::Law;
    else
        throw SoramiError(QStringLiteral("--basis には classic か law を指定してください: ") + value.text);
}

void ApplyFormat(TCheckerArgs &parsed, const TValue &value)
{
    if (value.text == u"text")
        parsed.format = TSummaryFormat::Text;
    else if (value.text == u"csv")
        parsed.format = TSummaryFormat::Csv;
    else if (value.text == u"json")
        parsed.format = TSummaryFormat::Json;
    else
        throw SoramiError(QStringLiteral("--format には text、csv、json のどれかを指定してください: ") + value.text);
}

void ApplySheet(TCheckerArgs &parsed, const TValue &value)
{
    if (value.raw.isEmpty())
        throw SoramiError(QStringLiteral("--sheet には書き出す PDF ファイルの名前を指定してください"));
    parsed.sheetPath = QFile::decodeName(value.raw);
    // The writer names files in UTF-8: another name would be written under a different one.
    if (QFile::encodeName(parsed.sheetPath) != value.raw)
        throw SoramiError(QStringLiteral("--sheet のファイル名が UTF-8 ではありません: ") + ShownPath(value.raw));
}

void ApplyAuthor(TCheckerArgs &parsed, const TValue &value)
{
    if (value.raw.isEmpty())
        throw SoramiError(QStringLiteral("--author には作成者のファイルの名前を指定してください"));
    parsed.authorPath = value.raw;
}

void ApplyJobs(TCheckerArgs &parsed, const TValue &value)
{
    bool ok = false;
    parsed.jobs = value.text.toInt(&ok);
    if (!ok || parsed.jobs < 1 || parsed.jobs > 1024)
        throw SoramiError(QStringLiteral("--jobs には 1 から 1024 までの整数を指定してください: ") + value.text);
}

const TOption kOptions[] = {
    {"--help", "-h", kOneRoom | kSummary, false, nullptr, [](TCheckerArgs &p, const TValue &) { p.help = true; }},
    {"--version", nullptr, kOneRoom | kSummary, false, nullptr,
     [](TCheckerArgs &p, const TValue &) { p.version = true; }},
    {"--save", nullptr, kOneRoom, true, "--save には書き出すファイルの名前を指定してください", ApplySave},
    {"--basis", nullptr, kOneRoom | kSummary, true, nullptr, ApplyBasis},
    {"--format", nullptr, kSummary, true, nullptr, ApplyFormat},
    {"--sheet", nullptr, kSummary, true, nullptr, ApplySheet},
    {"--author", nullptr, kSummary, true, nullptr, ApplyAuthor},
    {"--jobs", nullptr, kSummary, true, nullptr, ApplyJobs},
    {"--advise", nullptr, kSummary, false, nullptr, [](TCheckerArgs &p, const TValue &) { p.advise = true; }},
};

// The one-room form works on each argument decoded whole (a leading
// byte-order mark goes in the decoding); the summary form on the bytes.
bool LooksLikeOption(const QString &arg) { return arg.startsWith(u'-') && arg.size() > 1; }
bool LooksLikeOption(const QByteArray &arg) { return arg.startsWith('-') && arg.size() > 1; }
bool Is(const QString &arg, const char *name) { return arg == QLatin1String(name); }
bool Is(const QByteArray &arg, const char *name) { return arg == name; }
bool HasPrefix(const QString &arg, const QByteArray &prefix) { return arg.startsWith(QLatin1String(prefix)); }
bool HasPrefix(const QByteArray &arg, const QByteArray &prefix) { return arg.startsWith(prefix); }
QString TextOf(const QString &arg) { return arg; }
QString TextOf(const QByteArray &arg) { return QString::fromLocal8Bit(arg); }
TValue ValueOf(const QString &arg) { return {arg.toLocal8Bit(), arg}; }
TValue ValueOf(const QByteArray &arg) { return {arg, QString::fromLocal8Bit(arg)}; }

// Reads the options of `form` in order, each fault thrown as it comes;
// every other argument goes to `positional`.
template <class Arg, class Positional>
TCheckerArgs ParseForm(const QList<Arg> &args, unsigned form, Positional positional)
{
    TCheckerArgs parsed;
    bool optionsEnded = false;
    QList<const TOption *> given;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const Arg &arg = args.at(i);
        if (optionsEnded || !LooksLikeOption(arg)) {
            positional(parsed, arg);
            continue;
        }
        if (Is(arg, "--")) {
            optionsEnded = true;
            continue;
        }
        const TOption *option = nullptr;
        Arg value;
        bool valueGiven = false;
        for (const TOption &candidate : kOptions) {
            if ((candidate.forms & form) == 0)
                continue;
            if (Is(arg, candidate.name) || (candidate.alias != nullptr && Is(arg, candidate.alias))) {
                option = &candidate;
                break;
            }
            const QByteArray prefix = QByteArray(candidate.name) + '=';
            if (candidate.takesValue && HasPrefix(arg, prefix)) {
                option = &candidate;
                value = arg.mid(prefix.size());
                valueGiven = true;
                break;
            }
        }
        if (option == nullptr)
            throw SoramiError(QStringLiteral("不明なオプションです: ") + TextOf(arg));
        if (option->takesValue && !valueGiven) {
            if (i + 1 >= args.size())
                throw SoramiError(option->missingValue != nullptr
                                      ? QString::fromUtf8(option->missingValue)
                                      : QLatin1String(option->name) + QStringLiteral(" の値がありません"));
            value = args.at(++i);
        }
        // Which of two values was meant cannot be known; the summary form
        // refuses every option twice.
        if (form == kSummary || option->takesValue) {
            if (given.contains(option))
                throw SoramiError(QLatin1String(option->name) + QStringLiteral(" が二度以上指定されています"));
            given.append(option);
        }
        option->apply(parsed, ValueOf(value));
    }
    return parsed;
}

} // namespace

TCheckerArgs ParseCheckerArgs(const QStringList &args)
{
    const TCheckerArgs parsed = ParseForm(args, kOneRoom, [](TCheckerArgs &p, const QString &arg) {
        if (!p.projectPath.isEmpty())
            throw SoramiError(QStringLiteral("一度に確認できるプロジェクトファイルは一つです（多数の部屋は --summary で）"));
        if (arg.isEmpty())
            throw SoramiError(QStringLiteral("プロジェクトファイルの名前が空です"));
        p.projectPath = arg;
    });
    if (parsed.projectPath.isEmpty() && !parsed.help && !parsed.version)
        throw SoramiError(QStringLiteral("プロジェクトファイルを指定してください"));
    return parsed;
}

TCheckerArgs ParseSummaryArgs(const QByteArrayList &args)
{
    const TCheckerArgs parsed = ParseForm(args, kSummary, [](TCheckerArgs &p, const QByteArray &arg) {
        if (arg.isEmpty())
            throw SoramiError(QStringLiteral("空のパスは指定できません"));
        p.paths.append(arg);
    });
    if (parsed.paths.isEmpty() && !parsed.help && !parsed.version)
        throw SoramiError(QStringLiteral("プロジェクトファイルかフォルダを指定してください"));
    return parsed;
}

} // namespace sorami
