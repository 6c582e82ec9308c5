#pragma once

#include "summary/room_totals.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>

#include <optional>

namespace sorami {

// The basis of calculation a sheet is printed in; sorami-check names it
// across the sheet module's boundary, so it is a plain value.
enum class TSheetBasisKind { Classic, Law };

inline TSheetBasisKind SheetBasisKindOf(TBasis basis)
{
    return basis == TBasis::Law ? TSheetBasisKind::Law : TSheetBasisKind::Classic;
}

// What the window knows of its one room that the project file does not say.
struct TScreenRoom
{
    bool unsavedChanges = false;         // the document as it would be saved differs from its file
    QVector<TCheckKind> differingChecks; // the verdict panel shows another verdict than the sheet
    QStringList shownVerdicts;           // for each of differingChecks, the verdict the panel shows
};

// The 作成者 of the sheet (建築士法第20条第1項: 記名 with 建築士である旨):
// the designer and the office, as sorami-check's --author file gives them.
// An empty field prints blank, to fill in by hand.
struct TSheetAuthor
{
    QString name;
    QString qualification; // 一級建築士, 二級建築士 or 木造建築士
    QString registration;
    QString office;
    QString officeRegistration;
};

struct TSheetOptions
{
    QDateTime moment;  // 作成日時
    bool advise = false; // each check's notes
    TSheetBasisKind basis = TSheetBasisKind::Classic;
    std::optional<TScreenRoom> screen; // a sheet of the room on screen: its file's name alone is printed
    QStringList folders; // the folders the rooms were listed from, as given: paths print below them
    TSheetAuthor author;
};

} // namespace sorami
