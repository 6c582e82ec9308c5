/*
 * Writes the summary as one JSON object: program, version and basis, then the rooms, then the
 * totals. SummaryJsonRoom lays out each room on its own, going through RoomObject and CheckObject
 * down to rows and suggestions, and the SummaryJson that takes a sink sets those finished bytes
 * between a head and a tail. Objects are built with JsonObject, whose Raw takes text that is
 * already JSON. Indents are worked out for rooms standing two spaces deep, so the layout of the
 * two steps has to be changed together.
 */
#include "summary/summary_json.h"

#include "numeric/number_rules.h"
#include "project/room_project.h"
#include "sorami_version.h"

#include <QStringList>

namespace sorami {
namespace {

// Returns the text quoted and escaped. `run` is the start of the stretch not yet copied: at a
// character that needs an escape the stretch before it is copied and `run` moves past it. For a"b
// the loop stops at i = 1, copies a, sets `run` to 2 and adds the escaped quote; the b is copied
// after the loop.
QString JsonString(QStringView text)
{
    // Runs that need no escape are copied whole: most texts have none.
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Everything else from 0x20 up passes unchanged, halves of surrogate pairs included; the
        // conversion to UTF-8 comes later, on the whole text.
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        out += text.mid(run, i - run);
        run = i + 1;
        if (c == u'"')
            out += QStringLiteral("\\\"");
        else if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += QStringLiteral("\\u%1").arg(static_cast<ushort>(c), 4, 16, QLatin1Char('0'));
    }
    out += text.mid(run);
    return out + u'"';
}

// An object's members in the order given, each "key": value.
class JsonObject final
{
public:
    JsonObject &Text(const char *key, const QString &value) { return Raw(key, JsonString(value)); }
    JsonObject &Number(const char *key, double value) { return Raw(key, ShortestNumberText(value)); }
    // An exact value of the law basis: its decimals, as a JSON number.
    JsonObject &Exact(const char *key, const TExact &value) { return Raw(key, value.Text()); }
    JsonObject &Integer(const char *key, int value) { return Raw(key, QString::number(value)); }
    JsonObject &Boolean(const char *key, bool value)
    {
        return Raw(key, value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // The value goes in as it is, so it must be a complete JSON text: an empty string would leave
    // a key without a value and break the document. Returning the object lets calls be chained,
    // and members keep the order of the calls.
    JsonObject &Raw(const char *key, const QString &json)
    {
        // Keys are this program's own ASCII names: nothing to escape.
        m_members.append(u'"' + QLatin1String(key) + QStringLiteral("\": ") + json);
        return *this;
    }
    QString ToJson() const { return u'{' + m_members.join(QStringLiteral(", ")) + u'}'; }

private:
    QStringList m_members;
};

// `indent` is that of the line the array ends on: items go two spaces deeper and the closing
// bracket returns to it. With two spaces, items start at four. The opening bracket gets no indent,
// as it follows its key on the same line.
QString JsonArray(const QStringList &items, const QString &indent)
{
    if (items.isEmpty())
        return QStringLiteral("[]");
    const QString inner = indent + QStringLiteral("  ");
    return QStringLiteral("[\n") + inner + items.join(QStringLiteral(",\n") + inner) + u'\n' + indent + u']';
}

const char *CheckKey(TCheckKind kind)
{
    return KindRow(kind).jsonKey;
}

const char *InputKey(TInput input)
{
    switch (input) {
    case TInput::Fitting:
        return "fitting";
    case TInput::HorizontalDistance:
        return "horizontalDistance";
    case TInput::VerticalDistance:
        return "verticalDistance";
    }
    return "";
}

const char *StatusKey(TRoomStatus status)
{
    switch (status) {
    case TRoomStatus::Ok:
        return "ok";
    case TRoomStatus::Ng:
        return "ng";
    case TRoomStatus::Error:
        return "error";
    }
    return "";
}

// The type tag decides which member of the field is read; the others are ignored.
QString RowObject(const TRowFields &fields)
{
    JsonObject object;
    for (const TRowField &field : fields) {
        switch (field.type) {
        case TRowField::Type::Text:
            object.Text(field.key, field.text);
            break;
        case TRowField::Type::Number:
            object.Number(field.key, field.number);
            break;
        case TRowField::Type::Exact:
            object.Exact(field.key, field.exact);
            break;
        case TRowField::Type::Boolean:
            object.Boolean(field.key, field.flag);
            break;
        }
    }
    return object.ToJson();
}

// The rows that took part: the classic record's, or every row the law
// basis counts, with its own figures.
QStringList RowObjects(const TCheckResult &check, TBasis basis)
{
    const TCheckKindRow &row = KindRow(check.kind);
    // The law branch follows check.law, so it must be set; CheckObject asks for law rows only when
    // the check was judged.
    const QVector<TRowFields> all =
        basis == TBasis::Classic ? row.classicRowFields(check.record.get()) : row.lawRowFields(*check.law);
    QStringList rows;
    rows.reserve(all.size());
    for (const TRowFields &fields : all)
        rows.append(RowObject(fields));
    return rows;
}

QStringList SuggestionObjects(const TCheckResult &check)
{
    QStringList items;
    for (const TSuggestion &suggestion : check.toPass) {
        JsonObject object;
        // Only a row number above 0 ties the change to a row; otherwise both keys are left out.
        if (suggestion.row > 0)
            object.Integer("row", suggestion.row).Text("symbol", suggestion.symbol);
        switch (suggestion.change) {
        case TSuggestion::Change::HorizontalDistance:
            object.Number("horizontalDistance", suggestion.value);
            break;
        case TSuggestion::Change::Quantity:
            // "quantity" is therefore either the string "none" or a number, and a reader of the
            // JSON must accept both.
            if (suggestion.none)
                object.Text("quantity", QStringLiteral("none"));
            else
                object.Number("quantity", suggestion.value);
            break;
        // The names from InputKey need no escape, so they are quoted by hand, and the array stays
        // on one line.
        case TSuggestion::Change::MissingInput: {
            QStringList missing;
            for (const TInput input : suggestion.missing)
                missing.append(u'"' + QLatin1String(InputKey(input)) + u'"');
            object.Raw("missing", u'[' + missing.join(QStringLiteral(", ")) + u']');
            break;
        }
        }
        // Written only when true; a missing key means false.
        if (suggestion.impractical)
            object.Boolean("impractical", true);
        items.append(object.ToJson());
    }
    return items;
}

// A check that cannot be judged gets "error", the same word StatusKey gives a room in error.
const char *VerdictKey(TVerdict verdict)
{
    switch (verdict) {
    case TVerdict::Ok:
        return "ok";
    case TVerdict::Ng:
        return "ng";
    case TVerdict::CannotJudge:
        return "error";
    }
    return "";
}

// Classic basis: the law basis's verdict, and where it differs its figures
// (none when it cannot judge) and reason.
void AddLawVerdict(JsonObject &object, const TCheckRow &check)
{
    if (!check.hasLaw)
        return;
    object.Text("lawVerdict", QLatin1String(VerdictKey(check.lawVerdict)));
    if (!check.lawDiffers)
        return;
    JsonObject difference;
    // The figures are number texts already, hence Raw. When the law basis cannot judge they are
    // empty and would leave invalid JSON, so only the reason is written.
    if (check.lawVerdict != TVerdict::CannotJudge)
        difference.Raw("required", check.lawRequired).Raw("total", check.lawTotal);
    object.Raw("law", difference.Text("reason", check.lawReasons).ToJson());
}

QString CheckObject(const TCheckRow &check, TBasis basis, const QString &indent)
{
    const TCheckResult &result = *check.result;
    QStringList log;
    for (const QString &line : result.logLines)
        log.append(JsonString(line));
    JsonObject object;
    object.Text("check", QLatin1String(CheckKey(check.kind)))
        .Text("verdict", QLatin1String(VerdictKey(check.verdict)));
    // The same rule for the check's own figures: they are empty when it cannot be judged, and
    // "error" takes their place.
    if (check.verdict == TVerdict::CannotJudge)
        object.Text("error", check.cannotJudgeText);
    else
        object.Raw("required", check.required).Raw("total", check.total).Raw("margin", check.margin);
    AddLawVerdict(object, check);
    QStringList rows;
    // Where the law basis cannot judge, no rows are asked for and "rows" is an empty array; the
    // key itself is always there.
    if (basis == TBasis::Classic || check.verdict != TVerdict::CannotJudge)
        rows = RowObjects(result, basis);
    return object.Raw("rows", JsonArray(rows, indent))
        .Raw("log", JsonArray(log, indent))
        .Raw("toPass", JsonArray(SuggestionObjects(result), indent))
        .ToJson();
}

// With an indent of two, the "checks" array closes at four, each check starts at six and the items
// of its own arrays at eight. Slots without a result are skipped, so a check that did not run has
// no object at all.
QString RoomObject(const TRoomRow &row, const QString &indent, bool advise)
{
    const TRoomResult &room = *row.result;
    JsonObject object;
    object.Text("file", room.file)
        .Text("building", room.building)
        .Text("room", room.room)
        .Text("floorArea", room.floorAreaText)
        .Text("status", QLatin1String(StatusKey(room.status)));
    // A check the law basis cannot judge has its own "error".
    if (!room.error.isEmpty())
        object.Text("error", room.error);
    QStringList checks;
    for (const std::optional<TCheckRow> &check : row.checks) {
        if (check)
            checks.append(CheckObject(*check, room.basis, indent + QStringLiteral("    ")));
    }
    object.Raw("checks", JsonArray(checks, indent + QStringLiteral("  ")));
    // Without `advise` the key is missing; with it a room without notes still gets an empty array.
    if (advise) {
        QStringList notes;
        for (const TAdvisory &advisory : room.advisories)
            notes.append(JsonObject()
                             .Text("check", QLatin1String(CheckKey(advisory.kind)))
                             .Text("article", advisory.article)
                             .Text("text", advisory.text)
                             .ToJson());
        object.Raw("advisories", JsonArray(notes, indent + QStringLiteral("  ")));
    }
    return object.ToJson();
}

} // namespace

QByteArray SummaryJsonRoom(const TRoomRow &row, bool advise)
{
    return RoomObject(row, QStringLiteral("  "), advise).toUtf8();
}

// chopped(1) takes the closing brace off the head so that more members can follow, and the tail
// puts it back after the totals. The pieces are valid JSON only together, so the sink must keep
// them all, in order. Each entry of `rooms` must be a finished object in UTF-8, as SummaryJsonRoom
// returns it.
void SummaryJson(const QVector<QByteArray> &rooms, const TRunTotals &totals, const TByteSink &write)
{
    // The run's object laid out as JsonObject lays it out, the rooms'
    // UTF-8 spliced in where "rooms" stands rather than decoded again.
    const QString head = JsonObject()
                             .Text("program", QStringLiteral("sorami-check"))
                             .Text("version", QLatin1String(kVersionText))
                             .Text("basis", totals.basis == TBasis::Law ? QStringLiteral("law")
                                                                        : QStringLiteral("classic"))
                             .ToJson()
                             .chopped(1)
        + QStringLiteral(", \"rooms\": ");
    const QString tail = QStringLiteral(", \"totals\": ")
        + JsonObject()
              .Integer("rooms", totals.counts.rooms)
              .Integer("ok", totals.counts.ok)
              .Integer("ng", totals.counts.ng)
              .Integer("error", totals.counts.error)
              .Integer("lawDiffers", totals.counts.lawDiffers)
              .ToJson()
        + QStringLiteral("}\n");
    write(head.toUtf8());
    // Matches JsonArray, which also gives an empty list as a bare pair of brackets.
    if (rooms.isEmpty()) {
        write(QByteArrayLiteral("[]"));
    } else {
        for (qsizetype i = 0; i < rooms.size(); ++i) {
            // The separator goes before each room, so no comma trails after the last; its two
            // spaces are the indent SummaryJsonRoom assumes.
            write(i == 0 ? QByteArrayLiteral("[\n  ") : QByteArrayLiteral(",\n  "));
            write(rooms.at(i));
        }
        write(QByteArrayLiteral("\n]"));
    }
    write(tail.toUtf8());
}

// `advise` acts on the rooms only; the totals are written as given and must belong to the same
// rows.
QByteArray SummaryJson(const QVector<TRoomRow> &rows, const TRunTotals &totals, bool advise)
{
    QVector<QByteArray> rooms;
    rooms.reserve(rows.size());
    for (const TRoomRow &row : rows)
        rooms.append(SummaryJsonRoom(row, advise));
    QByteArray out;
    SummaryJson(rooms, totals, [&out](const QByteArray &bytes) { out += bytes; });
    return out;
}

QByteArray SummaryJson(const QVector<TRoomResult> &rooms, bool advise)
{
    // The temporary rows point into `rooms`, which outlives this call.
    return SummaryJson(RoomRows(rooms), RunTotalsOf(rooms), advise);
}

} // namespace sorami
