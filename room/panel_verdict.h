#pragma once

#include "checks/check_kind.h"
#include "checks/check_result.h"
#include "project/room_project.h"

#include <QString>

namespace sorami {

// "ＮＧ", "ＯＫ" or "判定できません" as a verdict panel shows it; empty for a
// caption or any other text. The one place a panel's text is read back.
QString PanelVerdict(const QString &panelText);

// The verdict the panel of `kind` shows in `doc`; empty for a kind without
// a panel of its own, or a panel that shows none.
QString ShownVerdict(const TRoomProject &doc, TCheckKind kind);

// The same word for a check's verdict in the basis it ran in.
QString VerdictWordOf(const TCheckResult &check);

} // namespace sorami
