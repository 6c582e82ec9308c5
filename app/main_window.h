#pragma once

#include "app/document_binding.h"
#include "app/platform.h"
#include "checks/daylight_check.h"
#include "checks/smoke_check.h"
#include "checks/vent_check.h"
#include "fittings/catalogue_file.h"
#include "output/calc_log.h"
#include "project/room_project.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPlainTextEdit;
class QTabWidget;

namespace sorami {

class TFittingGrid;
struct TWindowActions;

// The main window Form1: header, the three check tabs, the fitting list,
// the calculation log and the File and Help menus. It owns the whole state
// of the program; its creation runs the start-up steps.
class TForm1 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    explicit TForm1(std::unique_ptr<Platform> platform, QWidget *parent = nullptr);
    ~TForm1() override;

    const QString &startupFolder() const { return m_startupFolder; }
    const QString &versionText() const { return m_versionText; }
    const QString &projectFileName() const { return m_projectFileName; }

    // The room document as the controls show it, and back.
    TRoomProject ReadDocument() const;
    void WriteDocument(const TRoomProject &doc);

    // Opens a project file as 開く does once its dialog has answered, errors
    // in the error box: the program started with a file to open.
    void OpenGivenProject(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildWindow();
    void ConnectCommands(const TWindowActions &actions);
    void ConnectButton(QLatin1String name, void (TForm1::*handler)());

    // The one place a command's error is caught and shown; false when the
    // command stopped on an error.
    bool RunCommand(void (TForm1::*handler)());
    // Reads the document, applies `change` and shows the result, also the
    // part that was changed before an error stopped it.
    void EditDocument(const std::function<void(TRoomProject &)> &change);
    TCalcLog ReadLog() const;
    void WriteLog(const TCalcLog &log);
    void ApplyOuterSize(const QSize &outer);
    // The tab `step` pages on, round the ends.
    void StepPage(int step);

    void FormCreate();
    void FormClose();

    void NewActionExecute();
    void OpenActionExecute();
    void SaveActionExecute();
    void SaveAsActionExecute();
    void TxActionExecute();
    void RpActionExecute();
    void ExitActionExecute();
    void HelpActiomExecute();
    void AboutActionExecute();
    void SheetActionExecute(); // 計算書PDF
    void OpenGivenProjectExecute();
    void OpenProjectPath(const QString &path);

    void Button7Click();  // 採光 計　算
    void Button9Click();  // 採光 決　定
    void Button8Click();  // 採光 クリア
    void Button16Click(); // 換気排煙
    void Button2Click();  // 換気 計　算
    void Button11Click(); // 換気 決　定
    void Button12Click(); // 換気 クリア
    void Button13Click(); // 排煙 計　算
    void Button14Click(); // 排煙 決　定
    void Button15Click(); // 排煙 クリア

    void Button1Click();  // 元に戻す
    void Button3Click();  // 行挿入
    void Button4Click();  // 行削除
    void Button5Click();  // 建具リスト クリア
    void Button6Click();  // 計算確認 クリア
    void Button10Click(); // Ａ　Ｃ
    void Button17Click(); // 確　定

    std::unique_ptr<Platform> m_platform;
    QTabWidget *m_pages = nullptr;
    TFittingGrid *m_grid = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    std::unique_ptr<TDocumentBinding> m_binding;

    QString m_startupFolder;
    QString m_versionText;
    QString m_tefile;
    QString m_projectFileName;
    QString m_givenProject; // the file OpenGivenProject opens
    TFileDialogState m_openDialog;
    TFileDialogState m_saveDialog;
    TDaylightCalc m_daylightCalc;
    TVentCalc m_ventCalc;
    TSmokeCalc m_smokeCalc;
    // te.txt existed but could not be read at start-up: closing keeps it.
    bool m_keepCatalogue = false;
    // te.txt as this window last read or wrote it, so closing never
    // replaces what it could not read or did not see.
    TCatalogueMemory m_catalogue;
    std::optional<QSize> m_pendingOuterSize;
};

} // namespace sorami
