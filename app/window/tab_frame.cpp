#include "app/window/tab_frame.h"

#include "app/widgets/control_kit.h"

#include <QLabel>

namespace sorami {

TTabButtons BuildTabFrame(QWidget *page, const TTabFrameNames &names)
{
    MakeShape(page, names.inputShape, 5, 5, 405, 370, colours::kInputArea);
    MakeShape(page, names.resultShape, 408, 5, 95, 400, colours::kResultBand);
    for (int k = 0; k < 10; ++k) {
        const QString name = k < names.separators.size() ? names.separators.at(k) : QString();
        MakeShape(page, name, 5, kRowTops.at(static_cast<size_t>(k)) + 23, 405, 1, colours::kSeparator);
    }
    MakeSpacedLabel(page, names.headingLabel, names.headingText, 42, 93);
    for (int k = 0; k < 10; ++k)
        MakeSpacedLabel(page, names.rowLabels.at(k), names.rowLabelTexts.at(k), 18,
                        kRowTops.at(static_cast<size_t>(k)) + 3);
    MakePanel(page, names.verdictPanel, 5, 377, 400, 28, colours::kVerdict, Bevel::Raised)
        ->setText(names.verdictCaption);
    MakeSpacedLabel(page, names.sumLabel,
                    QStringLiteral("∑") + QString(21, QLatin1Char(' ')) + QStringLiteral("㎡"), 416, 380);
    MakePanel(page, names.sumPanel, 430, 378, 50, 20, colours::kWhite, Bevel::None);
    TTabButtons buttons;
    buttons.clear = MakeButton(page, names.clearButton, QStringLiteral("クリア"), 333, 18);
    buttons.calculate = MakeButton(page, names.calculateButton, QStringLiteral("計　算"), 426, 18);
    buttons.commit = MakeButton(page, names.commitButton, QStringLiteral("決　定"), 426, 60);
    return buttons;
}

} // namespace sorami
