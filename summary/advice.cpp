#include "summary/advice.h"

#include "checks/articles.h"
#include "checks/check_inputs.h"
#include "checks/rule_facts.h"
#include "numeric/exact_decimal.h"
#include "numeric/number_rules.h"
#include "platform/sorami_error.h"
#include "summary/to_pass.h"

#include <optional>

namespace sorami {
namespace {

void DaylightNotes(const TRoomProject &doc, bool ng, QVector<TAdvisory> &out)
{
    if (!ng || doc.ratioIndex != facts::kDwellingRatioIndex)
        return;
    TRoomProject relaxed = doc;
    relaxed.ratioIndex = facts::kLitDwellingRatioIndex;
    const QString lit = facts::kDaylightRatios[facts::kLitDwellingRatioIndex].ratio.Text();
    if (LawNgAgain(relaxed, TCheckKind::Daylight) == std::optional<bool>(false))
        out.append({TCheckKind::Daylight,
                    articles::CitedInFull({articles::kDaylightRatio.Part(u"ただし書"), articles::kDwellingLighting}),
                    QStringLiteral("割合 ") + lit + QStringLiteral(" なら ＯＫ です。割合を ") + lit
                        + QStringLiteral(" とできるのは、住宅の居住のための居室で、"
                                         "床面で 50 lx 以上の照明設備を設け、その照明設備を図面に示したときに限ります。"
                                         "確認してください")});
}

void FireRoomNote(const TRoomProject &doc, const TCheckResult &check, QVector<TAdvisory> &out)
{
    // Whatever the verdict: a sum below 0.8 ㎡ needs a ventilation system.
    if (!doc.fireRoom || check.cannotJudge || !BelowFireRoomMinimum(check.totalArea))
        return;
    const QString minimum = facts::kFireRoomMinimumArea.Text() + u'㎡';
    out.append({TCheckKind::Ventilation, articles::CitedInFull({articles::kFireRoom, articles::kFireRoomExemption}),
                QStringLiteral("火気使用室の換気面積∑ ") + FormatNumber(check.totalArea) + QStringLiteral("㎡ は ")
                    + minimum + QStringLiteral(" 未満です。換気設備を設けない調理室は床面積の ")
                    + facts::kFireRoomRatio.Text() + QStringLiteral(" 以上、かつ、") + minimum
                    + QStringLiteral(" 以上の開口部が要ります。確認してください")});
}

// Whether the room's ventilation openings fall below 1/20 of its floor
// area, as its ventilation check found; nothing when that did not run.
std::optional<bool> VentBelowOneTwentieth(const TRoomProject &doc, const QVector<TCheckResult> &checks,
                                          const TNgOf &ngOf)
{
    for (const TCheckResult &check : checks) {
        if (check.kind != TCheckKind::Ventilation)
            continue;
        if (const TLawCheck *law = LawResultOf(check); law && !law->judged)
            return std::nullopt;
        if (!doc.fireRoom)
            return ngOf(check);
        // A fire-use room was checked at 1/10.
        TRoomProject atOneTwentieth = doc;
        atOneTwentieth.fireRoom = false;
        return LawNgAgain(atOneTwentieth, TCheckKind::Ventilation);
    }
    return std::nullopt;
}

bool FloorAreaAbove(const TRoomProject &doc, const TExact &limit)
{
    try {
        return TExact::Parse(doc.floorAreaText) > limit;
    } catch (const SoramiError &) {
        return false; // an empty floor area counts as 0
    }
}

void SmokeNote(const TRoomProject &doc, const QVector<TCheckResult> &checks, const TNgOf &ngOf,
               QVector<TAdvisory> &out)
{
    // Whether the openings lie within 80 cm of the ceiling is for the
    // designer to say, so the room only may be one without windows.
    QList<articles::TArticle> cited = {articles::kWindowlessSmoke, articles::kSmokeExhaustSystem,
                                       articles::kSmokeExhaustWayOut};
    const QString vent = facts::kVentilationRatio.Text();
    QString text = QStringLiteral("排煙上有効な開口部が床面積の ") + facts::kSmokeRatio.Text()
        + QStringLiteral(" 未満のため、排煙上の無窓居室にあたる可能性があります（開口部が") + facts::NearCeilingText()
        + QStringLiteral("にあるかはこの計算では分かりません）。"
                         "あたる場合は排煙設備が要りますが、階数が 2 以下で延べ面積が 200 ㎡ 以下の住宅の居室で、"
                         "換気上有効な開口部が床面積の ")
        + vent + QStringLiteral(" 以上のものは除かれます。");
    if (const std::optional<bool> below = VentBelowOneTwentieth(doc, checks, ngOf))
        text += QStringLiteral("この部屋の換気上有効な開口部は、換気の計算で ") + vent
            + (*below ? QStringLiteral(" 未満です。") : QStringLiteral(" 以上です。"));
    if (FloorAreaAbove(doc, facts::kWindowlessInteriorFloorArea.Exact())) {
        text += QStringLiteral("床面積が ") + facts::kWindowlessInteriorFloorArea.Text()
            + QStringLiteral(" ㎡ を超えるため、内装制限を受ける無窓居室にもあたる可能性があります。");
        cited.append(articles::kWindowlessInterior);
    }
    out.append({TCheckKind::Smoke, articles::CitedInFull(cited), text + QStringLiteral("確認してください")});
}

} // namespace

QVector<TAdvisory> AdvisoriesFor(const TRoomProject &doc, const QVector<TCheckResult> &checks, const TNgOf &ngOf)
{
    QVector<TAdvisory> out;
    for (const TCheckResult &check : checks) {
        switch (check.kind) {
        case TCheckKind::Daylight:
            DaylightNotes(doc, ngOf(check), out);
            break;
        case TCheckKind::Ventilation:
            FireRoomNote(doc, check, out);
            break;
        case TCheckKind::Smoke:
            if (ngOf(check))
                SmokeNote(doc, checks, ngOf, out);
            break;
        }
    }
    return out;
}

QString AdvisoryLine(const TAdvisory &advisory)
{
    return advisory.text + QStringLiteral("（") + advisory.article + QStringLiteral("）");
}

} // namespace sorami
