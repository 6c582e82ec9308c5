#pragma once

#include "print/report_ui.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

namespace sorami {

// The modal preview: one page at a time, with page buttons, zoom (in, out,
// fit width, fit page) and the print and save commands. It opens within the
// available area of its screen, so its buttons are always in reach; a page
// larger than the window scrolls.
class ReportPreviewDialog final : public QDialog
{
public:
    // The zoom steps that zooming in and out go through, in percent.
    static constexpr int kZoomSteps[] = {10, 25, 50, 75, 100, 125, 150, 200, 300, 400};

    ReportPreviewDialog(ReportPreviewHost &host, int zoomPercent, QWidget *parent);

    // The zoom as shown, in percent of the page's real size.
    int ZoomPercent() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum class Fit { None, Width, Page };

    void ShowPage(int index);
    void SetDotsPerInch(int dotsPerInch);
    void ZoomBy(int direction);
    void FitTo(Fit fit);
    void Refit();
    int DotsPerInchFor(int zoomPercent) const;
    void PlaceOnScreen();

    ReportPreviewHost &m_host;
    int m_dotsPerInch = 96;
    int m_current = 0;
    Fit m_fit = Fit::None;
    QLabel *m_page = nullptr;
    QLabel *m_pageNumber = nullptr;
    QLabel *m_zoom = nullptr;
    QScrollArea *m_scroll = nullptr;
    QPushButton *m_zoomIn = nullptr;
    QPushButton *m_zoomOut = nullptr;
};

} // namespace sorami
