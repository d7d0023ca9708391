// SPDX-License-Identifier: EUPL-1.2
#include "PromptsQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The window a dialog belongs to, while the dialog runs; then it gets the
// activation back, so that the keyboard goes on there. Window managers do not
// all do it themselves when a dialog closes, least of all after two in a row.
class TVentanaDelDialogo
{
public:
    explicit TVentanaDelDialogo(QWidget *ventana) : _ventana(ventana) {}
    QWidget *Ventana() const { return _ventana; }
    ~TVentanaDelDialogo()
    {
        if (_ventana && _ventana->isVisible())
            _ventana->activateWindow();
    }
    TVentanaDelDialogo(const TVentanaDelDialogo &) = delete;
    TVentanaDelDialogo &operator=(const TVentanaDelDialogo &) = delete;

private:
    QPointer<QWidget> _ventana;
};

QMessageBox::Icon IconOf(TMsgKind kind)
{
    switch (kind) {
    case TMsgKind::Warning:
        return QMessageBox::Warning;
    case TMsgKind::Error:
        return QMessageBox::Critical;
    case TMsgKind::Information:
        return QMessageBox::Information;
    case TMsgKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct TBoton
{
    QMessageBox::StandardButton standard;
    const char *texto;
    TMsgResult resultado;
};

// The buttons of each set, with the Spanish texts (Qt's own would be English
// where no translation is installed).
QList<TBoton> ButtonsOf(TMsgButtons buttons)
{
    const TBoton ok{QMessageBox::Ok, "Aceptar", TMsgResult::Ok};
    const TBoton cancel{QMessageBox::Cancel, "Cancelar", TMsgResult::Cancel};
    const TBoton yes{QMessageBox::Yes, "Sí", TMsgResult::Yes};
    const TBoton no{QMessageBox::No, "No", TMsgResult::No};
    switch (buttons) {
    case TMsgButtons::Ok:
        return {ok};
    case TMsgButtons::OkCancel:
        return {ok, cancel};
    case TMsgButtons::YesNo:
        return {yes, no};
    case TMsgButtons::YesNoCancel:
        return {yes, no, cancel};
    }
    return {ok};
}

// A window-modal progress window: it shows once a step takes a moment, and its
// updates let the event loop run, so the program repaints while it works.
class TProgresoQt : public TProgreso
{
public:
    TProgresoQt(const QString &title, const QString &pattern, QWidget *parent)
        : _pattern(pattern), _dialog(QString(), QStringLiteral("Cancelar"), 0, 1, parent)
    {
        _dialog.setObjectName(QStringLiteral("dlgProgreso"));
        _dialog.setWindowTitle(title);
        _dialog.setWindowModality(Qt::WindowModal);
        _dialog.setMinimumDuration(kMostrarTras);
        _dialog.setMinimumWidth(360);
        _dialog.setValue(0);
    }

    bool Avanzar(int hecho, int total) override
    {
        _dialog.setMaximum(total);
        _dialog.setLabelText(_pattern.arg(hecho).arg(total));
        _dialog.setValue(hecho);
        return !_dialog.wasCanceled();
    }

private:
    static constexpr int kMostrarTras = 400; // ms

    QString _pattern;
    QProgressDialog _dialog;
};

} // namespace

QString TQtPrompts::TextoPartible(const QString &text)
{
    // Longer than this, a word without blanks could be wider than the box.
    constexpr qsizetype kLarga = 40;
    constexpr QChar kPuedeCortar(0x200B); // zero-width space: a break, not a blank
    static const QRegularExpression kPalabraLarga(QStringLiteral("\\S{%1,}").arg(kLarga + 1));
    static const QString kTrasSeparador = QStringLiteral("/\\_-.");
    QString partido;
    qsizetype desde = 0;
    for (auto it = kPalabraLarga.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch palabra = it.next();
        partido += QStringView(text).sliced(desde, palabra.capturedStart() - desde);
        desde = palabra.capturedEnd();
        if (palabra.capturedView().contains(u"://")) {
            partido += palabra.capturedView();
            continue;
        }
        qsizetype tramo = 0;
        for (const QChar c : palabra.capturedView()) {
            partido += c;
            if (kTrasSeparador.contains(c) || ++tramo == kLarga) {
                partido += kPuedeCortar;
                tramo = 0;
            }
        }
    }
    partido += QStringView(text).sliced(desde);
    return partido;
}

std::unique_ptr<QMessageBox> TQtPrompts::CrearCaja(TMsgKind kind, TMsgButtons buttons, const QString &title,
                                                   const QString &text, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(IconOf(kind), title, TextoPartible(text), QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const QList<TBoton> botones = ButtonsOf(buttons);
    for (const TBoton &b : botones)
        box->addButton(b.standard)->setText(QString::fromUtf8(b.texto));
    box->setDefaultButton(botones.first().standard);
    return box;
}

QWidget *TQtPrompts::VentanaDeDialogos() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return _principal ? _principal.data() : QApplication::activeWindow();
}

TMsgResult TQtPrompts::ShowMessage(TMsgKind kind, TMsgButtons buttons, const QString &title, const QString &text)
{
    const TVentanaDelDialogo ventana(VentanaDeDialogos());
    const std::unique_ptr<QMessageBox> box = CrearCaja(kind, buttons, title, text, ventana.Ventana());
    box->exec();
    const auto pulsado = static_cast<QMessageBox::StandardButton>(box->standardButton(box->clickedButton()));
    for (const TBoton &b : ButtonsOf(buttons)) {
        if (b.standard == pulsado)
            return b.resultado;
    }
    // Closed without a button: the set's way of saying no.
    switch (buttons) {
    case TMsgButtons::Ok:
        return TMsgResult::Ok;
    case TMsgButtons::YesNo:
        return TMsgResult::No;
    default:
        return TMsgResult::Cancel;
    }
}

std::optional<QString> TQtPrompts::InputText(const QString &title, const QString &prompt, const QString &defaultText)
{
    const TVentanaDelDialogo ventana(VentanaDeDialogos());
    QInputDialog dialog(ventana.Ventana());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("Aceptar"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    dialog.resize(420, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString TQtPrompts::QtFilter(const QString &filter)
{
    const QString descripcion = filter.section(u'|', 0, 0);
    QString mascara = filter.section(u'|', 1);
    // "*.ZOV" becomes "*.[Zz][Oo][Vv]": Qt's dialog matches masks with case.
    QString insensible;
    for (const QChar c : mascara) {
        if (c.isLetter())
            insensible += u'[' + c.toUpper() + c.toLower() + u']';
        else
            insensible += c;
    }
    // Qt takes the masks from the last parentheses; HideNameFilterDetails then
    // shows only the description as written.
    return descripcion + QStringLiteral(" (") + insensible + u')';
}

std::optional<QString> TQtPrompts::AskFile(const TFileRequest &request)
{
    const bool abrir = request.kind == TFileDialogKind::Open;
    QString &ultimo = abrir ? _lastOpen : _lastSave;
    const TVentanaDelDialogo ventana(VentanaDeDialogos());
    QFileDialog dialog(ventana.Ventana(), request.title);
    dialog.setAcceptMode(abrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(abrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The commands ask about overwriting themselves, with their own texts.
    dialog.setOptions(QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QtFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The first time, the user's own folder (not wherever the program started).
    dialog.setDirectory(ultimo.isEmpty() ? QDir::homePath() : QFileInfo(ultimo).absolutePath());
    if (!ultimo.isEmpty())
        dialog.selectFile(ultimo);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    dialog.resize(760, 480);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    ultimo = dialog.selectedFiles().constFirst();
    return ultimo;
}

bool TQtPrompts::OpenUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

int TQtPrompts::RunModal(QDialog &dialog)
{
    const TVentanaDelDialogo ventana(VentanaDeDialogos());
    return dialog.exec();
}

std::unique_ptr<TProgreso> TQtPrompts::Progress(const QString &title, const QString &pattern)
{
    return std::make_unique<TProgresoQt>(title, pattern, VentanaDeDialogos());
}
