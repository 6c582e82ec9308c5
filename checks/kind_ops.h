#pragma once

// What the rows of the three kinds share: their operations written once
// over a kind's record and law result types.

#include "checks/check_kind.h"
#include "checks/law_difference.h"
#include "checks/law_record.h"
#include "platform/sorami_error.h"

#include <memory>

namespace sorami {

template <typename Record, typename Law>
struct TKindOps
{
    static const Record &RecordAt(const void *record) { return *static_cast<const Record *>(record); }
    static const Law &LawAt(const TLawCheck &law) { return static_cast<const Law &>(law); }

    template <void (*Calculate)(TRoomProject &, Record &, Prompter &)>
    static TClassicRun Run(TRoomProject &doc, Prompter &prompter)
    {
        return RunAfter<Calculate>(nullptr, doc, prompter);
    }

    template <void (*Calculate)(TRoomProject &, Record &, Prompter &)>
    static TClassicRun RunAfter(const void *previous, TRoomProject &doc, Prompter &prompter)
    {
        auto record = previous ? std::make_shared<Record>(RecordAt(previous)) : std::make_shared<Record>();
        Calculate(doc, *record, prompter);
        const bool ng = IsNg(*record);
        const double required = record->requiredArea;
        const double total = record->totalArea;
        return TClassicRun{std::move(record), ng, required, total};
    }

    template <void (*Commit)(const Record &, const TRoomProject &, TCalcLog &)>
    static void CommitRecord(const void *record, const TRoomProject &doc, TCalcLog &log)
    {
        Commit(RecordAt(record), doc, log);
    }

    static std::shared_ptr<const void> BlankRecord() { return std::make_shared<const Record>(); }

    static double FloorArea(const void *record) { return RecordAt(record).floorArea; }
    static double Ratio(const void *record) { return RecordAt(record).ratio; }
    static int UsedRows(const void *record) { return RecordAt(record).usedRows; }

    static TLawDifference Compare(const void *record, const TLawCheck &law)
    {
        return CompareBases(RecordAt(record), LawAt(law));
    }

    template <Law (*Compute)(const TRoomProject &)>
    static std::shared_ptr<const TLawCheck> ComputeLaw(const TRoomProject &doc)
    {
        return std::make_shared<const Law>(Compute(doc));
    }

    template <Law (*Figures)(const TRoomProject &)>
    static std::optional<bool> LawNgOf(const TRoomProject &doc)
    {
        const Law law = Figures(doc);
        return law.judged ? std::optional<bool>(law.ng) : std::nullopt;
    }

    static void ShowPanels(const TLawCheck &law, TRoomProject &doc) { ShowLawPanels(LawAt(law), doc); }

    template <void (*Commit)(const Law &, const TRoomProject &, TCalcLog &)>
    static void CommitLaw(const TLawCheck &law, const TRoomProject &doc, TCalcLog &log)
    {
        Commit(LawAt(law), doc, log);
    }

    static QVector<TRowCandidate> ClassicCandidates(const void *record)
    {
        const Record &calc = RecordAt(record);
        QVector<TRowCandidate> out;
        for (int k = 0; k < calc.usedRows; ++k) {
            if (calc.rows[k].fittingIndex >= 0)
                out.append({k, calc.rows[k].symbol, calc.rows[k].quantity});
        }
        return out;
    }

    static QVector<TRowCandidate> LawCandidates(const TLawCheck &law)
    {
        const Law &result = LawAt(law);
        QVector<TRowCandidate> out;
        for (int k = 0; k < kTabRows; ++k) {
            if (result.rows[k].counted)
                out.append({k, result.rows[k].symbol, result.rows[k].quantity.ToDouble()});
        }
        return out;
    }

    // Whether a judged result gives ＮＧ once row k's area is `area`.
    static bool NgWithRowArea(const Law &law, int k, const TExact &area)
    {
        return law.required > law.total - law.rows[k].area + area;
    }

    // What would pass on a row of a ventilation-like kind: the quantity
    // changed, the area computed as the check computes it.
    template <void (*Sum)(Record &)>
    static std::optional<TChangedRun> QuantityChanged(const void *record, const TRoomProject &, const TRowChange &change)
    {
        Record calc = RecordAt(record);
        calc.rows[change.k].quantity = ClassicValue(change);
        try {
            Sum(calc);
        } catch (const SoramiError &) {
            return std::nullopt;
        }
        return TChangedRun{IsNg(calc), calc.totalArea};
    }

    template <TExact (*RowArea)(const TLawOpeningRow &)>
    static bool LawQuantityChanged(const TLawCheck &law, const TRowChange &change)
    {
        const Law &result = LawAt(law);
        auto row = result.rows[change.k];
        row.quantity = LawValue(change);
        return NgWithRowArea(result, change.k, RowArea(row));
    }

    // The operations every kind of this shape has, in a row of its names.
    template <void (*Calculate)(TRoomProject &, Record &, Prompter &),
              void (*Commit)(const Record &, const TRoomProject &, TCalcLog &), Law (*Compute)(const TRoomProject &),
              Law (*Figures)(const TRoomProject &), void (*CommitLawRecord)(const Law &, const TRoomProject &, TCalcLog &)>
    static void Fill(TCheckKindRow &row)
    {
        row.calculate = &Run<Calculate>;
        row.calculateAfter = &RunAfter<Calculate>;
        row.blankRecord = &BlankRecord;
        row.commit = &CommitRecord<Commit>;
        row.floorArea = &FloorArea;
        row.ratio = &Ratio;
        row.usedRows = &UsedRows;
        row.compareBases = &Compare;
        row.lawCompute = &ComputeLaw<Compute>;
        row.lawNg = &LawNgOf<Figures>;
        row.showLawPanels = &ShowPanels;
        row.commitLaw = &CommitLaw<CommitLawRecord>;
        row.classicCandidates = &ClassicCandidates;
        row.lawCandidates = &LawCandidates;
    }
};

// A field of a row as the summaries list it.
inline TRowField TextField(const char *key, const QString &text)
{
    TRowField field;
    field.key = key;
    field.type = TRowField::Type::Text;
    field.text = text;
    return field;
}
inline TRowField NumberField(const char *key, double number)
{
    TRowField field;
    field.key = key;
    field.type = TRowField::Type::Number;
    field.number = number;
    return field;
}
inline TRowField ExactField(const char *key, const TExact &exact)
{
    TRowField field;
    field.key = key;
    field.type = TRowField::Type::Exact;
    field.exact = exact;
    return field;
}
inline TRowField FlagField(const char *key, bool flag)
{
    TRowField field;
    field.key = key;
    field.type = TRowField::Type::Boolean;
    field.flag = flag;
    return field;
}

// The rows of the three kinds.
TCheckKindRow DaylightKindRow();
TCheckKindRow VentKindRow();
TCheckKindRow SmokeKindRow();

} // namespace sorami
