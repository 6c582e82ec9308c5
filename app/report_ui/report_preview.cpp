#include "app/report_ui/report_preview.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

namespace sorami {
namespace {

constexpr double kMmPerInch = 25.4;

QPushButton *Button(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// The screen a dialog opens on: its parent's, else the one under the mouse,
// as Qt places a dialog without a parent.
QScreen *ScreenFor(const QWidget *dialog)
{
    if (const QWidget *parent = dialog->parentWidget())
        return parent->screen();
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

ReportPreviewDialog::ReportPreviewDialog(ReportPreviewHost &host, int zoomPercent, QWidget *parent)
    : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(kPreviewWindowTitle.toString());
    auto *layout = new QVBoxLayout(this);

    auto *tools = new QHBoxLayout;
    auto *first = Button(QStringLiteral("<<"), "firstPage", this);
    auto *previous = Button(QStringLiteral("<"), "previousPage", this);
    m_pageNumber = new QLabel(this);
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    auto *next = Button(QStringLiteral(">"), "nextPage", this);
    auto *last = Button(QStringLiteral(">>"), "lastPage", this);
    auto *print = Button(QStringLiteral("印刷..."), "printReport", this);
    auto *save = Button(QStringLiteral("保存..."), "saveReport", this);
    auto *close = Button(QStringLiteral("閉じる"), "closePreview", this);
    for (QWidget *widget : {static_cast<QWidget *>(first), static_cast<QWidget *>(previous),
                            static_cast<QWidget *>(m_pageNumber), static_cast<QWidget *>(next),
                            static_cast<QWidget *>(last)})
        tools->addWidget(widget);
    tools->addStretch();
    tools->addWidget(print);
    tools->addWidget(save);
    tools->addWidget(close);
    layout->addLayout(tools);

    // A row of its own, so that both rows fit a small screen.
    auto *zoomTools = new QHBoxLayout;
    m_zoomOut = Button(QStringLiteral("縮小"), "zoomOut", this);
    m_zoomOut->setShortcut(QKeySequence::ZoomOut);
    m_zoom = new QLabel(this);
    m_zoom->setObjectName(QStringLiteral("zoomPercent"));
    m_zoom->setAlignment(Qt::AlignCenter);
    m_zoom->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000%")));
    m_zoomIn = Button(QStringLiteral("拡大"), "zoomIn", this);
    m_zoomIn->setShortcut(QKeySequence::ZoomIn);
    auto *fitWidth = Button(QStringLiteral("幅に合わせる"), "fitWidth", this);
    auto *fitPage = Button(QStringLiteral("ページ全体"), "fitPage", this);
    zoomTools->addWidget(m_zoomOut);
    zoomTools->addWidget(m_zoom);
    zoomTools->addWidget(m_zoomIn);
    zoomTools->addWidget(fitWidth);
    zoomTools->addWidget(fitPage);
    zoomTools->addStretch();
    layout->addLayout(zoomTools);

    m_page = new QLabel(this);
    m_page->setObjectName(QStringLiteral("pageView"));
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("pageScroll"));
    m_scroll->setWidget(m_page);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    layout->addWidget(m_scroll, 1);

    connect(first, &QPushButton::clicked, this, [this] { ShowPage(0); });
    connect(previous, &QPushButton::clicked, this, [this] { ShowPage(m_current - 1); });
    connect(next, &QPushButton::clicked, this, [this] { ShowPage(m_current + 1); });
    connect(last, &QPushButton::clicked, this, [this] { ShowPage(m_host.PageCount() - 1); });
    connect(print, &QPushButton::clicked, this, [this] { m_host.Print(); });
    connect(save, &QPushButton::clicked, this, [this] { m_host.Save(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_zoomIn, &QPushButton::clicked, this, [this] { ZoomBy(1); });
    connect(m_zoomOut, &QPushButton::clicked, this, [this] { ZoomBy(-1); });
    connect(fitWidth, &QPushButton::clicked, this, [this] { FitTo(Fit::Width); });
    connect(fitPage, &QPushButton::clicked, this, [this] { FitTo(Fit::Page); });

    SetDotsPerInch(DotsPerInchFor(zoomPercent));
    PlaceOnScreen();
}

int ReportPreviewDialog::ZoomPercent() const
{
    return qRound(m_dotsPerInch * 100.0 / logicalDpiX());
}

void ReportPreviewDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Refit();
}

void ReportPreviewDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window frame is known only once the window is shown; a frame that
    // would push the window past the screen's edge is allowed for then.
    QTimer::singleShot(0, this, [this] {
        const QRect area = ScreenFor(this)->availableGeometry();
        const QRect frame = frameGeometry();
        if (area.contains(frame))
            return;
        const QSize decoration = frame.size() - size();
        resize(size().boundedTo(area.size() - decoration).expandedTo(minimumSizeHint()));
        QRect placed = frameGeometry();
        placed.moveLeft(qBound(area.left(), placed.left(), qMax(area.left(), area.right() - placed.width() + 1)));
        placed.moveTop(qBound(area.top(), placed.top(), qMax(area.top(), area.bottom() - placed.height() + 1)));
        move(placed.topLeft());
    });
}

void ReportPreviewDialog::ShowPage(int index)
{
    if (m_host.PageCount() <= 0)
        return;
    m_current = qBound(0, index, m_host.PageCount() - 1);
    const QPixmap pixmap = QPixmap::fromImage(m_host.PageImage(m_current, m_dotsPerInch));
    m_page->setPixmap(pixmap);
    m_page->resize(pixmap.size());
    m_pageNumber->setText(QStringLiteral("%1 / %2").arg(m_current + 1).arg(m_host.PageCount()));
}

int ReportPreviewDialog::DotsPerInchFor(int zoomPercent) const
{
    return qMax(1, qRound(logicalDpiX() * zoomPercent / 100.0));
}

void ReportPreviewDialog::SetDotsPerInch(int dotsPerInch)
{
    const int smallest = DotsPerInchFor(kZoomSteps[0]);
    const int largest = DotsPerInchFor(kZoomSteps[std::size(kZoomSteps) - 1]);
    m_dotsPerInch = qMax(1, dotsPerInch);
    m_zoom->setText(QStringLiteral("%1%").arg(ZoomPercent()));
    m_zoomIn->setEnabled(m_dotsPerInch < largest);
    m_zoomOut->setEnabled(m_dotsPerInch > smallest);
    ShowPage(m_current);
}

void ReportPreviewDialog::ZoomBy(int direction)
{
    m_fit = Fit::None;
    int chosen = m_dotsPerInch;
    if (direction > 0) {
        for (int step : kZoomSteps) {
            if (DotsPerInchFor(step) > m_dotsPerInch) {
                chosen = DotsPerInchFor(step);
                break;
            }
        }
    } else {
        for (int step : kZoomSteps) {
            if (DotsPerInchFor(step) < m_dotsPerInch)
                chosen = DotsPerInchFor(step);
        }
    }
    SetDotsPerInch(chosen);
}

void ReportPreviewDialog::FitTo(Fit fit)
{
    m_fit = fit;
    Refit();
}

void ReportPreviewDialog::Refit()
{
    if (m_fit == Fit::None)
        return;
    const QSizeF inches = m_host.PageSizeMm() / kMmPerInch;
    if (inches.isEmpty())
        return;
    // The viewport without scroll bars; whole dots per inch, rounded down, so
    // the page is never a dot wider or higher than the room it is fitted to.
    const QSize room = m_scroll->maximumViewportSize();
    int dotsPerInch = 0;
    if (m_fit == Fit::Page) {
        dotsPerInch = int(std::floor(qMin(room.width() / inches.width(), room.height() / inches.height())));
    } else {
        dotsPerInch = int(std::floor(room.width() / inches.width()));
        if (qRound(inches.height() * dotsPerInch) > room.height()) {
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
            dotsPerInch = int(std::floor((room.width() - bar) / inches.width()));
        }
    }
    const int smallest = DotsPerInchFor(kZoomSteps[0]);
    const int largest = DotsPerInchFor(kZoomSteps[std::size(kZoomSteps) - 1]);
    SetDotsPerInch(qBound(smallest, dotsPerInch, largest));
}

void ReportPreviewDialog::PlaceOnScreen()
{
    // As large as the page needs, but no larger than the screen's available
    // area less a window frame (not known before the window is shown).
    const QRect area = ScreenFor(this)->availableGeometry();
    const int line = fontMetrics().height();
    const QSize frameAllowance(line, 2 * line);
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * m_scroll->frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    const int chromeHeight = layout()->sizeHint().height() - m_scroll->sizeHint().height();
    const QSize wanted(m_page->width() + frame + bar + margins.left() + margins.right(),
                       chromeHeight + m_page->height() + frame);
    const QSize size =
        wanted.expandedTo(layout()->minimumSize()).boundedTo(area.size() - frameAllowance).expandedTo(minimumSizeHint());
    resize(size);
    // The position of a window is that of its frame.
    const QSize outer = size + frameAllowance;
    move(area.left() + qMax(0, (area.width() - outer.width()) / 2),
         area.top() + qMax(0, (area.height() - outer.height()) / 2));
}

} // namespace sorami
