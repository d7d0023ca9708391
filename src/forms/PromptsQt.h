// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The prompt service of the running program: Qt's message boxes, input
// dialog, file dialogs and desktop services, with Spanish button texts.

#include "Prompts.h"

#include <QPointer>

#include <memory>

class QMessageBox;
class QWidget;

class TQtPrompts : public TPrompts
{
public:
    // The program's main window, which the dialogs belong to.
    void SetVentanaPrincipal(QWidget *ventana) { _principal = ventana; }
    // The window the next dialog belongs to, whatever window is active at that
    // instant (none, between two boxes): the program's modal window open at
    // that moment (the application list, the preview), else the main window.
    // The dialog is shown over it, and it is active again once the dialog
    // closes, so that the keyboard goes on there.
    QWidget *VentanaDeDialogos() const;

    std::optional<QString> InputText(const QString &title, const QString &prompt, const QString &defaultText) override;
    std::optional<QString> AskFile(const TFileRequest &request) override;
    bool OpenUrl(const QUrl &url) override;
    int RunModal(QDialog &dialog) override;
    std::unique_ptr<TProgreso> Progress(const QString &title, const QString &pattern) override;

    // The file-dialog filter in Qt's form for a "description|mask" filter:
    // the description is shown as written, the mask matches without regard to
    // case ("*.ZOV" also finds "acme.zov").
    static QString QtFilter(const QString &filter);

    // The box ShowMessage runs: its text selectable, so that it can be copied
    // (an address, a message to pass on), and wrapped inside the box.
    static std::unique_ptr<QMessageBox> CrearCaja(TMsgKind kind, TMsgButtons buttons, const QString &title,
                                                  const QString &text, QWidget *parent = nullptr);
    // The text as a box shows it: a long word without blanks (a file's path)
    // gets places where the line may break, so that it wraps instead of being
    // cut off. Web addresses stay whole, so that they can be copied.
    static QString TextoPartible(const QString &text);

protected:
    TMsgResult ShowMessage(TMsgKind kind, TMsgButtons buttons, const QString &title, const QString &text) override;

private:
    QPointer<QWidget> _principal;
    // The file last chosen in each kind of dialog, proposed again when a
    // request brings no name of its own.
    QString _lastOpen;
    QString _lastSave;
};
